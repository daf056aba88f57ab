#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/assets/type_info.h"
#include "engine/base/containers.h"
#include "engine/base/date_time.h"

// How each kind of field is read from a Value and written to one. A class with a form of its own
// adds a ReadValue and a WriteValue overload beside its declaration.

struct AudioClip;
struct Sprite;

void ReadValue(bool& field, const Value& value, ReadContext&);
void ReadValue(int& field, const Value& value, ReadContext&);
void ReadValue(int64_t& field, const Value& value, ReadContext&);
void ReadValue(float& field, const Value& value, ReadContext&);
void ReadValue(double& field, const Value& value, ReadContext&);
void ReadValue(std::string& field, const Value& value, ReadContext&);
void ReadValue(Value& field, const Value& value, ReadContext&);
// [x, y], or one number for both.
void ReadValue(Vec2& field, const Value& value, ReadContext&);
// [left, top, right, bottom], or one number for all.
void ReadValue(Edges& field, const Value& value, ReadContext&);
void ReadValue(Color& field, const Value& value, ReadContext&);
void ReadValue(DateTime& field, const Value& value, ReadContext&);
void ReadValue(TimeSpan& field, const Value& value, ReadContext&);
void ReadValue(const Sprite*& field, const Value& value, ReadContext&);
void ReadValue(const AudioClip*& field, const Value& value, ReadContext&);

Value WriteValue(bool field);
Value WriteValue(int field);
Value WriteValue(int64_t field);
Value WriteValue(float field);
Value WriteValue(double field);
Value WriteValue(const std::string& field);
Value WriteValue(const Value& field);
Value WriteValue(const Vec2& field);
Value WriteValue(const Edges& field);
Value WriteValue(const Color& field);
Value WriteValue(const DateTime& field);
Value WriteValue(const TimeSpan& field);
Value WriteValue(const Sprite* field);
Value WriteValue(const AudioClip* field);

namespace detail {
int64_t ReadEnum(const Value& value, const std::type_info& type);
Value WriteEnum(const std::type_info& type, int64_t number);
// The class that a map names under "class", else the fallback. It can be created.
const TypeInfo& ClassOf(const Value& fields, const std::type_info* fallback);
std::shared_ptr<void> ReadSubclass(const Value& value, const std::type_info& base, ReadContext& context);
Asset* ReadAsset(const Value& value, const std::type_info& wanted, ReadContext& context);
TemplateData* ReadTemplate(const Value& value);
SceneObject& ReadObject(const Value& value, ReadContext& context);
Component& ReadComponent(const Value& value, ReadContext& context, const std::type_info& type,
                         bool (*matches)(Component*));
// A list as it is, or for "Path/*" the paths of that object's children.
std::vector<Value> ExpandPaths(const Value& value, ReadContext& context);
void ReadBindings(ListenerList& callback, const Value& value, ReadContext& context, int arity,
                  std::vector<Value> (*arguments)(void* const*));
[[noreturn]] void FailWrongClass(const Value& value, const std::type_info& wanted);
// A map's key as a value of its own.
Value KeyAt(const Value& map, size_t index);

template <class T>
concept TextLike = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2>;
}  // namespace detail

// Registered records.
template <class T>
  requires std::is_class_v<T>
void ReadValue(T& field, const Value& value, ReadContext& context) {
  TypeInfo::Of(typeid(T)).Read(&field, value, context);
}
template <class T>
  requires std::is_class_v<T>
Value WriteValue(const T& field) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const TypeInfo* actual = TypeInfo::Find(typeid(field))) return actual->Write(dynamic_cast<const void*>(&field));
  }
  return TypeInfo::Of(typeid(T)).Write(&field);
}

// Enumerations are read by name or number, and written as a number that also carries the name.
template <class T>
  requires std::is_enum_v<T>
void ReadValue(T& field, const Value& value, ReadContext&) {
  field = static_cast<T>(detail::ReadEnum(value, typeid(T)));
}
template <class T>
  requires std::is_enum_v<T>
Value WriteValue(const T& field) {
  return detail::WriteEnum(typeid(T), static_cast<int64_t>(field));
}

template <class T>
void ReadValue(std::optional<T>& field, const Value& value, ReadContext& context) {
  if (value.IsNull()) return field.reset();
  ReadValue(field.emplace(), value, context);
}
template <class T>
Value WriteValue(const std::optional<T>& field) {
  return field ? WriteValue(*field) : Value();
}

// A null keeps the default. Content may choose a subclass with "class".
template <class T>
void ReadValue(std::shared_ptr<T>& field, const Value& value, ReadContext& context) {
  if (value.IsNull()) return;
  if constexpr (std::is_default_constructible_v<T>) {
    if (!context.authored || !value.Find("class")) {
      field = std::make_shared<T>();
      return ReadValue(*field, value, context);
    }
  }
  field = std::static_pointer_cast<T>(detail::ReadSubclass(value, typeid(T), context));
}
template <class T>
Value WriteValue(const std::shared_ptr<T>& field) {
  return field ? WriteValue(*field) : Value();
}

