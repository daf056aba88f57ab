/*
 * Registers the master configuration's records and their fields, so that the backend's JSON can be
 * read into them. The names in FIELDS are the JSON keys, so a member renamed or added in the
 * header has to be changed here too.
 */
#include "service/config/master_config_records.h"

#include "engine/engine.h"

using namespace Zarvix::MasterConfig;

REGISTER(FuConfig) {
  FIELDS(current_version, last_fu_version, is_force_update, skip_update_text, force_update_text, device_ids);
}
REGISTER(SumConfig) { FIELDS(is_sum, sum_text, device_ids); }
REGISTER(PlatformConfig) { FIELDS(fu_config, sum_config); }
REGISTER(Detail) { FIELDS(PointToSpace, AppType, IsDebugBuild, GameFilesRoot, DeviceIds); }
REGISTER(BuildSpaceDefaults) { FIELDS(DefaultGameFilesRoot, DefaultBuildSpace, DefaultAppType, IsDebugBuild); }
REGISTER(GameVersion, BuildSpaceDefaults) { FIELDS(Version, Details, GameStatus, DeviceList); }
REGISTER(BuildSpaceModifier, BuildSpaceDefaults) { FIELDS(VersionFileNameWithExtention, GameVersions); }
REGISTER(ServerEnvironment) { FIELDS(build_space_modifier); }
REGISTER(AdsConfig) { FIELDS(launchDelay, delayBetweenTwoAds, delayAfterRewarded, isPayingUser, isActive); }
REGISTER(KitData) { FIELDS(AdsConfig); }
REGISTER(ConfigData) { FIELDS(data); }
// The block for the game stays a raw Value, because the kit does not read its members and GameData
// passes it on as JSON.
REGISTER(Data) { FIELDS(android_config, ios_config, server_environment, zarvix_data, game_data); }
REGISTER(MasterConfigResponseData, Zarvix::BaseResponseData) { FIELDS(data); }
