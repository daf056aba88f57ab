#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Content or stored data that does not say what it must. For content, the text begins "file:line".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A tree of plain data: what YAML and JSON are read into, and what records are written as.
// Maps keep their order.
class Value {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Real, Text, List, Map };

  Value() = default;
  Value(bool value) : kind(Kind::Bool), integer(value) {}
  Value(int value) : Value(int64_t{value}) {}
  Value(int64_t value) : kind(Kind::Int), integer(value), real(static_cast<double>(value)) {}
  Value(float value);
  Value(double value);
  Value(std::string value) : kind(Kind::Text), text(std::move(value)) {}
  Value(const char* value) : Value(std::string(value)) {}
  static Value List(std::vector<Value> items = {});
  static Value Map(std::initializer_list<std::pair<std::string, Value>> members = {});

  bool IsNull() const { return kind == Kind::Null; }
  bool IsNumber() const { return kind == Kind::Int || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // These throw a DataError for a value of another kind.
  bool AsBool() const;
  int64_t AsInt() const;
  double AsReal() const;
  const std::string& AsText() const;
  const std::vector<Value>& AsList() const;

  // Null when the key is absent or this is no map.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // A null value when the key is absent or this is no map, so lookups can be chained.
  const Value& operator[](std::string_view key) const;
  Value& Set(std::string_view key, Value value);
  void Erase(std::string_view key);

  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  // The value of a Bool or an Int.
  int64_t integer = 0;
  double real = 0;
  // Also holds a real's shortest exact form, an enumerator's name, and any YAML scalar as written.
  std::string text;
  // A list's elements, or a map's values beside their keys.
  std::vector<Value> items;
  std::vector<std::string> keys;

  // Where content wrote it; lines and columns count from 1.
  const std::string* file = nullptr;
  int line = 0;
  int column = 0;
};

namespace Json {
// Throws a DataError for anything but one well-formed document.
Value Parse(std::string_view text);
std::string Write(const Value& value, bool pretty = false);
}  // namespace Json

namespace Yaml {
// `fileName` is only for error texts.
Value Parse(const std::string& text, const std::string& fileName);
// What an unquoted scalar with this spelling means.
Value Scalar(std::string_view spelling);
}  // namespace Yaml
