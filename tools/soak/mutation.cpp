/*
 * Damages data at random in two ways: as raw bytes, where the result may no longer parse, and as a
 * parsed tree, where one place gets another value. Both draw only from the dice they are given, so
 * the same input and the same state of the dice give the same damage again.
 */
#include "soak/mutation.h"

#include <climits>

#include "engine/engine.h"

namespace {
constexpr int kMostEdits = 6;
constexpr int kLongestPiece = 40;

constexpr const char* kWords[] = {"null",        "true", "-",  "1e999", "99999999999999999999",
                                  "-2147483649", "nan",  "\"", "\\",    "\\u",
                                  "\\ud800",     "[",    "]",  "{",     "}",
                                  ",",           "|",    "\n", "\r",    "\xff\xff\xff\xff",
                                  "\xf0\x9f"};
constexpr int kIntegers[] = {0, 1, -1, 2, 5, 7, 30, 52, 100, 1000, 1'000'000, INT_MAX, INT_MIN};
constexpr double kReals[] = {0, 1, -1, 0.5, 4, 7, 99, 5000, -1e6, INT_MAX, INT_MIN, 3e38, -3e38, 1e308};
constexpr const char* kTexts[] = {"",
                                  "Cinder",
                                  "{} %s <color=<sprite=9></b>",
                                  "\xf0\x9f\x90\x89",
                                  "0001-01-01T00:00:00.0000000Z",
                                  "9999-12-31T23:59:59.9999999Z",
                                  "10675199.02:48:05.4775807",
                                  "-10675199.02:48:05.4775807"};

template <class Choices>
const auto& OneOf(const Choices& choices, RandomStream& dice) {
  return choices[dice.Range(0, static_cast<int>(std::size(choices)))];
}

void MutateItems(Value& container, RandomStream& dice) {
  if (container.items.empty()) return;
  const int index = dice.Range(0, Count(container.items));
  const int roll = dice.Range(0, 3);
  if (container.IsMap()) {
    // The key is copied, so that the argument does not point into the keys while one of them is
    // erased.
    container.Erase(std::string(container.keys[index]));
  } else if (roll == 0) {
    // Cuts the list before the chosen item; index 0 empties it.
    container.items.resize(index);
  } else if (roll == 1) {
    container.items.erase(container.items.begin() + index);
  } else {
    // Repeats the chosen item 1 to 7 times at the end of the list.
    container.items.insert(container.items.end(), dice.Range(1, 8), Value(container.items[index]));
  }
}
}  // namespace

std::string MutateBytes(std::string bytes, RandomStream& dice) {
  // An edit may remove everything, and then there is no position left to draw.
  for (int edits = dice.Range(1, kMostEdits); edits > 0 && !bytes.empty(); --edits) {
    const int at = dice.Range(0, Count(bytes));
    const int length = dice.Range(1, kLongestPiece);
    switch (dice.Range(0, 7)) {
      // A length that runs past the end is cut off there, here and in substr below.
      case 0: bytes.erase(at, length); break;
      case 1: bytes.insert(at, bytes.substr(dice.Range(0, Count(bytes)), length)); break;
      case 2: bytes.insert(at, OneOf(kWords, dice)); break;
      // Replaces 0 to 3 bytes; with 0 the word is only inserted.
      case 3: bytes.replace(at, length % 4, OneOf(kWords, dice)); break;
      case 4: bytes[at] = static_cast<char>(dice.Range('0', '9' + 1)); break;
      // Flips one of the eight bits: a draw of 5 gives 32, which turns 'A' into 'a'.
      case 5: bytes[at] ^= static_cast<char>(1 << dice.Range(0, 8)); break;
      default:
        // Cutting off the rest is kept rare, since it would undo the edits behind it. With other
        // lengths this edit does nothing.
        if (length == 1) bytes.resize(at);
    }
  }
  return bytes;
}

// It walks down from the root, so that a long list draws no more of the changes than a short one.
std::string MutateValue(Value& root, RandomStream& dice) {
  Value* place = &root;
  std::string path;
  // The root is left whenever it has items. Further down, one draw in seven stops at a list or
  // map, so that containers are changed too; a scalar has no items and ends the walk.
  while (!place->items.empty() && (place == &root || dice.Range(0, 7) > 0)) {
    const int index = dice.Range(0, Count(place->items));
    path += "/" + (place->IsMap() ? place->keys[index] : std::to_string(index));
    place = &place->items[index];
  }
  if (dice.Range(0, 15) == 0) {
    *place = Value();
    return path + " = null";
  }
  switch (place->kind) {
    case Value::Kind::Bool: *place = !place->AsBool(); break;
    case Value::Kind::Int: *place = OneOf(kIntegers, dice); break;
    case Value::Kind::Real: *place = OneOf(kReals, dice); break;
    case Value::Kind::Text: *place = OneOf(kTexts, dice); break;
    // Lists and maps come here, and nulls, which have no items and stay as they are. The count is
    // taken after the change.
    default: MutateItems(*place, dice); return fmt::format("{} has {} items", path, place->items.size());
  }
  return path + " = " + Json::Write(*place);
}
