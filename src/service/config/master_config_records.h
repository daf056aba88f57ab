#pragma once

#include <vector>

#include "engine/assets/value.h"
#include "service/requests/response.h"

// The master configuration as the backend serves it. Member names are its JSON keys, and any may be absent.
namespace Zarvix::MasterConfig {
struct FuConfig {
  std::string current_version;
  std::string last_fu_version;
  bool is_force_update = false;
  std::string skip_update_text;
  std::string force_update_text;
  // Exempt from forced updates.
  std::vector<std::string> device_ids;
};

struct SumConfig {
  bool is_sum = false;
  std::string sum_text;
  // Exempt from maintenance.
  std::vector<std::string> device_ids;
};

struct PlatformConfig {
  FuConfig fu_config;
  SumConfig sum_config;
};

// Where certain devices are sent.
struct Detail {
  std::string PointToSpace;
  std::string AppType;
  bool IsDebugBuild = false;
  std::string GameFilesRoot;
  std::vector<std::string> DeviceIds;
};

// Where a build is sent when nothing more particular applies.
struct BuildSpaceDefaults {
  std::string DefaultGameFilesRoot;
  std::string DefaultBuildSpace;
  std::string DefaultAppType;
  bool IsDebugBuild = false;
};

struct GameVersion : BuildSpaceDefaults {
  std::string Version;
  std::vector<Detail> Details;
  std::string GameStatus;
  std::vector<std::string> DeviceList;
};

struct BuildSpaceModifier : BuildSpaceDefaults {
  std::string VersionFileNameWithExtention;
  std::vector<GameVersion> GameVersions;
};

struct ServerEnvironment {
  BuildSpaceModifier build_space_modifier;
};

struct AdsConfig {
  int launchDelay = 0;
  int delayBetweenTwoAds = 0;
  int delayAfterRewarded = 0;
  bool isPayingUser = false;
  bool isActive = false;
};

struct KitData {
  MasterConfig::AdsConfig AdsConfig;
};

struct ConfigData {
  KitData data;
};

struct Data {
  PlatformConfig android_config;
  PlatformConfig ios_config;
  std::optional<ServerEnvironment> server_environment;
  std::optional<ConfigData> zarvix_data;
  Value game_data;
};

struct MasterConfigResponseData : BaseResponseData {
  std::optional<Data> data;
};

struct BuildVersion {
  std::string version;
  int assetsVersionCode = 0;
  std::string address;
  std::string deviceSpecificAddress;
  std::vector<std::string> devices;
};

struct AssetBundle {
  std::string defaultAddress;
  std::vector<BuildVersion> buildVersions;
};
}  // namespace Zarvix::MasterConfig

namespace Zarvix {
struct ForceUpdateData {
  bool isForceUpdateEnabled = false;
  bool isSkippable = false;
  std::string forceUpdateText;
  std::string skipUpdateText;
};

struct SystemMaintenanceData {
  bool isMaintenanceEnabled = false;
  std::string maintenanceText;
};

// What the configuration means for this build on this device.
struct MasterConfigData : BaseResponseData {
  std::optional<ForceUpdateData> forceUpdateData;
  std::optional<SystemMaintenanceData> systemMaintenanceData;
};
}  // namespace Zarvix
