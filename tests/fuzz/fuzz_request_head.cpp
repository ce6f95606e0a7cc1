// libFuzzer entry: whatever a client sends, read as a request head.
#include <cstddef>
#include <cstdint>

#include "head_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check_head_invariants({reinterpret_cast<const char*>(data), size});
  return 0;
}
