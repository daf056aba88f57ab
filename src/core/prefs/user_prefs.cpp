/*
 * Passes typed preference reads and writes on to the one save held in a file-level pointer that
 * the accessors share. Each accessor tests the pointer at the moment of the call, so what a caller
 * gets depends on whether Init has already run; a write made too early is not replayed later.
 */
#include "core/prefs/user_prefs.h"

#include "engine/base/process_state.h"

namespace {
std::shared_ptr<ISaveFile> saveFile;
[[maybe_unused]] const bool kKept = ProcessState::Keep(saveFile);
}  // namespace

// Takes the place of any earlier binding, and null unbinds. The share held here keeps the save
// alive until the next Init.
void UserPrefs::Init(std::shared_ptr<ISaveFile> save) { saveFile = std::move(save); }

bool UserPrefs::GetBool(const std::string& key, bool defaultValue) {
  return saveFile ? saveFile->GetBool(key, defaultValue) : defaultValue;
}

void UserPrefs::SetBool(const std::string& key, bool value) {
  if (saveFile) saveFile->SetBool(key, value);
}

int UserPrefs::GetInt(const std::string& key, int defaultValue) {
  return saveFile ? saveFile->GetInt(key, defaultValue) : defaultValue;
}

void UserPrefs::SetInt(const std::string& key, int value) {
  if (saveFile) saveFile->SetInt(key, value);
}

float UserPrefs::GetFloat(const std::string& key, float defaultValue) {
  return saveFile ? saveFile->GetFloat(key, defaultValue) : defaultValue;
}

void UserPrefs::SetFloat(const std::string& key, float value) {
  if (saveFile) saveFile->SetFloat(key, value);
}

double UserPrefs::GetDouble(const std::string& key, double defaultValue) {
  return saveFile ? saveFile->GetDouble(key, defaultValue) : defaultValue;
}

void UserPrefs::SetDouble(const std::string& key, double value) {
  if (saveFile) saveFile->SetDouble(key, value);
}

std::string UserPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return saveFile ? saveFile->GetString(key, defaultValue) : defaultValue;
}

void UserPrefs::SetString(const std::string& key, const std::string& value) {
  if (saveFile) saveFile->SetString(key, value);
}
