#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"

class CampaignBoss;
class Enemy;
class Tower;
class TowerPod;
class VFX;

// The steps that boss abilities share in choosing their victims.
namespace BossTargets {
using Pods = std::vector<Ref<TowerPod>>;
using Dragons = std::vector<Ref<Tower>>;

// The pods that hold a dragon on the side that the carrier attacks, in pod order.
Pods OccupiedPods(Ref<Enemy> carrier);
Pods OccupiedPods(Ref<CampaignBoss> carrier);

// All three need a list that is not empty.
template <class T>
T Draw(const std::vector<T>& list) {
  return list.at(Random::Range(0, Count(list)));
}

template <class T>
T DrawAndRemove(std::vector<T>& list) {
  const int index = Random::Range(0, Count(list));
  T drawn = list.at(index);
  list.erase(list.begin() + index);
  return drawn;
}

// Draws again while `avoid` holds, but not for ever: the last draw stands regardless.
template <class T, class Predicate>
T DrawAvoiding(const std::vector<T>& list, Predicate avoid, int maxRedraws = 11) {
  T drawn = Draw(list);
  for (int redraws = 0; redraws < maxRedraws && avoid(drawn); ++redraws) drawn = Draw(list);
  return drawn;
}

// Draws a pod whose dragon is not among the affected if it can, and adds that dragon to them.
Ref<TowerPod> DrawUnaffected(const Pods& pods, Dragons& affected);
// The warning on a drawn dragon or pod. A throw that is given it hides it on impact.
Ref<VFX> Mark(Ref<SceneObject> target);
}  // namespace BossTargets
