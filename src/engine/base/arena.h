#pragma once

#include <cstddef>
#include <new>

// Memory for the things a crowd is made of: scene objects, components and tweens. Blocks of one
// size lie side by side, on whole cache lines, in the order they were made, so a frame that walks a
// crowd's objects in that order reads memory in order rather than all over the heap. A freed block
// is taken again before its chunk cuts a new one, and a chunk that falls wholly free goes back to
// the heap. Under the address sanitizer each block is an ordinary allocation, so that a use after
// free is still caught.
namespace Arena {
// Every block starts on a cache line. A type that asks for a wider boundary gets it from the heap.
void* Allocate(size_t size, size_t alignment = 1);
// With the size and the alignment it was allocated with.
void Free(void* block, size_t size, size_t alignment = 1);
// False under the address sanitizer.
bool Pooled();
// What the arena has taken from the heap and holds for blocks still to come: those freed, the uncut
// ends of its chunks, and the lines that head them.
size_t IdleBytes();
}  // namespace Arena

// For the standard containers and std::allocate_shared.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) {}
  T* allocate(size_t count) { return static_cast<T*>(Arena::Allocate(count * sizeof(T), alignof(T))); }
  void deallocate(T* block, size_t count) { Arena::Free(block, count * sizeof(T), alignof(T)); }
  template <class U>
  bool operator==(const ArenaAllocator<U>&) const {
    return true;
  }
};

// Gives a class, and every class derived from it, its memory from the arena. A class aligned wider
// than the heap's own default comes through the forms that carry its alignment.
#define ALLOCATED_IN_ARENA                                                            \
  static void* operator new(size_t size) { return Arena::Allocate(size); }            \
  static void* operator new(size_t size, std::align_val_t alignment) {                \
    return Arena::Allocate(size, static_cast<size_t>(alignment));                     \
  }                                                                                   \
  static void operator delete(void* block, size_t size) { Arena::Free(block, size); } \
  static void operator delete(void* block, size_t size, std::align_val_t alignment) { \
    Arena::Free(block, size, static_cast<size_t>(alignment));                         \
  }
