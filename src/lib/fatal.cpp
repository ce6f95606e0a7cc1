/*
 * Prints a fatal message and ends the process at once, flushing stderr first because _Exit need
 * not flush streams.
 */
#include "lib/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void exit_fatal(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::_Exit(shell::fatal_status);
}

}  // namespace app
