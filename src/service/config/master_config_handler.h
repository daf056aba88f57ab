#pragma once

#include "service/config/master_config_records.h"

namespace Zarvix {
enum class UpdateStatus { NoUpdate = 0, SoftUpdate = 1, ForceUpdate = 2 };
enum class SystemMaintenanceStatus { NotUnderMaintenance = 0, UnderMaintenance = 1 };

// Decides from the master configuration whether this build must be updated, and whether the game is
// closed for maintenance.
class MasterConfigHandler {
 public:
  bool isForceUpdateEnabled = false;
  bool isUpdateSkippable = false;
  // True even for a device that is exempt.
  bool isSystemMaintenanceEnabled = false;
  std::string forceUpdateInfo;
  std::string skipUpdateInfo;
  std::string systemMaintenanceInfo;

  void CheckForceUpdateAndMaintenence(const MasterConfig::Data& aData);
  SystemMaintenanceStatus GetSystemMaintenanceStatus() const;

 private:
  UpdateStatus GetUpdateStatus();

  // The newest version, and the last one that forced its update.
  std::string currentVersion;
  std::string lastForceUpdateVersion;
  std::vector<std::string> ignoreFUDeviceList;
  std::vector<std::string> ignoreSUMDeviceList;
  bool ignoreDeviceForForceUpdate = false;
  bool ignoreDeviceForSystemMaintenance = false;
  // This build is older than the last one that forced its update.
  bool isForceUpdateForOldUser = false;
};
}  // namespace Zarvix
