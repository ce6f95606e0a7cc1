/*
 * Tests app::build_context_on_thread, which runs a context-building function on its own thread and
 * returns the result. The function itself reads its thread's name and stack size, a 6 MiB local
 * array must fit, and a thrown exception must print a report and end the process with code 101.
 */
#include "lib/context_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <stdexcept>

namespace {

// An all-zero icon and an empty file table are enough for a Context; product_name is set so the
// returned context can be recognised.
const std::array<std::uint8_t, manifest::default_icon_bytes> icon{};
const manifest::EmbeddedTable no_files{};

manifest::Context minimal_context() {
  manifest::Context context{{}, {}, std::span<const std::uint8_t, manifest::default_icon_bytes>(icon),
                            manifest::EmbeddedFiles(no_files), {}};
  context.config.product_name = "Brambleworth";
  return context;
}

}  // namespace

TEST(ContextThread, ReturnsTheContextBuiltOnANamedThreadWithAnEightMebibyteStack) {
  std::string name;
  std::size_t stack = 0;
  auto context = app::build_context_on_thread([&] {
    char buffer[16] = {};
    // Linux thread names hold at most 15 characters plus the terminating NUL, hence the 16-byte
    // buffer.
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    name = buffer;
    pthread_attr_t attributes;
    // pthread_getattr_np reads the running thread's real stack size; the attributes it fills must
    // be destroyed afterwards.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    return minimal_context();
  });
  EXPECT_EQ(context.config.product_name, "Brambleworth");
  EXPECT_EQ(name, "build-context");
  EXPECT_GE(stack, app::context_stack_size);
}

TEST(ContextThread, ANeedOfMoreThanTheDefaultStackIsMet) {
  // 6 MiB on the stack: more than a default 8 MiB main thread leaves room for
  // comfortably, well inside the context thread's own stack.
  auto context = app::build_context_on_thread([] {
    volatile char big[6 * 1024 * 1024];
    big[0] = 1;
    // Writing both ends makes the whole array's extent reach into the stack; the sum 1 + 2 giving
    // "3" shows the function ran to its end.
    big[sizeof big - 1] = 2;
    auto c = minimal_context();
    c.config.identifier = std::to_string(big[0] + big[sizeof big - 1]);
    return c;
  });
  EXPECT_EQ(context.config.identifier, "3");
}

TEST(ContextThreadDeathTest, AFailingConstructorIsReportedThenEndsTheProcessWith101) {
  // The threadsafe style re-runs the test binary for the child, so the thread started by the call
  // begins in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(app::build_context_on_thread([]() -> manifest::Context { throw std::runtime_error("bad constant"); }),
              testing::ExitedWithCode(101),
              "thread 'build-context' panicked: bad constant\n"
              "error: the generated application context panicked during creation");
}
