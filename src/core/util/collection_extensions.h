#pragma once

#include <fmt/core.h>

#include <iterator>
#include <optional>
#include <string>

#include "engine/base/containers.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

// Everyday operations on lists.
namespace CollectionExtensions {
template <class List>
bool EmptyOrNull(const List* list) {
  return !list || list->empty();
}

// Any element; the type's default, with no number drawn, when there is none.
template <class List>
typename List::value_type Random(const List& list) {
  if (list.empty()) return {};
  return *std::next(list.begin(), ::Random::Range(0, Count(list)));
}

template <class List>
void Swap(List& list, int x, int y) {
  if (!HasIndex(list, x) || !HasIndex(list, y)) throw std::out_of_range("Index out of range for this swap.");
  std::iter_swap(list.begin() + x, list.begin() + y);
}

template <class List>
void Shuffle(List& list) {
  for (int n = Count(list); n > 1; --n) Swap(list, ::Random::Range(0, n), n - 1);
}

// Appends the item unless it is there already.
template <class T>
void Update(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (!Contains(list, item)) list.push_back(item);
}

template <class Key, class Mapped>
void Update(OrderedMap<Key, Mapped>& map, const std::type_identity_t<Key>& key, std::type_identity_t<Mapped> value) {
  map[key] = std::move(value);
}

// "[a] [b] ", for the log.
template <class List>
std::string Print(const List* list) {
  if (!list) return "null";
  if (list->empty()) return "empty";
  std::string text;
  for (const auto& element : *list) {
    if constexpr (requires { element.has_value(); }) {
      text += element ? fmt::format("[{}] ", *element) : "[] ";
    } else {
      text += fmt::format("[{}] ", element);
    }
  }
  return text;
}
}  // namespace CollectionExtensions

namespace ArrayExtensions {
using ::IndexOf;

template <class Array>
bool IsNullOrEmpty(const Array* array) {
  return CollectionExtensions::EmptyOrNull(array);
}
}  // namespace ArrayExtensions

namespace StringExtensions {
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Takes `trimString` off the front as often as it is there.
inline std::string TrimStart(std::string_view target, std::string_view trimString) {
  while (!trimString.empty() && target.starts_with(trimString)) target.remove_prefix(trimString.size());
  return std::string(target);
}
}  // namespace StringExtensions
