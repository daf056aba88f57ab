/*
 * Filters debug lines by a switch and by tag before they reach the engine's log. Init takes the
 * switch from the settings asset and holds on to the asset for its tags. Without it, only lines
 * tagged Default can pass.
 */
#include "core/util/zarvo_log.h"

#include "engine/base/process_state.h"
#include "engine/engine.h"

REGISTER_ENUM(DebugTags, Default, Init, Localization, AssetBundle, Other, FTUE);
REGISTER(ZarvoLogSettings) { FIELDS(isDebuggingOn, showDebugsOfTags); }

namespace {
[[maybe_unused]] const bool kKept = ProcessState::Keep(ZarvoLog::IsDubuggingOn);
}  // namespace

void ZarvoLog::Init() {
  logSettings = Assets::Find<ZarvoLogSettings>("ZarvoLogSettings");
  if (logSettings) IsDubuggingOn = logSettings->isDebuggingOn;
}

bool ZarvoLog::CanShowDebug(DebugTags tag) {
  if (!IsDubuggingOn) return false;
  return tag == DebugTags::Default || (logSettings && Contains(logSettings->showDebugsOfTags, tag));
}

void ZarvoLog::Log(std::string_view message, DebugTags tag) {
  // The leading colons reach the engine's log; a plain Log here would name this class's own
  // method.
  if (CanShowDebug(tag)) ::Log::Info(message);
}

void ZarvoLog::LogWarning(std::string_view message, DebugTags tag) {
  if (CanShowDebug(tag)) ::Log::Warning(message);
}

void ZarvoLog::LogError(std::string_view message, DebugTags tag) {
  if (CanShowDebug(tag)) ::Log::Error(message);
}
