/*
 * Looks sounds up by id and carries volumes in and out as text lines of name and number. The
 * lookup maps an id to a position in the list and is rebuilt when the asset loads or AddNewSound
 * runs; code that changes the list directly must rebuild it too. ImportSettings runs CheckImport
 * over the whole text before it writes the first volume.
 */
#include "core/sound/sound_database.h"

#include "core/text/format_text.h"
#include "engine/engine.h"

REGISTER(Sound) { FIELDS(eventId, category, mixerGroup, volume, clips, maxCount, priority); }
REGISTER(SoundDatabase) { FIELDS(sounds, masterVolume); }

namespace {
constexpr char kCorrect[] = "Correct";

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines = Text::Split(text, '\n');
  // Blank lines go, so the newline that ends an export adds no entry.
  std::erase(lines, "");
  return lines;
}

std::optional<float> ParseVolume(std::string_view text) {
  const std::optional<double> number = Text::ParseReal(text);
  // The negated comparison also turns away NaN, for which <= is false.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*number);
}
}  // namespace

// Drawn like a look, so that a match runs the same with the sound off.
const AudioClip* Sound::GetClip() const {
  return clips.empty() ? nullptr : clips[Random::Cosmetic().Range(0, Count(clips))];
}

void SoundDatabase::AddNewSound(Sound sound) {
  sounds.push_back(std::move(sound));
  CreateSoundsDictionary();
}

void SoundDatabase::SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

void SoundDatabase::CreateSoundsDictionary() {
  soundsDictionary.clear();
  for (size_t i = 0; i < sounds.size(); ++i) {
    // emplace leaves an existing id alone and reports false, which is how a duplicate is noticed.
    if (!soundsDictionary.emplace(sounds[i].eventId, i).second) {
      throw DataError(fmt::format("{}: the sound '{}' is listed twice", assetPath, sounds[i].eventId));
    }
  }
}

Sound* SoundDatabase::GetSoundById(const std::string& eventId) {
  const auto found = soundsDictionary.find(eventId);
  // The pointer leads into the vector, so adding a sound may leave it dangling.
  return found == soundsDictionary.end() ? nullptr : &sounds.at(found->second);
}

std::string SoundDatabase::ExportSettings() const {
  std::string text = FormatText("masterVolume,{0:0.00}\n", {masterVolume});
  for (const Sound& sound : sounds) text += FormatText("{0},{1:0.00}\n", {sound.eventId, sound.volume});
  return text;
}

std::string SoundDatabase::ImportSettings(std::string_view text) {
  if (std::string verdict = CheckImport(text); verdict != kCorrect) return verdict;

  const std::vector<std::string> lines = LinesOf(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // CheckImport has established that the id is known and the number parses, so neither is tested
    // again. Sounds that the text does not list keep their volume.
    const std::vector<std::string> parts = Text::Split(lines[i], ',');
    (i == 0 ? masterVolume : GetSoundById(parts[0])->volume) = *ParseVolume(parts[1]);
  }
  return "Done";
}

std::string SoundDatabase::CheckImport(std::string_view text) {
  if (text.empty()) return "Empty string!";
  if (!text.starts_with("masterVolume,")) return "String should start with Master volume";

  const std::vector<std::string> lines = LinesOf(text);
  // The prefix test above guarantees at least one line.
  const std::vector<std::string> master = Text::Split(lines.front(), ',');
  if (master.size() != 2 || !ParseVolume(master[1])) return "No master volume!";

  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> parts = Text::Split(lines[i], ',');
    if (parts.size() != 2) return fmt::format("Problem with : {}!", lines[i]);
    if (!GetSoundById(parts[0])) return fmt::format("No {} event found!", parts[0]);
    if (!ParseVolume(parts[1])) return fmt::format("Can't parse : {},{}", parts[0], parts[1]);
  }
  return kCorrect;
}
