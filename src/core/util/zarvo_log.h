#pragma once

#include "engine/assets/asset.h"

enum class DebugTags { Default = -1, Init = 0, Localization = 1, AssetBundle = 2, Other = 3, FTUE = 4 };

// Which debug lines a developer wants to see.
class ZarvoLogSettings : public Asset {
 public:
  bool isDebuggingOn = false;
  std::vector<DebugTags> showDebugsOfTags;
};

// The switch for debug lines. It is off unless a developer turns it on.
class ZarvoLog {
 public:
  static inline bool IsDubuggingOn = false;

  // Takes the switch and the tags from the asset "ZarvoLogSettings", when there is one.
  static void Init();
  static void EnableDebug(bool enabled) { IsDubuggingOn = enabled; }
  static void UpdateStatus(const std::vector<bool>&) {}
  static bool CanShowDebug(DebugTags tag);
  static void Log(std::string_view message, DebugTags tag = DebugTags::Default);
  static void LogWarning(std::string_view message, DebugTags tag = DebugTags::Default);
  static void LogError(std::string_view message, DebugTags tag = DebugTags::Default);

 private:
  static inline Ref<ZarvoLogSettings> logSettings;
};
