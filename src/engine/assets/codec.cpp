/*
 * Converts Values to and from the basic field types, and holds the untemplated work behind the
 * header's templates for enumerations, subclasses and map keys. Input of the wrong shape ends in a
 * Fail on the value concerned rather than in a default. References to sprites and sounds are
 * stored as names and looked up again on reading. No state is kept between calls, and ReadSubclass
 * is the only reader here that looks at its context.
 */
#include "engine/assets/codec.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"

namespace {
// One number for all of the fields, or a list with one for each.
void ReadFloats(std::initializer_list<float*> fields, const Value& value) {
  // Whatever is neither a number nor a list of the right length stops here; a text has no items
  // and so fails as well.
  if (!value.IsNumber() && value.items.size() != fields.size()) {
    value.Fail(fmt::format("expected a number or a list of {}", fields.size()));
  }
  size_t index = 0;
  // The index advances only for a list. For Edges, 8 sets all four sides to 8, while [1, 2, 3, 4]
  // sets left 1, top 2, right 3 and bottom 4.
  for (float* field : fields) *field = static_cast<float>((value.IsNumber() ? value : value.items[index++]).AsReal());
}

template <class T>
T Parsed(const std::optional<T>& parsed, const Value& value, std::string_view what) {
  if (!parsed) value.Fail(fmt::format("'{}' is no {}", value.text, what));
  return *parsed;
}

template <class T>
const T* Named(const Value& value, std::string_view what) {
  // Null is a valid way to say "none"; only a name that is given but not found is an error.
  if (value.IsNull()) return nullptr;
  const T* found = T::Find(value.AsText());
  if (!found) value.Fail(fmt::format("there is no {} '{}'", what, value.text));
  return found;
}
}  // namespace

void ReadValue(bool& field, const Value& value, ReadContext&) { field = value.AsBool(); }

void ReadValue(int& field, const Value& value, ReadContext&) {
  // Checked before the cast: 3000000000 does not fit a 32-bit int and fails here instead of
  // wrapping round.
  if (!std::in_range<int>(value.AsInt())) value.Fail("the number is too large");
  field = static_cast<int>(value.integer);
}

void ReadValue(int64_t& field, const Value& value, ReadContext&) { field = value.AsInt(); }

void ReadValue(float& field, const Value& value, ReadContext&) {
  field = static_cast<float>(value.AsReal());
  // 1e39 is finite as a double but becomes infinite as a float, so it is refused. A value that was
  // infinite from the start passes.
  if (std::isinf(field) && !std::isinf(value.real)) value.Fail("the number is too large");
}

void ReadValue(double& field, const Value& value, ReadContext&) { field = value.AsReal(); }
// Null empties the text; it does not keep the field's default, as it does for lists and maps.
void ReadValue(std::string& field, const Value& value, ReadContext&) { field = value.IsNull() ? "" : value.AsText(); }
void ReadValue(Value& field, const Value& value, ReadContext&) { field = value; }
void ReadValue(Vec2& field, const Value& value, ReadContext&) { ReadFloats({&field.x, &field.y}, value); }

void ReadValue(Edges& field, const Value& value, ReadContext&) {
  ReadFloats({&field.left, &field.top, &field.right, &field.bottom}, value);
}

void ReadValue(Color& field, const Value& value, ReadContext&) {
  // A list must give all four channels; one number is not spread over them as it is for Vec2 and
  // Edges.
  if (value.IsList()) return ReadFloats({&field.r, &field.g, &field.b, &field.a}, value);
  // In YAML an unquoted # after a space starts a comment, so `color: #ff0000` arrives here as
  // null.
  if (value.IsNull()) value.Fail("expected a colour; one that begins with # needs quotes");
  field = Parsed(Text::ParseColor(value.AsText()), value, "colour");
}

void ReadValue(DateTime& field, const Value& value, ReadContext&) {
  field = Parsed(DateTime::Parse(value.AsText()), value, "date");
}

