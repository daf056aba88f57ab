#pragma once

#include "engine/assets/asset.h"

namespace Zarvix {
// The moments of the game by which a set of content files must have arrived.
enum class FileDownloadCheckPoint {
  eBeforeLaunchCheckPoint = 0,
  eGameLaunchCheckPoint = 1,
  eEventModeCheckPoint = 2,
  eLegendaryModeCheckPoint = 3,
  eBallPhysicsCheckPoint = 4,
  ePvpModeCheckpoint = 5,
  eLobbyModeCheckpoint = 6,
  eSeasonCheckPoint = 7,
};
inline constexpr int kCheckPointCount = 8;

// One checkpoint's files.
struct InventoryItem {
  std::string name;
  std::vector<std::string> CheckpointFiles;
};

struct InventoryItemData {
  std::string name;
};

// Which content file belongs to which checkpoint.
class InventoryItemList : public Asset {
 public:
  static constexpr const char* InventoryItemListAssetName = "GameBalancingSettings";

  std::vector<InventoryItem> CheckPointsList;

  // An empty table when content has none.
  static InventoryItemList& Instance();
};
}  // namespace Zarvix
