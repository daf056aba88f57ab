/*
 * Turns a tree of values into the save file's text and back. On the way out, a Writer walks the
 * tree recursively and appends to one string, escaping text down to ASCII. On the way in,
 * ToStandardJson first respells the dialect's own escapes, so that the ordinary JSON parser can
 * read the result. The member check runs between parsing and conversion, in Deserialize.
 */
#include "core/save/serializer.h"

#include "engine/engine.h"

namespace {
using namespace std::string_view_literals;

// Each character that has a short escape, above the letter that stands for it.
constexpr std::string_view kEscaped = "\"\\\a\b\f\n\r\t\0"sv;
// Matched to kEscaped by index, so both must keep the same order and length.
constexpr std::string_view kEscapeLetters = "\"\\abfnrt0";
constexpr int kIndentWidth = 4;

std::string UnicodeEscape(uint32_t unit) { return fmt::format("\\u{:04x}", unit); }

std::string Escape(char32_t character) {
  if (character > 0xffff) {
    // Beyond 0xffff a character becomes a surrogate pair: U+1F600 leaves 0xf600, whose upper bits
    // give d83d and whose low ten bits give de00.
    const uint32_t beyondFirstPlane = character - 0x10000;
    return UnicodeEscape(0xd800 + (beyondFirstPlane >> 10)) + UnicodeEscape(0xdc00 + (beyondFirstPlane & 0x3ff));
  }
  if (character > 127) return UnicodeEscape(character);
  const size_t index = kEscaped.find(static_cast<char>(character));
  // Control characters without a short escape, such as 0x01, go out bare, and ToStandardJson
  // respells them on reading.
  if (index == std::string_view::npos) return {static_cast<char>(character)};
  return {'\\', kEscapeLetters[index]};
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (size_t position = 0; position < text.size();) quoted += Escape(Text::NextCharacter(text, position));
  return quoted + '"';
}

std::string RealText(const Value& real) {
  // JSON cannot spell these, and one such number must not cost the player the whole save.
  if (std::isnan(real.real)) return "0.0";
  if (std::isinf(real.real)) return real.real > 0 ? "3.4e+38" : "-3.4e+38";
  // A whole number such as 5 becomes 5.0, while 0.5 and 1e+20 already show that they are real.
  return real.text.find_first_of(".e") == std::string::npos ? real.text + ".0" : real.text;
}

class Writer {
 public:
  explicit Writer(bool pretty) : pretty(pretty) {}

  void Write(const Value& value, int depth) {
    switch (value.kind) {
      case Value::Kind::Null: text += "null"; break;
      case Value::Kind::Bool: text += value.AsBool() ? "true" : "false"; break;
      case Value::Kind::Int: text += std::to_string(value.integer); break;
      case Value::Kind::Real: text += RealText(value); break;
      case Value::Kind::Text: text += Quoted(value.text); break;
      case Value::Kind::List:
      case Value::Kind::Map: WriteItems(value, depth); break;
    }
  }

  std::string text;

 private:
  void WriteItems(const Value& container, int depth) {
    text += container.IsMap() ? '{' : '[';
    for (size_t i = 0; i < container.items.size(); ++i) {
      if (i > 0) text += ',';
      BreakLine(depth + 1);
      if (container.IsMap()) text += Quoted(container.keys[i]) + (pretty ? ": " : ":");
      Write(container.items[i], depth + 1);
    }
    // An empty container stays {} or [] even when pretty.
    if (!container.items.empty()) BreakLine(depth);
    text += container.IsMap() ? '}' : ']';
  }

  void BreakLine(int depth) {
    if (pretty) text += '\n' + std::string(depth * kIndentWidth, ' ');
  }

  bool pretty;
};

// Respells what only the dialect allows in a string: \a, \0 and bare control characters.
std::string ToStandardJson(std::string_view dialect) {
  std::string json;
  bool inString = false;
  for (size_t i = 0; i < dialect.size(); ++i) {
    const char character = dialect[i];
    if (inString && character == '\\' && i + 1 < dialect.size()) {
      // The letter is consumed with its backslash, so an escaped quote does not end the string and
      // the second of two backslashes starts no new escape.
      const char letter = dialect[++i];
      json += letter == 'a' ? UnicodeEscape('\a') : letter == '0' ? UnicodeEscape(0) : std::string{'\\', letter};
    } else if (inString && static_cast<unsigned char>(character) < ' ') {
      json += UnicodeEscape(character);
    } else {
      if (character == '"') inString = !inString;
      json += character;
    }
  }
  return json;
}
}  // namespace

void ISerializer::RequireAMemberOf(const TypeInfo& record, const Value& fields) {
  // One match anywhere up the chain of bases is enough; members missing from the text do not
  // matter here.
  for (const TypeInfo* type = &record; type; type = type->Base()) {
    for (const FieldInfo& field : type->fields) {
      if (fields.Find(field.name)) return;
    }
  }
  fields.Fail("it holds none of the members of a " + record.name);
}

std::string JsonObjectSerializer::ToText(const Value& value, bool pretty) const {
  Writer writer(pretty);
  writer.Write(value, 0);
  return std::move(writer.text);
}

Value JsonObjectSerializer::FromText(std::string_view text) const { return Json::Parse(ToStandardJson(text)); }
