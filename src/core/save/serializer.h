#pragma once

#include <string>

#include "engine/assets/codec.h"

// Turns registered records into text and back. Every failure is thrown as a DataError.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  template <class T>
  std::string Serialize(const T& record, bool pretty) const {
    return ToText(WriteValue(record), pretty);
  }

  template <class T>
  T Deserialize(std::string_view text) const {
    const Value fields = FromText(text);
    if (!fields.IsMap()) fields.Fail("expected an object");
    RequireAMemberOf(TypeInfo::Of(typeid(T)), fields);
    return FromValue<T>(fields);
  }

 private:
  // An object without any of the record's members is some other record, and taking it for an
  // empty one would let the next write replace whatever it was.
  static void RequireAMemberOf(const TypeInfo& record, const Value& fields);

  virtual std::string ToText(const Value& value, bool pretty) const = 0;
  virtual Value FromText(std::string_view text) const = 0;
};

// The save file's dialect of JSON: pure ASCII, with escapes of its own for bell and NUL, and a
// point or an exponent in every real number.
class JsonObjectSerializer : public ISerializer {
  std::string ToText(const Value& value, bool pretty) const override;
  Value FromText(std::string_view text) const override;
};

// Standard JSON.
class EngineJsonSerializer : public ISerializer {
  std::string ToText(const Value& value, bool pretty) const override { return Json::Write(value, pretty); }
  Value FromText(std::string_view text) const override { return Json::Parse(text); }
};
