/*
 * Turns the master configuration into an update decision and a maintenance decision for this
 * device. CheckForceUpdateAndMaintenence copies the platform's block into the fields and looks the
 * device up in both exemption lists, and only then calls GetUpdateStatus, which reads those
 * fields. GetSystemMaintenanceStatus uses what the check has stored, so before the check it
 * reports no maintenance.
 */
#include "service/config/master_config_handler.h"

#include "service/kit.h"

namespace Zarvix {
namespace {
// Two to four numbers. As lists they compare as versions do, with 1.2 below 1.2.0.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& piece : Text::Split(text, '.')) numbers.push_back(Text::ParseInt(piece).value_or(-1));
  // A piece that is no number has become -1 and is refused here, as in "1.x"; "1" and "1.2.3.4.5"
  // fail by their length. The size is tested first because min needs a list that is not empty.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
  return numbers;
}
}  // namespace

void MasterConfigHandler::CheckForceUpdateAndMaintenence(const MasterConfig::Data& aData) {
  const DeviceFacts& device = Device::Facts();
  DebugLog(">>> RuntimePlatform : " + device.platform + " <<<");
  // Every platform other than IPhonePlayer takes the Android block.
  const MasterConfig::PlatformConfig& block =
      device.platform == "IPhonePlayer" ? aData.ios_config : aData.android_config;
  currentVersion = block.fu_config.current_version;
  lastForceUpdateVersion = block.fu_config.last_fu_version;
  // As configured, until the versions have been compared.
  isForceUpdateEnabled = block.fu_config.is_force_update;
  forceUpdateInfo = block.fu_config.force_update_text;
  skipUpdateInfo = block.fu_config.skip_update_text;
  ignoreFUDeviceList = block.fu_config.device_ids;
  isSystemMaintenanceEnabled = block.sum_config.is_sum;
  systemMaintenanceInfo = block.sum_config.sum_text;
  ignoreSUMDeviceList = block.sum_config.device_ids;

  DebugLog("<b>Device Id : " + device.uniqueId + "</b>");
  ignoreDeviceForForceUpdate = Contains(ignoreFUDeviceList, device.uniqueId);
  ignoreDeviceForSystemMaintenance = Contains(ignoreSUMDeviceList, device.uniqueId);

  const UpdateStatus update = GetUpdateStatus();
  // The flag changes its meaning here. GetUpdateStatus has read it as the configured switch, and
  // from now on it says that some update is due, even one that can be skipped.
  isForceUpdateEnabled = update != UpdateStatus::NoUpdate;
  isUpdateSkippable = update == UpdateStatus::SoftUpdate;
}

// Versions that do not read as versions call for no update.
UpdateStatus MasterConfigHandler::GetUpdateStatus() {
  const std::string& version = Device::Facts().version;
  DebugLog(fmt::format("AppVersion : {} | LastForceUpdateVersion : {} | LatestVersion : {}", version,
                       lastForceUpdateVersion, currentVersion));
  const auto own = ParseVersion(version);
  const auto lastForced = ParseVersion(lastForceUpdateVersion);
  const auto newest = ParseVersion(currentVersion);
  if (!own || !lastForced || !newest) return UpdateStatus::NoUpdate;
  // With the switch off, a last forced version of 1.5.0 and a newest of 1.6.0, a build at 1.4.0 is
  // forced to update, while one at 1.5.0 gets a soft update.
  isForceUpdateForOldUser = *lastForced > *own;
  if (*newest <= *own) return UpdateStatus::NoUpdate;
  // An exempt device still hears of the newer version, but may skip it.
  if (ignoreDeviceForForceUpdate) return UpdateStatus::SoftUpdate;
  return isForceUpdateEnabled || isForceUpdateForOldUser ? UpdateStatus::ForceUpdate : UpdateStatus::SoftUpdate;
}

SystemMaintenanceStatus MasterConfigHandler::GetSystemMaintenanceStatus() const {
  return isSystemMaintenanceEnabled && !ignoreDeviceForSystemMaintenance ? SystemMaintenanceStatus::UnderMaintenance
                                                                         : SystemMaintenanceStatus::NotUnderMaintenance;
}
}  // namespace Zarvix
