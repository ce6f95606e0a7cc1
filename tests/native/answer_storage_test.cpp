/*
 * Exercises AnswerStorage, which hands out byte bodies by size and takes their blocks back when a
 * body is destroyed. Each test compares the data pointers of taken bodies to see which block was
 * reused and when.
 */
#include "server/answer_storage.h"

#include <gtest/gtest.h>

namespace {

using server::AnswerStorage;

TEST(AnswerStorage, StorageOfAWrittenAnswerServesTheNextOneAndNeverOneInFlight) {
  AnswerStorage storage;
  const std::uint8_t* first = nullptr;
  {
    auto body = storage.take(3 << 20);
    first = body.bytes().data();
    EXPECT_EQ(body.size(), 3u << 20);
    // While the first 3 MiB body is still alive its block must not be handed out, so this request
    // gets a different one.
    auto in_flight = storage.take(1 << 20);
    EXPECT_NE(in_flight.bytes().data(), first);
  }
  // The smaller block that was handed back holds a small answer; the large
  // one waits for a large answer.
  auto small = storage.take(512 << 10);
  EXPECT_NE(small.bytes().data(), first);
  auto large = storage.take(3 << 20);
  EXPECT_EQ(large.bytes().data(), first);
}

TEST(AnswerStorage, KeepsOnlyTheLargestBlocks) {
  // With the argument 1 the test expects a single handed-back block to be kept, and of the 16-byte
  // and 1 MiB blocks freed together it must be the 1 MiB one that serves the later 16-byte
  // request.
  AnswerStorage storage(1);
  const std::uint8_t* large = nullptr;
  {
    auto small = storage.take(16);
    auto big = storage.take(1 << 20);
    large = big.bytes().data();
  }
  auto again = storage.take(16);
  EXPECT_EQ(again.bytes().data(), large);
}

TEST(AnswerStorage, AMovedBodyHandsItsStorageBackOnce) {
  AnswerStorage storage(4);
  auto body = storage.take(64);
  const auto* bytes = body.bytes().data();
  AnswerStorage::Body moved = std::move(body);
  // The moved-from body reports size 0, so only moved owns the block and it is handed back once,
  // when moved is reassigned.
  EXPECT_EQ(body.size(), 0u);
  EXPECT_EQ(moved.bytes().data(), bytes);
  moved = AnswerStorage::Body();
  auto first = storage.take(64);
  auto second = storage.take(64);
  EXPECT_EQ(first.bytes().data(), bytes);
  // Had the block been handed back twice, both takes would get the same pointer.
  EXPECT_NE(second.bytes().data(), bytes);
}

}  // namespace
