#pragma once

#include <vector>

#include "engine/scene/component.h"

class Campaign_Node;
class ProfileData;

// Reveals the regions of a map, in order, as the nodes that open them are completed.
class CampaignProgressLoading : public Component {
 public:
  // One of each for every region.
  std::vector<Ref<SceneObject>> regionLocks;
  std::vector<Ref<SceneObject>> regionChapterContainer;
  std::vector<Campaign_Node*> nodes;
  // A region also takes a best trophy count.
  bool useTrophies = false;
  std::vector<int> trophyTresholds;
  ProfileData* profile = nullptr;

  void OnEnable() override;

 private:
  bool IsOpen(int region) const;
};

// A part of a map with a locked and an open look.
class CampaignRegion : public Component {
 public:
  std::vector<Ref<SceneObject>> objectsToDisable;
  std::vector<Ref<SceneObject>> objectsToEnable;

  void Unlock();
};
