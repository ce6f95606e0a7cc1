#include <csignal>

#include "lib/app.h"

// The main thread keeps the process's name, which is what ps and pgrep show.
int main() {
  // Writing to a closed connection is an error of that write, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  app::run();
}
