#include <pthread.h>

#include <csignal>

#include "lib/app.h"

int main() {
  pthread_setname_np(pthread_self(), "main");
  // Writing to a closed connection is an error of that write, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  app::run();
}
