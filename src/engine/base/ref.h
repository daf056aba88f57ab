#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace detail {
// Twice the generation, plus one while the thing lives: four bytes, so that the slots of a crowd's
// objects take as few cache lines as they can, for every test of a Ref reads one.
struct Slot {
  uint32_t stamp;
};
extern Slot* slots;
[[noreturn]] void ThrowBadRef(const char* function);
}  // namespace detail

// Names one Tracked thing for ever: a slot that is reused gets a new generation.
struct Handle {
  uint32_t slot = 0;
  // Twice the generation, as the slot's stamp holds it.
  uint32_t generation = 0;

  bool IsSet() const { return slot != 0; }
  // The memory is still there, though the thing may have been destroyed.
  bool IsReadable() const { return (detail::slots[slot].stamp & ~1u) == generation; }
  bool IsAlive() const { return detail::slots[slot].stamp == (generation | 1u); }
  bool operator==(const Handle&) const = default;
};

// Base of everything that a Ref can point at and whose listeners and routines end with it: scene
// objects, components, assets, and any plain class that wants the same.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Handle GetHandle() const { return trackedHandle; }
  bool IsAlive() const { return trackedHandle.IsAlive(); }

 protected:
  void MarkDestroyed() { detail::slots[trackedHandle.slot].stamp &= ~1u; }

 private:
  Handle trackedHandle;
};

// The way to keep a scene object or component. It tests false once its target is destroyed; the
// target's fields stay readable until the next scene load frees them, and after that `->` throws.
// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : pointer(target), handle(target ? target->GetHandle() : Handle{}) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : pointer(other.pointer), handle(other.handle) {}

  explicit operator bool() const { return handle.IsAlive(); }
  T* operator->() const {
    if (!handle.IsReadable()) detail::ThrowBadRef(__PRETTY_FUNCTION__);
    return pointer;
  }
  T& operator*() const { return *operator->(); }
  // The target while it lives, else null.
  T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
  bool IsReadable() const { return handle.IsReadable(); }
  Handle GetHandle() const { return handle; }

  // The same target as a subclass; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return handle.IsReadable() ? dynamic_cast<U*>(pointer) : nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle == other.handle;
  }
  bool operator==(const Tracked* other) const { return other ? handle == other->GetHandle() : !*this; }

 private:
  template <class U>
  friend class Ref;

  T* pointer = nullptr;
  Handle handle;
};
