/*
 * Searches small containers by linear scan and defines a map stored as a vector of pairs. IndexOf
 * does the searching for Contains and RemoveFirst, while OrderedMap's accessors rest on its const
 * Find, so the cost of a lookup grows with the size. Because entries share one vector, adding or
 * erasing a key can invalidate pointers, references and iterators obtained earlier.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// The position of the first equal element, or -1.
template <class Container, class T>
int IndexOf(const Container& container, const T& value) {
  const auto found = std::find(container.begin(), container.end(), value);
  return found == container.end() ? -1 : static_cast<int>(found - container.begin());
}

template <class Container, class T>
bool Contains(const Container& container, const T& value) {
  return IndexOf(container, value) >= 0;
}

// Removes the first equal element; false when there is none.
template <class Element, class T>
bool RemoveFirst(std::vector<Element>& list, const T& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

template <class Container>
bool HasIndex(const Container& container, int index) {
  return index >= 0 && index < static_cast<int>(container.size());
}

// A small map that iterates in insertion order. Keys need only `==`, so Refs can be keys.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  OrderedMap() = default;
  // Duplicate keys are kept as given: lookups see the first, erase removes them all.
  OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

  // Null when the key is absent.
  Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const Key& key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Mapped GetOr(const Key& key, Mapped fallback) const {
    const Mapped* found = Find(key);
    return found ? *found : fallback;
  }

  Mapped& operator[](const Key& key) {
    Mapped* found = Find(key);
    // A missing key is appended with a value-initialised Mapped, so even a read through `[]` can
    // grow the map; use Find or GetOr to look without adding.
    return found ? *found : entries.emplace_back(key, Mapped{}).second;
  }
  Mapped& at(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }
  const Mapped& at(const Key& key) const {
    const Mapped* found = Find(key);
    if (!found) throw std::out_of_range("no such key in the map");
    return *found;
  }
  bool contains(const Key& key) const { return Find(key) != nullptr; }
  // The key is taken by value because a caller may pass a reference to one inside the map, which
  // erase_if can overwrite while it is still comparing.
  bool erase(Key key) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};
