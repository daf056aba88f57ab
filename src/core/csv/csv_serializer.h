#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/type_info.h"

// Turns records into the comma-separated text of the balancing tables, and back. A record's columns
// are its CSV_FIELDS, those of its base classes first. Nothing is quoted or escaped. Whatever is
// wrong with a text is logged; readers then skip the line or return what they have.
namespace CSVSerializer {
std::vector<TypeInfo::BoundField> GetAllFields(const TypeInfo& type, void* instance, bool columnsOnly = true);
// Both throw a DataError for a text that is no value of the type.
Value ConvertFromString(std::string_view text, const std::type_info& type);
Value ConvertFromStringToArray(std::string_view text, const std::type_info& arrayType);
// `symbols` is an opening and a closing character. They are dropped; with `canCreateCluster`, all
// that stands between a pair of them is one value, commas included.
std::vector<std::string> SplitCSVLineIgnoring(std::string_view line, std::string_view symbols, bool canCreateCluster);

// The forms that do not depend on the record's class; the templates below are the way to call them.
namespace Untyped {
struct Record {
  const TypeInfo* type;
  const void* instance;
};
std::string SerializeSimple(const TypeInfo& type, const std::vector<const void*>& records);
std::vector<std::shared_ptr<void>> DeserializeSimple(const TypeInfo& type, std::string_view text);
std::string SerializeComplex(const std::vector<Record>& records);
std::vector<std::shared_ptr<void>> DeserializeComplex(const TypeInfo& base, std::string_view text);
void DeserializeFieldValue(const TypeInfo& type, void* record, std::string_view text);
}  // namespace Untyped

// The simple table: a line of column names, an empty line, then a line for each record.
template <class T>
std::string SerializeSimple(const std::vector<T*>& records) {
  return Untyped::SerializeSimple(TypeInfo::Of(typeid(T)), {records.begin(), records.end()});
}
template <class T>
std::string SerializeSimple(const std::vector<T>& records) {
  std::vector<const T*> addresses;
  for (const T& record : records) addresses.push_back(&record);
  return SerializeSimple(addresses);
}
template <class T>
std::vector<T> DeserializeSimple(std::string_view text) {
  std::vector<T> records;
  for (const auto& record : Untyped::DeserializeSimple(TypeInfo::Of(typeid(T)), text)) {
    records.push_back(std::move(*static_cast<T*>(record.get())));
  }
  return records;
}

// The complex table holds subclasses of T: it has no header, and each line begins with its class.
template <class T>
  requires std::is_polymorphic_v<T>
std::string SerializeComplex(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<Untyped::Record> untyped;
  for (const auto& shared : records) {
    const T& record = *shared;
    untyped.push_back({&TypeInfo::Of(typeid(record)), dynamic_cast<const void*>(&record)});
  }
  return Untyped::SerializeComplex(untyped);
}
template <class T>
std::vector<std::shared_ptr<T>> DeserializeComplex(std::string_view text) {
  std::vector<std::shared_ptr<T>> records;
  for (const auto& record : Untyped::DeserializeComplex(TypeInfo::Of(typeid(T)), text)) {
    records.push_back(std::static_pointer_cast<T>(record));
  }
  return records;
}

// One record from lines of "name,value".
template <class T>
T DeserializeFieldValue(std::string_view text) {
  T record{};
  Untyped::DeserializeFieldValue(TypeInfo::Of(typeid(T)), &record, text);
  return record;
}
}  // namespace CSVSerializer

namespace CSVUtils {
// The index after the first line from `start` on that begins with the prefix, else the number of lines.
int JumpToReadIndex(const std::vector<std::string>& lines, int start, std::string_view prefix);
}  // namespace CSVUtils
