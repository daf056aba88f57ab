/*
 * Turns a tree of Values into bytes and back. After the signature each value is its kind and then
 * its content, with lists and maps giving a count before their items. PutValue and TakeValue must
 * change together, as nothing else describes the layout. TakeBytes alone moves through the input,
 * so its check covers every read.
 */
#include "engine/assets/binary.h"

#include <cstring>

namespace {
using Kind = Value::Kind;

constexpr std::string_view kSignature = "QVB1";
constexpr int kMaxDepth = 100;

// Numbers go out just as they lie in memory, so writer and reader must agree on byte order and on
// the size of Kind.
template <class T>
void Put(std::string& out, T number) {
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// "abc" takes 7 bytes: 4 for the length and 3 for the text.
void PutText(std::string& out, const std::string& text) {
  Put(out, static_cast<uint32_t>(text.size()));
  out += text;
}

void PutValue(std::string& out, const Value& value) {
  Put(out, value.kind);
  if (value.kind == Kind::Bool || value.kind == Kind::Int) Put(out, value.integer);
  if (value.kind == Kind::Real) Put(out, value.real);
  if (value.IsText()) PutText(out, value.text);
  if (!value.IsList() && !value.IsMap()) return;
  Put(out, static_cast<uint32_t>(value.items.size()));
  for (size_t i = 0; i < value.items.size(); ++i) {
    if (value.IsMap()) PutText(out, value.keys[i]);
    PutValue(out, value.items[i]);
  }
}

std::string_view TakeBytes(std::string_view& in, size_t count) {
  // Has to come first, as substr would quietly return fewer bytes than asked for.
  if (count > in.size()) throw DataError("the data ends too soon");
  const std::string_view taken = in.substr(0, count);
  in.remove_prefix(count);
  return taken;
}

template <class T>
T Take(std::string_view& in) {
  T number;
  // Copied rather than cast, since a number may start at any offset, aligned or not.
  std::memcpy(&number, TakeBytes(in, sizeof number).data(), sizeof number);
  return number;
}

// Both calls share `in` by reference, so the length is already taken off when the text is cut.
std::string TakeText(std::string_view& in) { return std::string(TakeBytes(in, Take<uint32_t>(in))); }

Value TakeValue(std::string_view& in, int depth) {
  // Bounds the recursion, and so the stack. The root is at depth 0, so a value at depth 100 still
  // passes and one at 101 throws.
  if (depth > kMaxDepth) throw DataError("the data is nested too deeply");
  const Kind kind = Take<Kind>(in);
  switch (kind) {
    case Kind::Null: return {};
    case Kind::Bool: return Take<int64_t>(in) != 0;
    case Kind::Int: return Take<int64_t>(in);
    case Kind::Real: return Take<double>(in);
    case Kind::Text: return TakeText(in);
    case Kind::List:
    case Kind::Map: break;
    default: throw DataError("the data holds an unknown kind of value");
  }
  Value value = kind == Kind::List ? Value::List() : Value::Map();
  // No space is reserved from the count, so a huge one with little data behind it ends at the
  // first missing item instead of claiming memory.
  for (uint32_t left = Take<uint32_t>(in); left > 0; --left) {
    if (value.IsMap()) value.keys.push_back(TakeText(in));
    value.items.push_back(TakeValue(in, depth + 1));
  }
  return value;
}
}  // namespace

std::string Binary::Write(const Value& value) {
  std::string out(kSignature);
  PutValue(out, value);
  return out;
}

Value Binary::Parse(std::string_view bytes) {
  if (TakeBytes(bytes, kSignature.size()) != kSignature) throw DataError("the data is of another format");
  Value value = TakeValue(bytes, 0);
  if (!bytes.empty()) throw DataError("the data goes on past its end");
  return value;
}
