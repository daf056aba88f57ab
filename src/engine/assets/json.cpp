#include <bit>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/value.h"
#include "engine/base/text.h"

namespace {
using Document = nlohmann::ordered_json;

// Deeper than any record of ours, and shallow enough for recursion.
constexpr int kMaxDepth = 100;
// A map of no more keys than this is looked over key by key for repeats, quicker than a table.
constexpr size_t kFewKeys = 16;
constexpr size_t kEmpty = SIZE_MAX;

// Builds the Value while the parser reads, so that reading costs in step with the text: the parser's
// own tree, when given a callback, looks over a container's members each time one of them closes.
class Reader final : public nlohmann::json_sax<Document> {
 public:
  Value document;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(int64_t{value}); }
  // Past the largest signed whole number, the nearest real.
  bool number_unsigned(number_unsigned_t value) override {
    return Add(value > INT64_MAX ? Value(static_cast<double>(value)) : Value(static_cast<int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  // JSON text has none.
  bool binary(binary_t&) override { return Add({}); }
  bool start_object(size_t) override { return Open(Value::Map()); }
  bool key(string_t& key) override {
    LimitDepth();
    keys.back() = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Value::List()); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw DataError(error.what());
  }

 private:
  void LimitDepth() const {
    if (open.size() > kMaxDepth) throw DataError("the JSON is nested too deeply");
  }
  bool Add(Value value) {
    LimitDepth();
    Place(std::move(value));
    return true;
  }
  void Place(Value value) {
    if (open.empty()) {
      document = std::move(value);
      return;
    }
    Value& container = open.back();
    if (container.IsMap()) container.keys.push_back(std::move(keys.back()));
    container.items.push_back(std::move(value));
  }
  // A key that comes twice keeps its first place and its last value. Looking each key up as it comes
  // would make a map's reading grow with the square of its size, and so would a table kept from one
  // map to the next, which clearing walks at the size of the largest map so far.
  void KeepLastOfEachKey(Value& map) {
    const size_t count = map.keys.size();
    if (count < 2) return;
    std::vector<bool> repeated(count);
    bool anyRepeated = false;
    const auto repeat = [&](size_t first, size_t i) {
      map.items[first] = std::move(map.items[i]);
      repeated[i] = anyRepeated = true;
    };
    if (count <= kFewKeys) {
      for (size_t i = 1; i < count; ++i) {
        for (size_t first = 0; first < i; ++first) {
          if (repeated[first] || map.keys[first] != map.keys[i]) continue;
          repeat(first, i);
          break;
        }
      }
    } else {
      // The first place of each key, in a table at most half full that is made for this map alone.
      struct Slot {
        size_t hash = 0;
        size_t place = kEmpty;
      };
      std::vector<Slot> seen(std::bit_ceil(count * 2));
      const size_t mask = seen.size() - 1;
      for (size_t i = 0; i < count; ++i) {
        const size_t hash = std::hash<std::string_view>()(map.keys[i]);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
          Slot& slot = seen[at];
          if (slot.place == kEmpty) {
            slot = {hash, i};
            break;
          }
          if (slot.hash == hash && map.keys[slot.place] == map.keys[i]) {
            repeat(slot.place, i);
            break;
          }
        }
      }
    }
    if (!anyRepeated) return;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      if (repeated[i]) continue;
      if (kept != i) {
        map.keys[kept] = std::move(map.keys[i]);
        map.items[kept] = std::move(map.items[i]);
      }
      ++kept;
    }
    map.keys.resize(kept);
    map.items.resize(kept);
  }
  bool Open(Value container) {
    LimitDepth();
    open.push_back(std::move(container));
    keys.emplace_back();
    return true;
  }
  bool Close() {
    Value closed = std::move(open.back());
    open.pop_back();
    keys.pop_back();
    if (closed.IsMap()) KeepLastOfEachKey(closed);
    Place(std::move(closed));
    return true;
  }

  // The containers not yet closed, each inside the one before it, and the key of each one's next member.
  std::vector<Value> open;
  std::vector<std::string> keys;
};

Document ToDocument(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return value.integer != 0;
    case Value::Kind::Int: return value.integer;
    // Through the text, so that the float 0.1 is not written as 0.10000000149.
    case Value::Kind::Real: return Text::ParseReal(value.text).value_or(value.real);
    case Value::Kind::Text: return value.text;
    default: break;
  }
  Document json = value.IsList() ? Document::array() : Document::object();
  for (size_t i = 0; i < value.items.size(); ++i) {
    (value.IsList() ? json[i] : json[value.keys[i]]) = ToDocument(value.items[i]);
  }
  return json;
}
}  // namespace

Value Json::Parse(std::string_view text) {
  Reader reader;
  try {
    Document::sax_parse(text, &reader);
  } catch (const Document::exception& error) {
    throw DataError(error.what());
  }
  return std::move(reader.document);
}

std::string Json::Write(const Value& value, bool pretty) {
  return ToDocument(value).dump(pretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}