void ReadValue(TimeSpan& field, const Value& value, ReadContext&) {
  field = Parsed(TimeSpan::Parse(value.AsText()), value, "duration");
}

void ReadValue(const Sprite*& field, const Value& value, ReadContext&) { field = Named<Sprite>(value, "sprite"); }
void ReadValue(const AudioClip*& field, const Value& value, ReadContext&) { field = Named<AudioClip>(value, "sound"); }

Value WriteValue(bool field) { return field; }
Value WriteValue(int field) { return field; }
Value WriteValue(int64_t field) { return field; }
Value WriteValue(float field) { return field; }
Value WriteValue(double field) { return field; }
Value WriteValue(const std::string& field) { return field; }
Value WriteValue(const Value& field) { return field; }
Value WriteValue(const Vec2& field) { return Value::List({field.x, field.y}); }
Value WriteValue(const Edges& field) { return Value::List({field.left, field.top, field.right, field.bottom}); }
Value WriteValue(const Color& field) { return Value::List({field.r, field.g, field.b, field.a}); }
Value WriteValue(const DateTime& field) { return field.ToString(); }
Value WriteValue(const TimeSpan& field) { return field.ToString(); }
Value WriteValue(const Sprite* field) { return field ? Value(field->name) : Value(); }
Value WriteValue(const AudioClip* field) { return field ? Value(field->name) : Value(); }

int64_t detail::ReadEnum(const Value& value, const std::type_info& type) {
  // A number is taken as it is, without a check that the enumeration has a name for it.
  if (value.kind == Value::Kind::Int) return value.integer;
  const std::optional<int64_t> number = ParseEnum(type, value.AsText());
  if (!number) value.Fail(fmt::format("'{}' is no {}", value.text, TypeName(type)));
  return *number;
}

Value detail::WriteEnum(const std::type_info& type, int64_t number) {
  Value value(number);
  value.text = EnumName(type, number);
  return value;
}

const TypeInfo& detail::ClassOf(const Value& fields, const std::type_info* fallback) {
  const Value* named = fields.Find("class");
  const TypeInfo* type = named ? TypeInfo::Find(named->AsText()) : fallback ? TypeInfo::Find(*fallback) : nullptr;
  if (named && !type) named->Fail(fmt::format("there is no class '{}'", named->text));
  // With no "class" and no fallback there is no type at all; a type that is found must also have a
  // creator, since callers go on to call create().
  if (!type || !type->create) fields.Fail("expected a 'class' that can be created");
  return *type;
}

std::shared_ptr<void> detail::ReadSubclass(const Value& value, const std::type_info& base, ReadContext& context) {
  // Only authored content may choose its class. For other data an empty Value is passed, so a
  // "class" key has no say and the base itself is created.
  const TypeInfo& type = ClassOf(context.authored ? value : Value(), &base);
  // The instance is owned at once, so a failed cast or a throwing Read below still destroys it.
  // The void pointer carries no type, hence the explicit deleter.
  const std::shared_ptr<void> instance(type.create(), type.destroy);
  void* asBase = type.Cast(instance.get(), base);
  if (!asBase) FailWrongClass(value, base);
  type.Read(instance.get(), value, context);
  // Shares ownership with `instance` but points at its base part, which is the address the
  // caller's static_pointer_cast relies on.
  return {instance, asBase};
}

void detail::FailWrongClass(const Value& value, const std::type_info& wanted) {
  value.Fail(fmt::format("'{}' is no {}", value.IsMap() ? value["class"].text : value.text, TypeName(wanted)));
}

Value detail::KeyAt(const Value& map, size_t index) {
  // Keys are kept as text. In a map from a file the key is parsed as a YAML scalar, so that "3"
  // can be read as an int; other maps hand over the text itself.
  if (!map.file) return map.keys[index];
  Value key = Yaml::Scalar(map.keys[index]);
  key.file = map.file;
  // A key has no line of its own, so errors about it are reported at its item's line.
  key.line = map.items[index].line;
  return key;
}