template <class T>
void ReadValue(std::vector<T>& field, const Value& value, ReadContext& context) {
  if (value.IsNull()) return;
  if (value.IsText() && context.owner)
    return ReadValue(field, Value::List(detail::ExpandPaths(value, context)), context);
  field.clear();
  for (const Value& item : value.AsList()) {
    if (item.IsNull() && !context.authored && !detail::TextLike<T>) item.Fail("a list holds a null");
    T element{};
    ReadValue(element, item, context);
    field.push_back(std::move(element));
  }
}
template <class T>
Value WriteValue(const std::vector<T>& field) {
  Value list = Value::List();
  for (const T& element : field) list.items.push_back(WriteValue(element));
  return list;
}

template <class T, size_t N>
void ReadValue(std::array<T, N>& field, const Value& value, ReadContext& context) {
  std::vector<T> elements(field.begin(), field.end());
  ReadValue(elements, value, context);
  if (elements.size() != N) value.Fail("expected a list of " + std::to_string(N));
  std::move(elements.begin(), elements.end(), field.begin());
}
template <class T, size_t N>
Value WriteValue(const std::array<T, N>& field) {
  return WriteValue(std::vector<T>(field.begin(), field.end()));
}

// A map whose keys are no texts is written as a list of {Key, Value}, unless it is empty.
template <class Key, class Mapped>
void ReadValue(OrderedMap<Key, Mapped>& field, const Value& value, ReadContext& context) {
  if (value.IsNull()) return;
  const bool asPairs = value.IsList() && !std::is_same_v<Key, std::string>;
  if (!asPairs && !value.IsMap()) value.Fail("expected a map");
  field.clear();
  for (size_t i = 0; i < value.items.size(); ++i) {
    Key key{};
    ReadValue(key, asPairs ? value.items[i]["Key"] : detail::KeyAt(value, i), context);
    ReadValue(field[key], asPairs ? value.items[i]["Value"] : value.items[i], context);
  }
}
template <class Key, class Mapped>
Value WriteValue(const OrderedMap<Key, Mapped>& field) {
  Value result = std::is_same_v<Key, std::string> || field.empty() ? Value::Map() : Value::List();
  for (const auto& [key, mapped] : field) {
    if constexpr (std::is_same_v<Key, std::string>) {
      result.Set(key, WriteValue(mapped));
    } else {
      result.items.push_back(Value::Map({{"Key", WriteValue(key)}, {"Value", WriteValue(mapped)}}));
    }
  }
  return result;
}

// Assets, by path or defined in place.
template <class T>
void ReadValue(T*& field, const Value& value, ReadContext& context) {
  field = value.IsNull() ? nullptr : dynamic_cast<T*>(detail::ReadAsset(value, typeid(T), context));
  if (!field && !value.IsNull()) detail::FailWrongClass(value, typeid(T));
}
template <class T>
  requires std::is_base_of_v<Asset, T>
Value WriteValue(T* field) {
  return field ? Value(field->assetPath) : Value();
}

template <class T>
void ReadValue(Template<T>& field, const Value& value, ReadContext&) {
  field = Template<T>(detail::ReadTemplate(value));
}
template <class T>
Value WriteValue(const Template<T>& field) {
  return field ? Value(field.Name()) : Value();
}

// Objects and components, by path.
template <class T>
void ReadValue(Ref<T>& field, const Value& value, ReadContext& context) {
  if (value.IsNull()) {
    field = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    field = &detail::ReadObject(value, context);
  } else {
    const auto matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    field = dynamic_cast<T*>(&detail::ReadComponent(value, context, typeid(T), matches));
  }
}
template <class T>
Value WriteValue(const Ref<T>&) {
  return {};
}

// "Path:Method(arguments)" or a list of them. With no brackets, a method takes the call's own
// numbers or texts.
template <class... Args>
void ReadValue(Callback<Args...>& field, const Value& value, ReadContext& context) {
  if constexpr (sizeof...(Args) == 1 && (detail::Plain<std::remove_cvref_t<Args>> && ...)) {
    detail::ReadBindings(field, value, context, 1, [](void* const* arguments) {
      return std::vector<Value>{WriteValue(*static_cast<const std::remove_cvref_t<Args>*>(arguments[0]))...};
    });
  } else {
    detail::ReadBindings(field, value, context, 0, nullptr);
  }
}
template <class... Args>
Value WriteValue(const Callback<Args...>&) {
  return {};
}

// A record from stored or received data. Throws a DataError when the shapes disagree.
template <class T>
T FromValue(const Value& value) {
  T record{};
  ReadContext context;
  ReadValue(record, value, context);
  return record;
}
