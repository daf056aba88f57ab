/*
 * Keeps a callback's listeners in a shared list that is never altered in place. Each change copies
 * the living listeners, edits the copy and puts it in the old list's stead, so dead ones are
 * dropped along the way. Until then, counting, lookups and calls pass over them.
 */
#include "engine/base/callback.h"

#include <algorithm>

namespace detail {
namespace {
// A listener with no lifetime set, such as a lambda without an owner, counts as living until it is
// removed.
bool IsLiving(const Listener& listener) { return !listener.lifetime.IsSet() || listener.lifetime.IsAlive(); }
}  // namespace

int ListenerList::Count() const {
  return listeners ? static_cast<int>(std::ranges::count_if(*listeners, IsLiving)) : 0;
}

ListenerId ListenerList::Insert(Listener listener) {
  // Shared by all callbacks and raised before use, so the first id is 1 and 0 stays None.
  static uint64_t lastId = 0;
  const ListenerId id = listener.id = ListenerId{++lastId};
  std::vector<Listener> list = Living();
  list.push_back(std::move(listener));
  Replace(std::move(list));
  return id;
}

void ListenerList::Remove(ListenerId id) {
  std::vector<Listener> list = Living();
  std::erase_if(list, [id](const Listener& listener) { return listener.id == id; });
  Replace(std::move(list));
}

void ListenerList::Clear() {
  if (!listeners) return;
  std::vector<Listener> list = Living();
  std::erase_if(list, [](const Listener& listener) { return !listener.authored; });
  Replace(std::move(list));
}

void ListenerList::Call(void* const* arguments) const {
  // Holds the list alive even if a listener changes this callback or clears it.
  const auto snapshot = listeners;
  if (!snapshot) return;
  for (const Listener& listener : *snapshot) {
    // Asked just before each call, since an earlier listener may have destroyed a later one's
    // owner.
    if (IsLiving(listener)) listener.call(arguments);
  }
}

void ListenerList::RemoveLast(const void* owner, MethodKey method) {
  if (!listeners) return;
  for (auto it = listeners->rbegin(); it != listeners->rend(); ++it) {
    // Remove replaces the list being walked, so the loop must end here.
    if (it->owner == owner && it->method == method) return Remove(it->id);
  }
}

void ListenerList::RemoveOwnedBy(const void* owner) {
  std::vector<Listener> list = Living();
  std::erase_if(list, [owner](const Listener& listener) { return listener.owner == owner; });
  Replace(std::move(list));
}

bool ListenerList::Has(const void* owner, MethodKey method) const {
  return listeners && std::ranges::any_of(*listeners, [&](const Listener& listener) {
           return listener.owner == owner && listener.method == method && IsLiving(listener);
         });
}

std::vector<Listener> ListenerList::Living() const {
  std::vector<Listener> list;
  if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(list), IsLiving);
  return list;
}

void ListenerList::Replace(std::vector<Listener> list) {
  listeners = list.empty() ? nullptr : std::make_shared<const std::vector<Listener>>(std::move(list));
}
}  // namespace detail
