#include "engine/base/arena.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {
constexpr size_t kLine = 64;
// Anything bigger is rare enough to take from the heap.
constexpr size_t kLargest = 4096;
constexpr size_t kChunk = 64 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlainHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPlainHeap = true;
#else
constexpr bool kPlainHeap = false;
#endif
#else
constexpr bool kPlainHeap = false;
#endif

struct FreeBlock {
  FreeBlock* next;
};

// One size of block: those freed, and what is left of the chunk being cut up.
struct Size {
  FreeBlock* freed = nullptr;
  size_t freedCount = 0;
  char* next = nullptr;
  char* end = nullptr;
};

struct Blocks {
  std::mutex guard;
  std::array<Size, kLargest / kLine> sizes;
  // The chunks live as long as the program: blocks of scene objects outlive any one scene.
  std::vector<void*> chunks;
};

Blocks& TheBlocks() {
  static Blocks* blocks = new Blocks;
  return *blocks;
}

size_t ClassOf(size_t size) { return (size + kLine - 1) / kLine - 1; }
}  // namespace

void* Arena::Allocate(size_t size) {
  if (kPlainHeap || size > kLargest) return ::operator new(size, std::align_val_t{kLine});
  const size_t kind = ClassOf(size);
  const size_t blockSize = (kind + 1) * kLine;
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  Size& pile = blocks.sizes[kind];
  if (FreeBlock* reused = pile.freed) {
    pile.freed = reused->next;
    --pile.freedCount;
    return reused;
  }
  if (pile.next == nullptr || pile.end - pile.next < static_cast<std::ptrdiff_t>(blockSize)) {
    pile.next = static_cast<char*>(blocks.chunks.emplace_back(::operator new(kChunk, std::align_val_t{kLine})));
    pile.end = pile.next + kChunk;
  }
  return std::exchange(pile.next, pile.next + blockSize);
}

bool Arena::Pooled() { return !kPlainHeap; }

void Arena::Free(void* block, size_t size) {
  if (!block) return;
  if (kPlainHeap || size > kLargest) return ::operator delete(block, std::align_val_t{kLine});
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  Size& pile = blocks.sizes[ClassOf(size)];
  pile.freed = new (block) FreeBlock{pile.freed};
  ++pile.freedCount;
}

size_t Arena::IdleBytes() {
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  size_t idle = 0;
  for (size_t kind = 0; kind < blocks.sizes.size(); ++kind) {
    const Size& pile = blocks.sizes[kind];
    idle += pile.freedCount * (kind + 1) * kLine + static_cast<size_t>(pile.end - pile.next);
  }
  return idle;
}
