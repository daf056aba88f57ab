#pragma once

#include <string>
#include <vector>

#include "engine/assets/type_info.h"
#include "engine/base/containers.h"
#include "engine/base/text.h"

class BoosterItemData;
class ProgressionSystem;

// The small vocabulary in which the handlers write their rows.
namespace Zarvix {
using Texts = std::vector<std::string>;

// A value as the server reads it: "1500", "12.25", "True", an enumerator's name.
template <class T>
std::string AsText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Text::Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Text::Number(value);
  } else {
    return value;
  }
}

// Values with "|" between them.
template <class... Values>
std::string Piped(const Values&... values) {
  return Text::Join({AsText(values)...}, "|");
}

// A value and its place among a row's items. A list fills that place and those after it.
struct Item {
  template <class T>
  Item(int index, const T& value) : index(index), texts{AsText(value)} {}
  Item(int index, Texts texts) : index(index), texts(std::move(texts)) {}

  int index;
  Texts texts;
};
using Items = std::vector<Item>;

// The places that mean the same in every row.
inline constexpr int kTutorialItem = 13;
// Coins, energy, trophies and dust, with commas between them. Trailing ones may be left out.
inline constexpr int kFlowsItem = 15;
inline constexpr int kMaterialsItem = 16;

inline constexpr int kDeckPlaces = 5;
inline constexpr const char* kNoFlow = "NS|0";

// Every place that no item names is empty.
Texts Spread(const Items& items);

// What `describe` makes of each of a list's first `most` positions.
template <class List, class Describe>
Texts DescribeFirst(int most, const List& list, Describe describe) {
  Texts texts;
  for (int i = 0; i < most && HasIndex(list, i); ++i) texts.push_back(describe(i));
  return texts;
}

// The flow of a gain; empty when nothing was gained.
std::string SourceOf(int amount);
// Empty for an arena that the ladder lacks.
std::string ArenaNameAt(const ProgressionSystem& ladder, int arena);
// Its name and category.
std::string BoosterText(const BoosterItemData* booster);
}  // namespace Zarvix
