#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace server {

// Storage for the bodies of answers in flight. Memory taken fresh for each
// large answer comes from the system as new pages and goes back after the
// answer, and faulting those pages in costs more than decoding the file; so
// storage returns here when its answer has been written, and the next answer
// writes over it. It keeps no content from one answer to the next.
class AnswerStorage {
  struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t capacity = 0;
  };
  struct Shelf {
    explicit Shelf(std::size_t kept) : kept(kept) {}
    const std::size_t kept;
    std::mutex mutex;
    std::vector<Block> blocks;
  };

 public:
  // One answer's body: size() bytes of storage, not initialised, handed back
  // when it goes.
  class Body {
   public:
    Body() = default;
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;
    ~Body();

    std::span<std::uint8_t> bytes() const { return {block_.bytes.get(), size_}; }
    std::size_t size() const { return size_; }

   private:
    friend class AnswerStorage;
    Body(std::shared_ptr<Shelf> shelf, Block block, std::size_t size)
        : shelf_(std::move(shelf)), block_(std::move(block)), size_(size) {}
    void hand_back();

    std::shared_ptr<Shelf> shelf_;
    Block block_;
    std::size_t size_ = 0;
  };

  // Keeps up to `kept` blocks, the largest, for answers to come.
  explicit AnswerStorage(std::size_t kept = 4) : shelf_(std::make_shared<Shelf>(kept)) {}

  Body take(std::size_t size);

 private:
  std::shared_ptr<Shelf> shelf_;
};

}  // namespace server
