// Drives the page server for the benchmark, with the product's embedded front end.
//
//   page-server-bench serve               answer on localhost:9527 until SIGTERM or SIGINT
//   page-server-bench largest-script      print the key of the largest embedded script
//   page-server-bench warm-decode KEY N   time N decodings of KEY into one buffer, the decoder's own speed
#include <brotli/decode.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "manifest/generated.h"
#include "server/page_server.h"

namespace {

manifest::Context product_context() {
  return manifest::generated::inner(manifest::generated::embedded_table());
}

int serve() {
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);  // inherited by the server's threads
  signal(SIGPIPE, SIG_IGN);

  const auto context = product_context();
  server::PageServer page_server({"localhost", 9527, {}});
  if (auto error = page_server.start(context)) {
    std::cerr << "Unable to spawn server: " << *error << "\n";
    return 101;
  }
  std::cout << "listening on localhost:9527" << std::endl;
  int sig = 0;
  sigwait(&stop_signals, &sig);
  return 0;
}

int largest_script() {
  const auto context = product_context();
  std::string_view best;
  std::size_t best_size = 0;
  for (auto key : context.files.keys()) {
    if (!key.ends_with(".js")) continue;
    const auto size = *context.files.size_of(key);
    if (size > best_size) best = key, best_size = size;
  }
  std::cout << best << "\n";
  return best.empty() ? 1 : 0;
}

// The decoder alone: one Brotli call per run into a buffer that is already
// the file's size and already written, so no allocation or page fault counts.
int warm_decode(const std::string& key, int iterations) {
  const auto& slots = manifest::generated::embedded_table().slots;
  const auto entry = std::ranges::find(slots, key, &manifest::EmbeddedEntry::key);
  if (entry == slots.end()) {
    std::cerr << "no embedded file " << key << "\n";
    return 1;
  }
  std::vector<std::uint8_t> out(entry->decoded_size);
  std::vector<double> micros;
  for (int i = 0; i < iterations; ++i) {
    std::size_t size = out.size();
    const auto start = std::chrono::steady_clock::now();
    const auto result = BrotliDecoderDecompress(entry->size, entry->data, &size, out.data());
    const auto end = std::chrono::steady_clock::now();
    if (result != BROTLI_DECODER_RESULT_SUCCESS || size != out.size()) {
      std::cerr << "cannot decode " << key << "\n";
      return 1;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, std::size_t(q * micros.size()))]; };
  std::printf("key=%s bytes=%zu runs=%d mean_us=%.1f p50_us=%.1f p99_us=%.1f\n", key.c_str(), out.size(), iterations,
              sum / micros.size(), at(0.5), at(0.99));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "serve") return serve();
  if (mode == "largest-script") return largest_script();
  if (mode == "warm-decode" && argc == 4) return warm_decode(argv[2], std::atoi(argv[3]));
  std::cerr << "usage: page-server-bench serve | largest-script | warm-decode KEY N\n";
  return 2;
}
