#pragma once

#include "engine/assets/codec.h"

namespace Zarvix::JsonHelper {
// A list as the one member "Items" of an object. Nothing when there is no such member; a DataError
// for a text that is no JSON object.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
  const Value wrapper = Json::Parse(json);
  if (!wrapper.IsMap()) wrapper.Fail("expected an object");
  return FromValue<std::optional<std::vector<T>>>(wrapper["Items"]);
}

template <class T>
std::string ToJson(const std::vector<T>& items) {
  return Json::Write(Value::Map({{"Items", WriteValue(items)}}));
}

// These cut objects out of a text by counting braces, those inside strings included. They give
// nothing when the member is absent or its braces do not balance.
std::optional<std::string> GetJsonObject(std::string_view jsonString, const std::string& handle);
std::optional<std::vector<std::string>> GetJsonObjects(std::string_view jsonString, const std::string& handle);
std::optional<std::vector<std::string>> GetJsonObjectArray(std::string_view jsonString, const std::string& handle);
}  // namespace Zarvix::JsonHelper
