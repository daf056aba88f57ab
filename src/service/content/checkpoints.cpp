#include "service/content/checkpoints.h"

#include "engine/engine.h"

REGISTER_ENUM(Zarvix::FileDownloadCheckPoint, eBeforeLaunchCheckPoint, eGameLaunchCheckPoint, eEventModeCheckPoint,
              eLegendaryModeCheckPoint, eBallPhysicsCheckPoint, ePvpModeCheckpoint, eLobbyModeCheckpoint,
              eSeasonCheckPoint);
REGISTER(Zarvix::InventoryItem) { FIELDS(name, CheckpointFiles); }
REGISTER(Zarvix::InventoryItemList) { FIELDS(CheckPointsList); }

Zarvix::InventoryItemList& Zarvix::InventoryItemList::Instance() {
  static InventoryItemList empty;
  InventoryItemList* loaded = Assets::Find<InventoryItemList>(InventoryItemListAssetName);
  return loaded ? *loaded : empty;
}
