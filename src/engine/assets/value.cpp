/*
 * Reads and edits a tree of plain data. The typed accessors check the kind first and leave through
 * Fail, which puts the recorded position before the message. A map lives in two parallel vectors:
 * a lookup scans the keys, and the index found there also picks the value, so Set and Erase must
 * change both together.
 */
#include "engine/assets/value.h"

#include <fmt/format.h>

#include "engine/base/containers.h"

// Formats the float before it is widened: 0.1f gives the text "0.1", whereas its value as a double
// would print many more digits.
Value::Value(float value) : kind(Kind::Real), real(value), text(fmt::format("{}", value)) {}
Value::Value(double value) : kind(Kind::Real), real(value), text(fmt::format("{}", value)) {}

Value Value::List(std::vector<Value> items) {
  Value list;
  list.kind = Kind::List;
  list.items = std::move(items);
  return list;
}

Value Value::Map(std::initializer_list<std::pair<std::string, Value>> members) {
  Value map;
  map.kind = Kind::Map;
  for (const auto& [key, value] : members) map.Set(key, value);
  return map;
}

bool Value::AsBool() const {
  if (kind != Kind::Bool) Fail("expected true or false");
  return integer != 0;
}

int64_t Value::AsInt() const {
  if (kind != Kind::Int) Fail("expected a whole number");
  return integer;
}

double Value::AsReal() const {
  if (!IsNumber()) Fail("expected a number");
  return real;
}

const std::string& Value::AsText() const {
  // Content need not quote a text that happens to look like a number.
  const bool isContentScalar = file && (IsNumber() || kind == Kind::Bool);
  if (!IsText() && !isContentScalar) Fail("expected a text");
  return text;
}

const std::vector<Value>& Value::AsList() const {
  if (!IsList()) Fail("expected a list");
  return items;
}

const Value* Value::Find(std::string_view key) const {
  const int index = IndexOf(keys, key);
  return index < 0 ? nullptr : &items[index];
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
  // Static, so that the returned reference outlives the call and a chained lookup can go on from
  // it.
  static const Value kAbsent;
  const Value* found = Find(key);
  return found ? *found : kAbsent;
}

// Replacing keeps the key's place in the order. The returned reference points into items, so
// adding another key may invalidate it.
Value& Value::Set(std::string_view key, Value value) {
  if (Value* found = Find(key)) return *found = std::move(value);
  kind = Kind::Map;
  keys.emplace_back(key);
  return items.emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
  const int index = IndexOf(keys, key);
  if (index < 0) return;
  keys.erase(keys.begin() + index);
  items.erase(items.begin() + index);
}

void Value::Fail(std::string_view problem) const {
  throw DataError(file ? fmt::format("{}:{}: {}", *file, line, problem) : std::string(problem));
}
