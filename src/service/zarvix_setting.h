#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Zarvix {
// Where the backend is, the keys it wants, and how patiently it is asked.
class ZarvixSetting : public Asset {
 public:
  enum class Environment { Staging = 0, Production = 1, Development = 2 };
  enum class AppType { Main = 0, Secondary = 1 };

  static constexpr const char* assetsPath = "Zarvix/ZarvixSetting";

  // {0} is the environment's host and {1} the app id.
  static constexpr const char* stagingBaseUrl = "{0}/v2/play/{1}/";
  static constexpr const char* productionBaseUrl = "{0}/v2/play/{1}/";
  static constexpr const char* developmentBaseUrl = "{0}/v2/play/{1}/";

  bool EnableZarvoLog = true;
  // Each with its scheme.
  std::string stagingHost;
  std::string productionHost;
  std::string developmentHost;
  std::string timeServiceHost;
  std::string appIdProduction;
  std::string secretKeyProduction;
  std::string secondAppIdProduction;
  std::string secondSecretKeyProduction;
  // Development uses these as well.
  std::string appIdStaging;
  std::string secretKeyStaging;
  std::string secondAppIdStaging;
  std::string secondSecretKeyStaging;
  std::string gameFilesRoot;
  std::string encryptionKey;
  // The key of scrambled content files.
  std::string contentSecretKey;

  Environment environment = Environment::Staging;
  AppType appType = AppType::Main;
  // Forbids the master configuration to move this build.
  bool ignoreBuildSpaceModification = false;
  bool IsFreshlaunch = false;
  bool isDebugBuild = false;
  bool dummyDisableInternetStat = false;

  int TimeOut = 10;
  int RetryCount = 3;
  float RetryDelay = 0;
  // The share of TimeOut within which an answer counts as fast.
  float ApiTimeThreshHold = 0.15f;
  int MaxConcurrentApiCount = 30;
  int ConcurrentApiCount = 2;

  std::string PingIpAddress;
  float PingInterval = 10;
  float PingLatency = 8;

  // Every run starts in Development with the main app, whatever the asset holds.
  static ZarvixSetting& Instance();
  // Ends in "/".
  static std::string ServiceUrl();
  static const std::string& AppId();
  static const std::string& SecretKey();
  static const std::string& EncryptionKey() { return Instance().encryptionKey; }
  static const std::string& GameFilesRoot() { return Instance().gameFilesRoot; }
  static bool IsDebugBuild() { return Instance().isDebugBuild; }

  // True when the environment or the app type changed.
  static bool ModifyBuildSpaceConfig(const std::string& buildSpace, const std::string& appType,
                                     const std::string& gameFilesRoot, bool isDebugBuild);
};

// A developer's choice of backend, which holds over the master configuration's.
namespace ServerEnvironmentCheat {
void SetCheatEnvironment(ZarvixSetting::Environment environment, ZarvixSetting::AppType appType);
bool IsCheatEnavironmentEnabled();
int GetCheatHost();
int GetCheatAppType();
}  // namespace ServerEnvironmentCheat

namespace ZarvoUtill {
std::string PersistentDataPath();
}
}  // namespace Zarvix
