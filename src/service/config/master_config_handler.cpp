#include "service/config/master_config_handler.h"

#include "service/kit.h"

namespace Zarvix {
namespace {
// Two to four numbers. As lists they compare as versions do, with 1.2 below 1.2.0.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& piece : Text::Split(text, '.')) numbers.push_back(Text::ParseInt(piece).value_or(-1));
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
  return numbers;
}

UpdateStatus UpdateStatusFor(const MasterConfig::FuConfig& update) {
  const DeviceFacts& device = Device::Facts();
  DebugLog(fmt::format("AppVersion : {} | LastForceUpdateVersion : {} | LatestVersion : {}", device.version,
                       update.last_fu_version, update.current_version));
  const auto own = ParseVersion(device.version);
  const auto lastForced = ParseVersion(update.last_fu_version);
  const auto newest = ParseVersion(update.current_version);
  if (!own || !lastForced || !newest || *newest <= *own) return UpdateStatus::NoUpdate;
  if (Contains(update.device_ids, device.uniqueId)) return UpdateStatus::SoftUpdate;
  return update.is_force_update || *lastForced > *own ? UpdateStatus::ForceUpdate : UpdateStatus::SoftUpdate;
}
}  // namespace

void MasterConfigHandler::CheckForceUpdateAndMaintenence(const MasterConfig::Data& aData) {
  const DeviceFacts& device = Device::Facts();
  DebugLog(">>> RuntimePlatform : " + device.platform + " <<<");
  DebugLog("<b>Device Id : " + device.uniqueId + "</b>");
  const MasterConfig::PlatformConfig& block =
      device.platform == "IPhonePlayer" ? aData.ios_config : aData.android_config;

  const UpdateStatus update = UpdateStatusFor(block.fu_config);
  isForceUpdateEnabled = update != UpdateStatus::NoUpdate;
  isUpdateSkippable = update == UpdateStatus::SoftUpdate;
  forceUpdateInfo = block.fu_config.force_update_text;
  skipUpdateInfo = block.fu_config.skip_update_text;

  isSystemMaintenanceEnabled = block.sum_config.is_sum;
  systemMaintenanceInfo = block.sum_config.sum_text;
  ignoreDeviceForSystemMaintenance = Contains(block.sum_config.device_ids, device.uniqueId);
}

SystemMaintenanceStatus MasterConfigHandler::GetSystemMaintenanceStatus() const {
  return isSystemMaintenanceEnabled && !ignoreDeviceForSystemMaintenance ? SystemMaintenanceStatus::UnderMaintenance
                                                                         : SystemMaintenanceStatus::NotUnderMaintenance;
}
}  // namespace Zarvix
