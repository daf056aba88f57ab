/*
 * Keeps the preferences in one map in memory. Setting and deleting change the map and raise a
 * flag; the file is written by Save alone, and only while the flag is up. Load begins with an
 * empty map, so changes not yet saved are lost.
 */
#include "engine/platform/prefs.h"

#include "engine/assets/value.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/process_state.h"
#include "engine/platform/files.h"

namespace {
Value values = Value::Map();
bool changed = false;
[[maybe_unused]] const bool kKept = ProcessState::Keep(values, changed);

std::filesystem::path File() { return Files::DataFolder() / "preferences.json"; }

void Set(std::string_view key, Value value) {
  values.Set(key, std::move(value));
  changed = true;
}
}  // namespace

bool Prefs::Has(std::string_view key) { return values.Find(key) != nullptr; }

int Prefs::GetInt(std::string_view key, int fallback) {
  // The number is held in `real` for ints too, so the kind decides: a stored 2.5 read as an int
  // gives the fallback.
  return values[key].kind == Value::Kind::Int ? ToInt(values[key].real) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  return values[key].kind == Value::Kind::Real ? static_cast<float>(values[key].real) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string fallback) {
  return values[key].IsText() ? values[key].text : fallback;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Prefs::Delete(std::string_view key) {
  values.Erase(key);
  changed = true;
}

void Prefs::DeleteAll() {
  values = Value::Map();
  changed = true;
}

void Prefs::Load() {
  values = Value::Map();
  changed = false;
  const std::optional<std::string> text = Files::Read(File());
  if (!text) return;
  try {
    Value stored = Json::Parse(*text);
    if (!stored.IsMap()) stored.Fail("expected a map");
    // Reached only when the whole text is sound; otherwise the map stays empty and every key gives
    // its fallback.
    values = std::move(stored);
  } catch (const DataError& error) {
    Log::Error("[Prefs] {} is damaged: {}", File().string(), error.what());
    // Moved away so that the next Save does not write over it.
    Files::SetAside(File());
  }
}

void Prefs::Save() {
  // A failed write leaves the flag up, so the next Save tries again.
  if (changed) changed = !Files::WriteAtomically(File(), Json::Write(values, true) + "\n");
}
