/*
 * Keeps the program's one registry of classes and enumerations, and uses it to read, write and
 * cast instances known only by a bare pointer and a type. Classes enter through AddType, whose
 * caller then fills in the returned entry. Lookups follow the registered base classes, and each
 * step up converts the pointer with `toBase` before a field's address is taken. Values pass
 * between content and memory through the read and write functions stored with each field.
 */
#include "engine/assets/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/text.h"

namespace {
// `typesByName` points into `types`, which works because an unordered_map never moves its elements
// when it grows.
struct Registry {
  std::unordered_map<std::type_index, TypeInfo> types;
  std::map<std::string, const TypeInfo*, std::less<>> typesByName;
  std::unordered_map<std::type_index, detail::Enumerators> enums;
};

// Built on first use, since registrations run during static initialization, whose order across
// source files is not fixed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `std::free`. It returns null on failure, and the
  // raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return Text::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

TypeInfo& detail::AddType(const std::type_info& type) {
  TypeInfo& info = TheRegistry().types[type];
  info.name = TypeName(type);
  info.type = &type;
  // Names must be unique even between anonymous namespaces, since TypeName drops that prefix.
  // Registering one class twice also ends here.
  if (!TheRegistry().typesByName.emplace(info.name, &info).second) {
    throw std::logic_error("the class name " + info.name + " is registered twice");
  }
  return info;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = TheRegistry().typesByName.find(name);
  return found == TheRegistry().typesByName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  const auto found = TheRegistry().types.find(type);
  return found == TheRegistry().types.end() ? nullptr : &found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
  const TypeInfo* info = Find(type);
  if (!info) throw std::logic_error(TypeName(type) + " is not registered");
  return *info;
}

void* TypeInfo::Cast(void* instance, const std::type_info& target) const {
  if (*type == target) return instance;
  // Compared before asking for Base(), so a cast to a direct base works even when that base is not
  // registered.
  if (baseType && *baseType == target) return toBase(instance);
  return Base() ? Base()->Cast(toBase(instance), target) : nullptr;
}

std::vector<TypeInfo::BoundField> TypeInfo::Fields(void* instance, bool basesFirst) const {
  std::vector<BoundField> all;
  for (const FieldInfo& field : fields) all.push_back({&field, field.address(instance)});
  if (const TypeInfo* base = Base()) {
    const std::vector<BoundField> inherited = base->Fields(toBase(instance), basesFirst);
    // The recursion passes the order on, so with `basesFirst` the topmost class leads.
    all.insert(basesFirst ? all.begin() : all.end(), inherited.begin(), inherited.end());
  }
  return all;
}

std::optional<TypeInfo::BoundField> TypeInfo::FindField(void* instance, std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return BoundField{&field, field.address(instance)};
  }
  const TypeInfo* base = Base();
  return base ? base->FindField(toBase(instance), fieldName) : std::nullopt;
}

void TypeInfo::Read(void* instance, const Value& map, ReadContext& context) const {
  // Null leaves the instance as it is, just as a field missing from the map keeps its current
  // value.
  if (map.IsNull()) return;
  if (!map.IsMap()) map.Fail("expected the fields of a " + name);
  for (size_t i = 0; i < map.keys.size(); ++i) {
    const std::string& key = map.keys[i];
    if (const std::optional<BoundField> field = FindField(instance, key)) {
      // Unknown keys are errors only in authored content. There, "class" is let through for every
      // type and "enabled" for components, as neither need be a field.
      field->info->read(field->address, map.items[i], context);
    } else if (context.authored && key != "class" && !(toComponent && key == "enabled")) {
      map.items[i].Fail(fmt::format("{} has no field '{}'", name, key));
    }
  }
}

Value TypeInfo::Write(const void* instance) const {
  Value map = Value::Map();
  for (const BoundField& field : Fields(const_cast<void*>(instance))) {
    // The derived class's fields come first, so when a base repeats a name the derived one is
    // kept, the same one that FindField picks on reading.
    if (!map.Find(field.info->name)) map.Set(field.info->name, field.info->write(field.address));
  }
  return map;
}

bool detail::AddEnum(const std::type_info& type, Enumerators enumerators) {
  TheRegistry().enums[type] = std::move(enumerators);
  return true;
}

std::string detail::EnumName(const std::type_info& type, int64_t value) {
  // An unregistered enumeration gets an empty list here and so yields the number. If two names
  // share a value, the first listed wins.
  for (const auto& [name, number] : TheRegistry().enums[type]) {
    if (number == value) return name;
  }
  return std::to_string(value);
}

// Matches names exactly and takes no numbers, so the "7" that EnumName gives for an unnamed value
// does not read back.
std::optional<int64_t> detail::ParseEnum(const std::type_info& type, std::string_view wanted) {
  for (const auto& [name, number] : TheRegistry().enums[type]) {
    if (name == wanted) return number;
  }
  return std::nullopt;
}
