#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/value.h"
#include "engine/base/callback.h"

class SceneObject;
namespace detail {
class NameIndex;
}

// What a reader needs to know besides the value.
struct ReadContext {
  // Content is read strictly. Stored data may hold members that nobody knows any more.
  bool authored = false;
  // The object from which paths to other objects start.
  SceneObject* owner = nullptr;
  detail::NameIndex* names = nullptr;
  // What "./" stands for in the name of an asset.
  std::string assetFile;
};

// One authored or saved field of a class.
struct FieldInfo {
  const char* name;
  const std::type_info* type;
  // Takes an instance of the class that declares the field.
  void* (*address)(void* instance);
  void (*read)(void* field, const Value& value, ReadContext& context);
  Value (*write)(const void* field);
  // A column of the balancing tables.
  bool isCsvColumn;
};

// A member function that content can bind to a button or an animation event.
struct MethodInfo {
  const char* name;
  int arity;
  Action (*bind)(void* instance, const std::vector<Value>& arguments, ReadContext& context);
};

// A registered class: see REGISTER in reflect.h.
struct TypeInfo {
  // A field together with its place in one instance.
  struct BoundField {
    const FieldInfo* info;
    void* address;
  };

  // Null for what is not registered.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  static const TypeInfo& Of(const std::type_info& type);

  const TypeInfo* Base() const { return baseType ? Find(*baseType) : nullptr; }
  // The instance seen as one of its registered bases; null when it has no such base.
  void* Cast(void* instance, const std::type_info& target) const;
  // Each class's fields in the order listed; the class's own come first unless `basesFirst`.
  std::vector<BoundField> Fields(void* instance, bool basesFirst = false) const;
  std::optional<BoundField> FindField(void* instance, std::string_view fieldName) const;
  void Read(void* instance, const Value& map, ReadContext& context) const;
  Value Write(const void* instance) const;

  // As written in C++, namespaces included.
  std::string name;
  const std::type_info* type = nullptr;
  const std::type_info* baseType = nullptr;
  void* (*toBase)(void*) = nullptr;
  // Null for a class that is abstract or has no default constructor.
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;
  class Component* (*toComponent)(void*) = nullptr;
  class Asset* (*toAsset)(void*) = nullptr;
  uint8_t phases = 0;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
};

// The C++ name of any type.
std::string TypeName(const std::type_info& type);

namespace detail {
using Enumerators = std::vector<std::pair<const char*, int64_t>>;

TypeInfo& AddType(const std::type_info& type);
bool AddEnum(const std::type_info& type, Enumerators enumerators);
std::string EnumName(const std::type_info& type, int64_t value);
std::optional<int64_t> ParseEnum(const std::type_info& type, std::string_view name);
}  // namespace detail

// The enumerator's name as given to REGISTER_ENUM, or else its number.
template <class Enum>
std::string EnumName(Enum value) {
  return detail::EnumName(typeid(Enum), static_cast<int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int64_t> value = detail::ParseEnum(typeid(Enum), name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
