#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Animator;
class Camera;
class Image;
class PlayerManager;
class Tower;
class TowerPod;

// Moves a side's towers about: merging, the bin, and swapping onto attack pods. The player drives it
// with the pointer; the bots call the same operations.
class TowerMerge : public Component {
 public:
  Ref<PlayerManager> playerManager;
  // The bin's.
  Ref<Animator> anim;
  Ref<SceneObject> binPosition;
  Ref<SceneObject> swappingCooldownIcon;
  Ref<Image> swappingCooldownFill;
  // How near the pointer must be to a pod, and to the bin.
  float selectDistance = 0.3f;
  float removeDistance = 0.75f;
  // Off while the player picks targets for an active ability.
  bool canDrag = true;

  std::vector<Ref<TowerPod>> playerPods;
  // Those that were attack pods at Init.
  std::vector<Ref<TowerPod>> attackPods;
  // The pod whose tower is being dragged.
  Ref<TowerPod> inHandTower;
  int inHandTowerIndex = 0;
  bool dragging = false;
  // The pointer in the world. Presses are recorded only while the match lets the player touch dragons.
  Ref<Camera> mainCam;
  Vec2 mousePos;
  bool mouseDown = false;
  Vec2 startMousePos;
  // The pod whose tower waits for an attack pod.
  Ref<TowerPod> selectedPod;
  bool swappingEnabled = false;
  float swappingCooldown = 0;
  // The tutorial chooses the deck dragon that merges give.
  bool forceResultTower = false;
  int forcedTowerIndex = 0;

  Callback<Ref<Tower>> OnClicked;
  Callback<Ref<Tower>> OnDrag;
  Callback<Ref<Tower>> OnDrop;

  void Init();
  void OnUpdate() override;
  void OnDisable() override;

  // Picks up the tower under the pointer.
  void DragTower();
  void DragTower(Ref<TowerPod> pod);
  void DropTower();
  void BeginDrag(Ref<TowerPod> pod);
  void EndDrag() { DropTower(); }

  // Whether dropping the first pod's tower on the second's would merge them.
  static bool CanMerge(Ref<TowerPod> dragged, Ref<TowerPod> target);
  Ref<Tower> Merge(Ref<TowerPod> oldPod, int currentPodIndex);
  void RemoveUnit(Ref<TowerPod> pod);
  // The bin swallows.
  void PlayDiscard();
  void PlaySoundDelay();

  void CheckSwapping();
  void EnableSwapping(Ref<TowerPod> pod);
  void SwapPosition(Ref<TowerPod> pod);
  void DisableSwapping();

 private:
  std::vector<Ref<TowerPod>> UnderPointer(const std::vector<Ref<TowerPod>>& pods) const;
  void OnDragStarted(Ref<Tower> tower);
  void OnDragEnded(Ref<Tower> tower);
  void DropOnPods(Ref<TowerPod> dragged);
  bool DropSpecial(Ref<TowerPod> dragged, Ref<TowerPod> target);
  void SwapSpecial(Ref<TowerPod> dragged, Ref<TowerPod> target);
  void CopyOnto(int mimicPodIndex, Ref<Tower> model);
  void RefundMana();
  static void ExchangeTowers(Ref<TowerPod> from, Ref<TowerPod> to);

  // It may die or be moved while it is held.
  Ref<Tower> heldTower;
  bool initialized = false;
};
