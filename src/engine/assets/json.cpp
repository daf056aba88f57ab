#include <nlohmann/json.hpp>

#include "engine/assets/value.h"
#include "engine/base/text.h"

namespace {
using Document = nlohmann::ordered_json;

// Deeper than any record of ours, and shallow enough for recursion.
constexpr int kMaxDepth = 100;

Value FromDocument(const Document& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return {};

  Value value = json.is_array() ? Value::List() : Value::Map();
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (json.is_object()) value.keys.push_back(it.key());
    value.items.push_back(FromDocument(*it));
  }
  return value;
}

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
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > kMaxDepth) throw DataError("the JSON is nested too deeply");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception& error) {
    throw DataError(error.what());
  }
}

std::string Json::Write(const Value& value, bool pretty) {
  return ToDocument(value).dump(pretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}
