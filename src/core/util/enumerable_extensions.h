/*
 * Answers common questions about a sequence with standard range algorithms, leaving the source
 * unchanged. Where, Find and ToList copy the elements, so their results outlive the source.
 * Selectors and predicates may be pointers to members as well as lambdas, as they are called
 * through std::invoke or by the algorithms.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/base/containers.h"

// Eager questions about any sequence: each walks it at once and returns a container of its own.
namespace Utils::Linq::IEnumerableExtensions {
template <class Source>
using Element = std::ranges::range_value_t<Source>;

template <class Source, class Predicate>
std::vector<Element<Source>> Where(const Source& source, Predicate passes) {
  std::vector<Element<Source>> passed;
  std::ranges::copy_if(source, std::back_inserter(passed), passes);
  return passed;
}

template <class Source, class Selector>
auto Select(const Source& source, Selector selector) {
  // Decayed because a selector may return a reference, as a pointer to a member does, and a vector
  // cannot hold references.
  std::vector<std::decay_t<std::invoke_result_t<Selector, const Element<Source>&>>> selected;
  std::ranges::transform(source, std::back_inserter(selected), selector);
  return selected;
}

template <class Source, class Predicate>
bool Any(const Source& source, Predicate passes) {
  return std::ranges::any_of(source, passes);
}

template <class Source, class Selector>
double Sum(const Source& source, Selector selector) {
  // Adds up in double whatever the selector returns; an empty source gives 0.
  double sum = 0;
  for (const auto& element : source) sum += std::invoke(selector, element);
  return sum;
}

// Takes an item or a predicate.
template <class Source, class Wanted>
bool Contains(const Source& source, const Wanted& wanted) {
  // Decided at compile time: whatever can be called with an element and yields a truth value is a
  // predicate, the rest is compared with ==. Only the chosen branch is compiled, so a predicate
  // works on elements that have no ==.
  if constexpr (std::predicate<const Wanted&, const Element<Source>&>) {
    return Any(source, wanted);
  } else {
    return std::ranges::find(source, wanted) != source.end();
  }
}

// The type's default when nothing passes.
template <class Source, class Predicate>
Element<Source> Find(const Source& source, Predicate passes) {
  const auto found = std::ranges::find_if(source, passes);
  // Among ints, a 0 may be a match or the default; ask Any where the difference matters.
  return found == source.end() ? Element<Source>{} : *found;
}

template <class Source>
std::vector<Element<Source>> ToList(const Source& source) {
  return {source.begin(), source.end()};
}

template <class Source>
std::vector<Element<Source>> ToArray(const Source& source) {
  return ToList(source);
}

// Each element is a key. One that repeats throws.
template <class Source, class Selector>
auto ToDictionary(const Source& source, Selector selector) {
  OrderedMap<Element<Source>, std::decay_t<std::invoke_result_t<Selector, const Element<Source>&>>> map;
  for (const auto& element : source) {
    // Tested before the assignment, which would otherwise replace the earlier value unnoticed. The
    // source 1, 2, 1 throws at its third element, and no map is returned.
    if (map.contains(element)) throw std::invalid_argument("the map has this key already");
    map[element] = std::invoke(selector, element);
  }
  return map;
}
}  // namespace Utils::Linq::IEnumerableExtensions

// A plain aggregate, filled with braces in order: in Tuple<int, int, int>{4, 5, 6}, Item2 is 5.
template <class T1, class T2, class T3>
struct Tuple {
  T1 Item1;
  T2 Item2;
  T3 Item3;
};
