// libFuzzer entry: request targets through path resolution and typing.
#include <cstddef>
#include <cstdint>

#include "path_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check_path_invariants({reinterpret_cast<const char*>(data), size});
  return 0;
}
