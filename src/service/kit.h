#pragma once

#include "core/util/singleton.h"
#include "core/util/zarvo_log.h"
#include "engine/engine.h"

// Steps that the service kit's classes share. For its source files only.
namespace Zarvix {
inline void DebugLog(std::string_view line) {
  if (ZarvoLog::IsDubuggingOn) Log::Info(line);
}

// JSON fit for the log: the values of tokens are hidden.
std::string MaskTokens(const std::string& json);

// Joins as file paths do: an empty piece adds nothing, and one that begins with "/" starts over.
std::string JoinPath(std::initializer_list<std::string_view> pieces);
// Relative, and with no ".." in it, so that it cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view path);

// Nothing when the text is no JSON object of the record's shape.
template <class T>
std::optional<T> ReadRecord(std::string_view json) {
  try {
    const Value value = Json::Parse(json);
    if (value.IsMap()) return FromValue<T>(value);
  } catch (const DataError&) {
  }
  return std::nullopt;
}

template <class T>
std::string ToJson(const T& record) {
  return Json::Write(WriteValue(record));
}

// The registered instance, else one in the scene, else a new one on an object of this name.
template <class T>
Ref<T> FindOrCreate(Ref<T>& instance, const char* name) {
  if (!instance) instance = FindInScene<T>();
  if (!instance) instance = SceneObject::Create(name)->AddComponent<T>();
  return instance;
}

// Registers the first instance and keeps it across scenes. A later one destroys its object.
template <class T>
bool KeepIfFirst(Ref<T>& instance, T* created) {
  if (!KeepFirstInstance(instance, created)) return false;
  created->object->KeepAcrossScenes();
  return true;
}
}  // namespace Zarvix
