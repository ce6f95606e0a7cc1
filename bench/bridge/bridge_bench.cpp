// Bridge benchmark: start of the process to the page loaded in the window,
// 1,000 round trips of a cheap query (sequential and all at once), and
// read_file_as_base64 of a 10 MB file. Measures, never fails on a figure.
//
//   bridge-bench <bridge-bench executable> <results file>
// Run it on an X display, in a network namespace of its own (bench/bridge/run.sh).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "desktop_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bridge-bench <executable> <results file>\n";
    return 2;
  }
  desktop::TempDir home;
  const fs::path folder = home.path / "data" / "app.brambleworth.desktop" / "captures";
  fs::create_directories(folder);
  const fs::path big = folder / "window-1.png";
  {
    std::mt19937 random(42);
    std::string bytes(10 * 1024 * 1024, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    std::ofstream(big, std::ios::binary) << bytes;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::optional<long long> loaded_at;
  std::optional<json> figures;
  httplib::Server listener;
  listener.Get("/setup", [&](const httplib::Request&, httplib::Response& response) {
    response.set_header("Access-Control-Allow-Origin", "*");
    response.set_content(json{{"path", big.string()}}.dump(), "application/json");
  });
  listener.Post("/loaded", [&](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(mutex);
    loaded_at = json::parse(request.body).value("at", 0LL);
    changed.notify_all();
  });
  listener.Post("/figures", [&](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(mutex);
    figures = json::parse(request.body, nullptr, false);
    changed.notify_all();
  });
  listener.bind_to_port("127.0.0.1", 9532);
  std::jthread serving([&] { listener.listen_after_bind(); });

  auto manager = desktop::start_window_manager(home.path / "openbox.log");
  if (!manager) {
    std::cerr << "openbox did not start managing windows\n";
    return 1;
  }
  const auto started = std::chrono::system_clock::now();
  desktop::Process app({argv[1]}, {{"XDG_DATA_HOME", home.path / "data"}}, home.path / "app.log");
  {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, 120s, [&] { return figures.has_value(); });
  }
  desktop::close_window("Brambleworth");
  app.wait(20s);
  listener.stop();

  std::ostringstream out;
  out << "# bridge, " << std::thread::hardware_concurrency() << " cores\n";
  if (loaded_at) {
    const auto start_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(started.time_since_epoch()).count();
    out << "process start to page loaded: " << (*loaded_at - start_ms) << " ms\n";
  }
  if (figures) {
    for (const auto& [name, value] : figures->items()) out << name << ": " << value.dump() << "\n";
  } else {
    out << "no figures arrived\n" << desktop::read_file(home.path / "app.log");
  }
  std::cout << out.str();
  std::ofstream(argv[2]) << out.str();
  return figures ? 0 : 1;
}
