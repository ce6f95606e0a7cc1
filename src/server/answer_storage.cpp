/*
 * Recycles answer bodies. take hands out the smallest shelved block that fits, or else a fresh
 * one, and a Body puts its block back on the shelf when it is destroyed or overwritten by a move.
 * The shelf is held through shared_ptr, so a Body may outlive the AnswerStorage that made it, and
 * its mutex guards the blocks across threads.
 */
#include "server/answer_storage.h"

#include <algorithm>
#include <utility>

namespace server {

// Moving leaves the source with no shelf, no bytes and size 0, so its destructor hands nothing
// back.
AnswerStorage::Body::Body(Body&& other) noexcept
    : shelf_(std::move(other.shelf_)), block_(std::move(other.block_)), size_(std::exchange(other.size_, 0)) {}

AnswerStorage::Body& AnswerStorage::Body::operator=(Body&& other) noexcept {
  if (this != &other) {
    hand_back();
    shelf_ = std::move(other.shelf_);
    block_ = std::move(other.block_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

AnswerStorage::Body::~Body() { hand_back(); }

void AnswerStorage::Body::hand_back() {
  // A default or moved-from Body has nothing to return.
  if (!shelf_ || !block_.bytes) return;
  std::lock_guard lock(shelf_->mutex);
  auto& blocks = shelf_->blocks;
  blocks.push_back(std::move(block_));
  // Keeps at most `kept` blocks. With kept 4 and shelved blocks of 8, 16, 32 and 64 KiB, returning
  // a 4 KiB block drops that block itself, and returning 128 KiB drops the 8 KiB one.
  if (blocks.size() > shelf_->kept) {
    blocks.erase(std::ranges::min_element(blocks, {}, &Block::capacity));
  }
}

AnswerStorage::Body AnswerStorage::take(std::size_t size) {
  {
    std::lock_guard lock(shelf_->mutex);
    auto& blocks = shelf_->blocks;
    // The smallest block that holds the answer, so the large ones stay for
    // large answers.
    auto best = blocks.end();
    // With shelved capacities 10, 50 and 100 and a size of 40, the 50 is taken.
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
      if (it->capacity >= size && (best == blocks.end() || it->capacity < best->capacity)) best = it;
    }
    if (best != blocks.end()) {
      Block block = std::move(*best);
      blocks.erase(best);
      return Body(shelf_, std::move(block), size);
    }
  }
  // Allocated after the lock is released; capacity equals the size and the bytes are not
  // initialised.
  return Body(shelf_, Block{std::make_unique_for_overwrite<std::uint8_t[]>(size), size}, size);
}

}  // namespace server
