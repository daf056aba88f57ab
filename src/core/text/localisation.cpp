/*
 * Keeps one language's texts in a map from id to text, filled from a file with one "id,text" pair
 * a line. The first call of T runs Init if nothing else has, so no caller needs to load the texts
 * beforehand. Both Init and Switch load through Set, which replaces the whole map or leaves it
 * alone.
 */
#include "core/text/localisation.h"

#include <map>

#include "core/prefs/user_prefs.h"
#include "engine/base/process_state.h"
#include "engine/engine.h"

namespace {
constexpr char kDefaultLanguage[] = "English";
constexpr char LINE_SPLIT = ',';

std::optional<std::string> language;
std::map<std::string, std::string> strings;
[[maybe_unused]] const bool kKept = ProcessState::Keep(language, strings);

// The files are Latin-1, with a bar for a line break; labels take UTF-8.
std::string Decode(std::string_view bytes) {
  const size_t first = bytes.find_first_not_of(' ');
  if (first == bytes.npos) return "";
  std::string text;
  for (const unsigned char byte : bytes.substr(first, bytes.find_last_not_of(' ') - first + 1)) {
    if (byte < 0x80) {
      text += byte == '|' ? '\n' : static_cast<char>(byte);
    } else {
      // Latin-1 codes equal Unicode's, so two bytes are enough: 0xE9 becomes 0xC3 0xA9.
      text += {static_cast<char>(0xc0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3f))};
    }
  }
  return text;
}

// The name comes from the save, so it must not lead out of the folder.
std::optional<std::string> ReadResource(const std::string& name) {
  // The length of 3 is given so that the null character counts among the forbidden ones instead of
  // ending the list.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != name.npos || Text::Contains(name, "..")) return std::nullopt;
  return Content::ReadText("Localisation/" + name);
}

bool Set(const std::string& name) {
  const std::optional<std::string> bytes = ReadResource(name);
  // The file is read before the map is cleared, so a missing language leaves the current texts in
  // use.
  if (!bytes) return false;
  strings.clear();
  for (const std::string& line : Text::Split(Text::Replace(*bytes, "\r", ""), '\n')) {
    // Only the first comma splits, so a text may hold commas itself. Lines without one are
    // skipped, and a repeated id takes its last text.
    const size_t split = line.find(LINE_SPLIT);
    if (split != line.npos) strings[Decode(line.substr(0, split))] = Decode(line.substr(split + 1));
  }
  return true;
}
}  // namespace

void Localisation::Init() {
  language = UserPrefs::GetString(PLAYER_PREFS);
  if (language->empty()) {
    language = Device::Facts().language;
    Log::Info("[Localisation] System language: {}.", *language);
    UserPrefs::SetString(PLAYER_PREFS, *language);
  }
  if (Set(*language)) return;

  Set(kDefaultLanguage);
  Log::Info("[Localisation] No strings file found for {}. Using default language: {}.", *language, kDefaultLanguage);
  // The fallback is not saved: the preference keeps the language first wanted, which is tried
  // again at the next start.
  language = kDefaultLanguage;
}

void Localisation::Switch(const std::string& name) {
  if (!Set(name)) Log::Info("[Localisation] Unsupported language {}.", name);
}

void Localisation::DebugStrings() {
  std::string table;
  for (const auto& [id, text] : strings) table += id + LINE_SPLIT + text + '\n';
  Log::Info(table);
}

std::string Localisation::T(const std::string& id) {
  if (!language) Init();
  const auto found = strings.find(id);
  return found == strings.end() ? id : found->second;
}
