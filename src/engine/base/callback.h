#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

// A single thing to do later.
using Action = std::function<void()>;

// Names one listener, so that a lambda can be removed again.
enum class ListenerId : uint64_t { None = 0 };

namespace detail {
// The bytes of a pointer to a member function, which is all that comparing two of them needs.
using MethodKey = std::array<uintptr_t, 2>;

template <class Method>
MethodKey KeyOf(Method method) {
  static_assert(sizeof(Method) <= sizeof(MethodKey));
  MethodKey key{};
  std::memcpy(key.data(), &method, sizeof method);
  return key;
}

struct Listener {
  ListenerId id = ListenerId::None;
  const void* owner = nullptr;
  Handle lifetime;
  MethodKey method{};
  bool authored = false;
  // Takes the call's arguments as an array of pointers.
  std::function<void(void* const*)> call;
};

// All of Callback that does not depend on its arguments. The list is replaced on every change, so
// a call in progress keeps walking the one it began with.
class ListenerList {
 public:
  // True while anyone is listening.
  explicit operator bool() const { return Count() > 0; }
  int Count() const;
  void Remove(ListenerId id);
  // Drops every listener added at run time. Those bound in a scene stay.
  void Clear();
  ListenerId Insert(Listener listener);

 protected:
  void Call(void* const* arguments) const;
  void RemoveLast(const void* owner, MethodKey method);
  void RemoveOwnedBy(const void* owner);
  bool Has(const void* owner, MethodKey method) const;

 private:
  std::vector<Listener> Living() const;
  void Replace(std::vector<Listener> list);

  std::shared_ptr<const std::vector<Listener>> listeners;
};
}  // namespace detail

// A multicast notice. Listeners run in the order they were added, over a snapshot: changes made
// during a call count from the next one. A listener whose owner is Tracked is dropped with it.
// A listener may take all of the arguments or none.
template <class... Args>
class Callback : public detail::ListenerList {
 public:
  // `handler` is a member function of the owner, or a lambda.
  template <class Owner, class Handler>
  ListenerId Add(Owner* owner, Handler handler) {
    detail::Listener listener;
    listener.owner = Identity(owner);
    if constexpr (std::is_base_of_v<Tracked, Owner>) listener.lifetime = owner->GetHandle();
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      listener.method = detail::KeyOf(handler);
      listener.call = Unpack(std::index_sequence_for<Args...>{}, handler, owner);
    } else {
      listener.call = Unpack(std::index_sequence_for<Args...>{}, std::move(handler));
    }
    return Insert(std::move(listener));
  }
  template <class Owner, class Handler>
  ListenerId Add(const Ref<Owner>& owner, Handler handler) {
    return Add(&*owner, std::move(handler));
  }
  // A listener with no owner stays until it is removed.
  template <class Handler>
  ListenerId Add(Handler handler) {
    detail::Listener listener;
    listener.call = Unpack(std::index_sequence_for<Args...>{}, std::move(handler));
    return Insert(std::move(listener));
  }

  using ListenerList::Remove;
  // Takes out the last listener with this owner and member function.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    RemoveLast(Identity(owner), detail::KeyOf(method));
  }
  template <class Owner>
  void RemoveAll(Owner* owner) {
    RemoveOwnedBy(Identity(owner));
  }
  template <class Owner, class Method>
  bool Contains(Owner* owner, Method method) const {
    return Has(Identity(owner), detail::KeyOf(method));
  }

  void operator()(Args... args) const {
    void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
    Call(arguments);
  }

 private:
  template <class Owner>
  static const void* Identity(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
    return owner;
  }

  template <size_t... I, class Handler, class... Self>
  static auto Unpack(std::index_sequence<I...>, Handler handler, Self... self) {
    return [handler = std::move(handler), self...]([[maybe_unused]] void* const* arguments) mutable {
      if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>) {
        std::invoke(handler, self..., *static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
      } else {
        std::invoke(handler, self...);
      }
    };
  }
};
