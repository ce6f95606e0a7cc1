/*
 * Runs the generated context constructor on a thread of its own with a larger stack and hands its
 * result back. The Job lives on the caller's stack and is passed by pointer. Joining before
 * reading it keeps it alive and makes the thread's writes visible. An empty result after the join
 * means the constructor threw.
 */
#include "lib/context_thread.h"

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "lib/fatal.h"

namespace app {
namespace {

struct Job {
  const std::function<manifest::Context()>* construct;
  std::optional<manifest::Context> result;
};

// The thread's own report of a constructor that gave up.
void report_panic(const char* what) {
  std::fprintf(stderr, "thread '%s' panicked: %s\n", context_thread_name, what);
  std::fflush(stderr);
}

void* construct_context(void* arg) {
  auto& job = *static_cast<Job*>(arg);
  pthread_setname_np(pthread_self(), context_thread_name);
  // Every exception is caught so none leaves the start routine; the thread's report is written
  // before the main thread ends the process.
  try {
    job.result.emplace((*job.construct)());
  } catch (const std::exception& e) {
    report_panic(e.what());
  } catch (...) {
    report_panic("unknown exception");
  }
  return nullptr;
}

}  // namespace

manifest::Context build_context_on_thread(const std::function<manifest::Context()>& construct) {
  Job job{&construct, std::nullopt};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, context_stack_size);
  pthread_t thread;
  const int error = pthread_create(&thread, &attributes, construct_context, &job);
  pthread_attr_destroy(&attributes);
  // pthread_create returns its error number instead of setting errno, which is why that number
  // goes to strerror.
  if (error != 0)
    exit_fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(error) + " (os error " +
               std::to_string(error) + ")");
  pthread_join(thread, nullptr);
  if (!job.result) exit_fatal("error: the generated application context panicked during creation");
  return std::move(*job.result);
}

}  // namespace app
