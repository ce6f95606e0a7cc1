// libFuzzer entry: page addresses through the origin check.
#include <cstddef>
#include <cstdint>

#include "origin_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  origin_invariants::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
