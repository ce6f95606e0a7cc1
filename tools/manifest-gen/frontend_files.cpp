/*
 * Brotli-compresses every regular file under a folder into a list sorted by a "/"-rooted key. The
 * keys are gathered and sorted first. Worker threads then claim indices from a shared atomic
 * counter and fill each entry's original size and compressed data in place. The first exception
 * stops further claims and is rethrown once every thread has joined.
 */
#include "frontend_files.h"

#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "manifest/compression.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& bytes, int quality) {
  // The buffer is Brotli's worst-case bound plus 16 spare bytes. size goes in as the capacity and
  // comes back as the length actually written.
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, manifest::kCompressionWindowBits, BROTLI_MODE_GENERIC, bytes.size(), bytes.data(), &size,
                             out.data()))
    throw std::runtime_error("Brotli compression failed");
  // Shrinks the buffer to the bytes Brotli wrote.
  out.resize(size);
  return out;
}

}  // namespace

std::vector<CompressedFile> compress_folder(const fs::path& folder, int quality) {
  if (!fs::is_directory(folder)) throw std::runtime_error("front-end folder not found: " + folder.string());

  std::vector<std::pair<CompressedFile, fs::path>> work;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    CompressedFile file;
    // For example, folder/assets/app.js gets the key "/assets/app.js", with forward slashes on
    // every platform.
    file.key = "/" + fs::relative(entry.path(), folder).generic_string();
    work.emplace_back(std::move(file), entry.path());
  }
  // Sorting before compression makes the output order independent of the order the directory is
  // walked in.
  std::sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first.key < b.first.key; });

  // The largest files dominate; spread them over the machine's cores.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto worker = [&] {
    // next++ is atomic, so each index goes to exactly one thread. Once failed is set, no thread
    // claims a new index.
    for (std::size_t i; (i = next++) < work.size() && !failed;) {
      try {
        auto bytes = read_file(work[i].second);
        work[i].first.original_size = bytes.size();
        work[i].first.data = compress(bytes, quality);
      } catch (...) {
        // exchange lets only the first failing thread store its exception. failure is read only
        // after all threads have joined.
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> threads;
  // hardware_concurrency may report 0, so at least one worker is started.
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(worker);
  // Destroying the jthreads joins them, so failure and every entry of work are settled before they
  // are read.
  threads.clear();
  if (failure) std::rethrow_exception(failure);

  std::vector<CompressedFile> files;
  files.reserve(work.size());
  for (auto& [file, path] : work) files.push_back(std::move(file));
  return files;
}
