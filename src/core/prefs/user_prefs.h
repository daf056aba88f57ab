/*
 * Gives callers typed preferences by string key, stored in whichever ISaveFile was last handed to
 * UserPrefs::Init. The settings switches at the end are wrappers over GetBool and SetBool with
 * fixed keys, so they rely on the same binding and must wait for Init as well.
 */
#pragma once

#include <memory>
#include <string>

// The key/value stores of a saved game, one for each type.
class ISaveFile {
 public:
  virtual ~ISaveFile() = default;

  virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetDouble(const std::string& key, double value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// The preferences that are kept inside the saved game. Until a save is bound, every read gives its
// default and every write is dropped.
namespace UserPrefs {
void Init(std::shared_ptr<ISaveFile> save);

// With the default left out, a read with no save bound looks the same as a stored false or 0; pass
// another default where the difference matters.
bool GetBool(const std::string& key, bool defaultValue = false);
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
double GetDouble(const std::string& key, double defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetBool(const std::string& key, bool value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetDouble(const std::string& key, double value);
void SetString(const std::string& key, const std::string& value);
}  // namespace UserPrefs

// The switches of the settings popup.
namespace GeneralPlayerSettingsStrings {
// The text is the key inside the save. A changed text no longer finds values stored under the old
// one.
inline constexpr char SoundsPrefs[] = "SoundsPrefs";
inline constexpr char MusicPrefs[] = "MusicPrefs";
inline constexpr char NotificationsPrefs[] = "NotificationsPrefs";

// The default passed here decides the state before a choice is stored: sounds and music on,
// notifications off. SetSoundsEnabled(false) called before Init is lost, and this still returns
// true.
inline bool SoundsEnabled() { return UserPrefs::GetBool(SoundsPrefs, true); }
inline bool MusicEnabled() { return UserPrefs::GetBool(MusicPrefs, true); }
inline bool NotificationsEnabled() { return UserPrefs::GetBool(NotificationsPrefs, false); }
inline void SetSoundsEnabled(bool enabled) { UserPrefs::SetBool(SoundsPrefs, enabled); }
inline void SetMusicEnabled(bool enabled) { UserPrefs::SetBool(MusicPrefs, enabled); }
inline void SetNotificationsEnabled(bool enabled) { UserPrefs::SetBool(NotificationsPrefs, enabled); }
}  // namespace GeneralPlayerSettingsStrings
