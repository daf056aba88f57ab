#pragma once

#include <string>

#include "campaign/chests/chest_inventory.h"
#include "engine/scene/scene_object.h"

struct Milestone;
struct Reward;
class TrophyPregressionSystem;

// One rung of the ladder screen: an arena or a milestone.
class IProgressItem : public Component {
 public:
  virtual std::string GetName() const = 0;
  int GetTrophies() const;
  float GetYPos() const { return object->anchoredPosition.y; }
  virtual bool IsArena() const = 0;
  virtual void SetItem(Milestone* item, Ref<TrophyPregressionSystem> owner, int itemIndex) = 0;
  virtual Milestone* GetItem() const = 0;
  // Shows the item as reached.
  virtual void Unlock() = 0;
  virtual void ShowClaimButton() = 0;
  // False for a rung that only leads elsewhere, and so stays unclaimed for ever.
  virtual bool CanBeClaimed() const { return true; }

 protected:
  bool IsWaitingForClaim() const;
  // Gems and materials, which arenas and milestones pay alike. Other rewards are left alone.
  void GrantStock(const Reward& reward) const;
  // One after the other. Start it on the ladder: a rung is switched off when it scrolls out of sight.
  Routine ShowChests(std::vector<RolledChest> chests);

  Ref<TrophyPregressionSystem> trophyPregression;

 private:
  void OpeningChest() { openingInProgress = false; }

  bool openingInProgress = false;
};
