#include "engine/base/arena.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace {
constexpr size_t kLine = 64;
// Anything bigger is rare enough to take from the heap.
constexpr size_t kLargest = 4096;
// Chunks start on a multiple of this, so a block finds its chunk from its own address.
constexpr size_t kSpan = 64 * 1024;
// A chunk is a little smaller than its span, so that the heap cuts it from its own ordinary blocks,
// which it counts and can take back, rather than mapping pages for it apart. (Aligned operator new
// would round the size up to the alignment, and so map them.)
constexpr size_t kChunk = kSpan - 256;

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

// A chunk's first line says what it holds; its blocks, all of one size, follow it.
struct alignas(kLine) Chunk {
  // Among the chunks of its size that have room.
  Chunk* previous = nullptr;
  Chunk* next = nullptr;
  bool hasRoom = false;
  uint32_t kind;
  uint32_t live = 0;
  FreeBlock* freed = nullptr;
  // Where the next block is cut, once no freed one is left.
  char* uncut;
};
static_assert(sizeof(Chunk) == kLine);

size_t BlockSize(size_t kind) { return (kind + 1) * kLine; }
size_t ClassOf(size_t size) { return (size + kLine - 1) / kLine - 1; }

Chunk* ChunkOf(void* block) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t{kSpan - 1});
}

bool IsFull(const Chunk& chunk) {
  return chunk.freed == nullptr && reinterpret_cast<const char*>(&chunk) + kChunk - chunk.uncut <
                                       static_cast<std::ptrdiff_t>(BlockSize(chunk.kind));
}

struct Blocks {
  std::mutex guard;
  // For each size, the chunks with room in order of address. A block is taken from the lowest, so
  // that what lives long gathers there and the others can fall wholly free.
  std::array<Chunk*, kLargest / kLine> withRoom{};
  size_t heldBytes = 0;
  size_t liveBytes = 0;

  void Open(Chunk& chunk) {
    chunk.hasRoom = true;
    Chunk* before = nullptr;
    Chunk* after = withRoom[chunk.kind];
    while (after && after < &chunk) before = std::exchange(after, after->next);
    chunk.previous = before;
    chunk.next = after;
    (before ? before->next : withRoom[chunk.kind]) = &chunk;
    if (after) after->previous = &chunk;
  }

  void Close(Chunk& chunk) {
    chunk.hasRoom = false;
    (chunk.previous ? chunk.previous->next : withRoom[chunk.kind]) = chunk.next;
    if (chunk.next) chunk.next->previous = chunk.previous;
  }
};

Blocks& TheBlocks() {
  static Blocks* blocks = new Blocks;
  return *blocks;
}
}  // namespace

void* Arena::Allocate(size_t size, size_t alignment) {
  if (kPlainHeap || size > kLargest || alignment > kLine) {
    return ::operator new(size, std::align_val_t{std::max(alignment, kLine)});
  }
  const size_t kind = ClassOf(size);
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  Chunk* chunk = blocks.withRoom[kind];
  if (!chunk) {
    void* memory = nullptr;
    if (posix_memalign(&memory, kSpan, kChunk) != 0) throw std::bad_alloc();
    chunk = new (memory) Chunk{.kind = static_cast<uint32_t>(kind)};
    chunk->uncut = reinterpret_cast<char*>(chunk + 1);
    blocks.heldBytes += kChunk;
    blocks.Open(*chunk);
  }
  void* block;
  if (FreeBlock* reused = chunk->freed) {
    chunk->freed = reused->next;
    block = reused;
  } else {
    block = std::exchange(chunk->uncut, chunk->uncut + BlockSize(kind));
  }
  ++chunk->live;
  blocks.liveBytes += BlockSize(kind);
  if (IsFull(*chunk)) blocks.Close(*chunk);
  return block;
}

bool Arena::Pooled() { return !kPlainHeap; }

void Arena::Free(void* block, size_t size, size_t alignment) {
  if (!block) return;
  if (kPlainHeap || size > kLargest || alignment > kLine) {
    return ::operator delete(block, std::align_val_t{std::max(alignment, kLine)});
  }
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  Chunk& chunk = *ChunkOf(block);
  chunk.freed = new (block) FreeBlock{chunk.freed};
  --chunk.live;
  blocks.liveBytes -= BlockSize(chunk.kind);
  if (!chunk.hasRoom) blocks.Open(chunk);
  // A wholly free chunk goes back to the heap, unless it is the last of its size with room: a
  // block made and freed over and over must not take and give back a chunk each time.
  if (chunk.live == 0 && (chunk.previous || chunk.next)) {
    blocks.Close(chunk);
    blocks.heldBytes -= kChunk;
    std::free(&chunk);
  }
}

size_t Arena::IdleBytes() {
  Blocks& blocks = TheBlocks();
  const std::lock_guard lock(blocks.guard);
  return blocks.heldBytes - blocks.liveBytes;
}
