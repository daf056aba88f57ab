/*
 * Holds the one settings object and answers what depends on its environment and app type: the
 * service URL, the app id and the secret key. Instance picks the object and sets the starting
 * pair. ModifyBuildSpaceConfig may move it later, to a developer's stored choice if there is one,
 * otherwise to the names it is given. The pair is read anew on every call, so a move shows in the
 * next URL or key asked for, while strings already built keep the old one.
 */
#include "service/zarvix_setting.h"

#include "engine/base/process_state.h"
#include "service/kit.h"

REGISTER_ENUM(Zarvix::ZarvixSetting::Environment, Staging, Production, Development);
REGISTER_ENUM(Zarvix::ZarvixSetting::AppType, Main, Secondary);
REGISTER(Zarvix::ZarvixSetting) {
  FIELDS(EnableZarvoLog, stagingHost, productionHost, developmentHost, timeServiceHost, appIdProduction,
         secretKeyProduction, secondAppIdProduction, secondSecretKeyProduction, appIdStaging, secretKeyStaging,
         secondAppIdStaging, secondSecretKeyStaging, gameFilesRoot, encryptionKey, contentSecretKey, environment,
         appType, ignoreBuildSpaceModification, isDebugBuild, dummyDisableInternetStat, TimeOut, RetryCount, RetryDelay,
         ApiTimeThreshHold, MaxConcurrentApiCount, ConcurrentApiCount, PingIpAddress, PingInterval, PingLatency);
}

namespace Zarvix {
namespace {
using Environment = ZarvixSetting::Environment;
using AppType = ZarvixSetting::AppType;

// The stored names do not match what they hold: this one keeps the environment, the next the app
// type. Changing either would lose choices already saved on a device.
constexpr const char* kCheatEnvironmentKey = "cheatProductionKey";
constexpr const char* kCheatAppTypeKey = "cheatStagingKey";

// What stands in when content has no setting.
ZarvixSetting defaults;
Ref<ZarvixSetting> instance;
[[maybe_unused]] const bool kKept = ProcessState::Keep(defaults, instance);

// Switches to the choice of that name, in any letter case, and tells whether that is a change.
template <class Enum>
bool SwitchTo(Enum& current, const std::string& name, std::initializer_list<Enum> choices) {
  for (const Enum choice : choices) {
    // std::exchange gives back the old value, so naming the current choice is no change. From
    // Staging, "production" switches and gives true, and the same name again gives false. An
    // unknown name leaves `current` alone.
    if (Text::Lower(EnumName(choice)) == Text::Lower(name)) return std::exchange(current, choice) != choice;
  }
  return false;
}
}  // namespace

ZarvixSetting& ZarvixSetting::Instance() {
  if (instance) return *instance;

  if (ZarvoLog::IsDubuggingOn) Log::Error("System Iden {}", Device::Facts().uniqueId);
  instance = Assets::Find<ZarvixSetting>(assetsPath);
  if (!instance) instance = &defaults;
  // Set only when the object is first picked. Later calls return at the top, so a move made by
  // ModifyBuildSpaceConfig lasts.
  instance->environment = Environment::Development;
  instance->appType = AppType::Main;
  Log::Info("Server Environment: {}", EnumName(instance->environment));
  return *instance;
}

// With host H and app id A the result is H/v2/play/A/. fmt::runtime puts off the check of the
// template until the call, so a malformed one throws here instead of failing the build.
std::string ZarvixSetting::ServiceUrl() {
  const ZarvixSetting& settings = Instance();
  switch (settings.environment) {
    case Environment::Staging: return fmt::format(fmt::runtime(stagingBaseUrl), settings.stagingHost, AppId());
    case Environment::Production: return fmt::format(fmt::runtime(productionBaseUrl), settings.productionHost, AppId());
    default: return fmt::format(fmt::runtime(developmentBaseUrl), settings.developmentHost, AppId());
  }
}

const std::string& ZarvixSetting::AppId() {
  const ZarvixSetting& s = Instance();
  if (s.appType == AppType::Main) return s.environment == Environment::Production ? s.appIdProduction : s.appIdStaging;
  return s.environment == Environment::Production ? s.secondAppIdProduction : s.secondAppIdStaging;
}

// Chooses by the same two tests as AppId. Keep them alike, or an id would go out with another
// app's key.
const std::string& ZarvixSetting::SecretKey() {
  const ZarvixSetting& s = Instance();
  const bool live = s.environment == Environment::Production;
  if (s.appType == AppType::Main) return live ? s.secretKeyProduction : s.secretKeyStaging;
  return live ? s.secondSecretKeyProduction : s.secondSecretKeyStaging;
}

bool ZarvixSetting::ModifyBuildSpaceConfig(const std::string& buildSpace, const std::string& appType,
                                           const std::string& gameFilesRoot, bool isDebugBuild) {
  ZarvixSetting& settings = Instance();
  if (settings.ignoreBuildSpaceModification) return false;
  // These two are taken before the developer's choice is looked at, so they apply under it as
  // well.
  settings.gameFilesRoot = gameFilesRoot;
  settings.isDebugBuild = isDebugBuild;

  if (ServerEnvironmentCheat::IsCheatEnavironmentEnabled()) {
    settings.environment = static_cast<Environment>(ServerEnvironmentCheat::GetCheatHost());
    settings.appType = static_cast<AppType>(ServerEnvironmentCheat::GetCheatAppType());
    return false;
  }
  const bool moved = SwitchTo(settings.environment, buildSpace,
                              {Environment::Production, Environment::Staging, Environment::Development});
  // `moved` stands on the right because || stops at the first true: on the left, a changed
  // environment would skip the switch of the app type.
  return SwitchTo(settings.appType, appType, {AppType::Main, AppType::Secondary}) || moved;
}

void ServerEnvironmentCheat::SetCheatEnvironment(Environment environment, AppType appType) {
  Prefs::SetInt(kCheatEnvironmentKey, static_cast<int>(environment));
  Prefs::SetInt(kCheatAppTypeKey, static_cast<int>(appType));
}

bool ServerEnvironmentCheat::IsCheatEnavironmentEnabled() {
  // Half a stored choice counts as none.
  return Prefs::Has(kCheatEnvironmentKey) && Prefs::Has(kCheatAppTypeKey);
}

// The fallbacks, 1 for Production here and 0 for Main below, matter only to a caller that has not
// checked that both keys are stored.
int ServerEnvironmentCheat::GetCheatHost() { return Prefs::GetInt(kCheatEnvironmentKey, 1); }
int ServerEnvironmentCheat::GetCheatAppType() { return Prefs::GetInt(kCheatAppTypeKey, 0); }

std::string ZarvoUtill::PersistentDataPath() { return "file:///" + Files::DataFolder().string(); }
}  // namespace Zarvix
