#pragma once

#include <string>

#include "engine/scene/scene_object.h"

struct Milestone;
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
};
