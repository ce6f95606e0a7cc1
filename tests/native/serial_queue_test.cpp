/*
 * SerialQueue<int>, built with a name, runs each submitted callable one at a time and returns a
 * std::future for its result or exception. The tests check that tasks never overlap, even when
 * submitted from eight threads, that they run in submission order, and that a throwing task fails
 * only its own future.
 */
#include "server/serial_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

using server::SerialQueue;

TEST(SerialQueue, RunsOneTaskAtATimeInArrivalOrder) {
  SerialQueue<int> queue("serial-test");
  std::atomic<int> running{0};
  std::atomic<int> most_at_once{0};
  // A plain vector written by the tasks; the test relies on them never running at once.
  std::vector<int> order;
  std::vector<std::future<int>> results;
  for (int i = 0; i < 50; ++i) {
    results.push_back(queue.submit([&, i] {
      const int now = ++running;
      // Load then store, not atomic together, which is enough when only one task runs.
      most_at_once = std::max(most_at_once.load(), now);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      order.push_back(i);
      --running;
      return i * 2;
    }));
  }
  // Each future yields its own task's result, twice its index.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(results[i].get(), i * 2);
  EXPECT_EQ(most_at_once.load(), 1);
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[i] = i;
  EXPECT_EQ(order, expected);
}

TEST(SerialQueue, TasksFromManyThreadsNeverOverlap) {
  SerialQueue<int> queue("serial-test");
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  std::vector<std::jthread> clients;
  for (int c = 0; c < 8; ++c)
    clients.emplace_back([&] {
      // Each client waits on every future before submitting again, so at most eight tasks are
      // queued.
      for (int i = 0; i < 20; ++i)
        queue
            .submit([&] {
              if (++running > 1) overlapped = true;
              std::this_thread::sleep_for(std::chrono::microseconds(50));
              --running;
              return 0;
            })
            .get();
    });
  clients.clear();
  EXPECT_FALSE(overlapped);
}

TEST(SerialQueue, AnExceptionReachesOnlyItsCaller) {
  SerialQueue<int> queue("serial-test");
  // The exception is kept in the future and rethrown by get, and the next task still runs.
  auto failing = queue.submit([]() -> int { throw std::runtime_error("boom"); });
  auto next = queue.submit([] { return 7; });
  EXPECT_THROW(failing.get(), std::runtime_error);
  EXPECT_EQ(next.get(), 7);
}
