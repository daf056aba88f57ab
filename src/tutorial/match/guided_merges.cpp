// The second stage's guided merges: the hand shows which two dragons to join, and the scene chooses
// what they become.

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "engine/engine.h"
#include "tutorial/match/match_step.h"

class Tutorial_Step09_0MergeShapes : public MatchStep {
 public:
  Tutorial_Step09_0MergeShapes()
      : MatchStep(
            "Combine 2 identical dragons to get an improved version. Dragons start with Merge Level 1 and can go upto "
            "Merge Level 5.") {}

 private:
  void Begin() override {
    ShowPicture(kMergePicture, [this] {
      Complete();
      HandOver([this] { HideMessage(); });
    });
  }
};
REGISTER(Tutorial_Step09_0MergeShapes, MatchStep) {}

// A step that shows two merges, whose results the scene chooses. They stay forced afterwards.
class GuidedMergeStep : public MatchStep {
 public:
  // Places in the deck.
  int resultTowerIndex1 = 0;
  int resultTowerIndex2 = 0;

 protected:
  using MatchStep::MatchStep;

  static void ForceResult(int deckIndex) {
    const Ref<TowerMerge> towerMerge = Player().towerMerge;
    towerMerge->forceResultTower = true;
    towerMerge->forcedTowerIndex = deckIndex;
  }
};
REGISTER(GuidedMergeStep, MatchStep) { FIELDS(resultTowerIndex1, resultTowerIndex2); }

// Merges the two pairs that stand on the board. It ends early when a pair is missing.
class Tutorial_Step09Merge : public GuidedMergeStep {
 public:
  Tutorial_Step09Merge() : GuidedMergeStep("Merge two dragons of the same shape and appearance!") {}

  Ref<SceneObject> overlay;
  // One for each dragon of a pair.
  std::vector<Ref<SceneObject>> masks;

 private:
  void Begin() override {
    Match().CanInteractWithUnits = Match().CanMergeUnits = true;
    ShowNextPair(resultTowerIndex1, &Tutorial_Step09Merge::Step2);
  }

  // The player may have merged the other pair first; its towers still stand at this moment.
  void Step2(Ref<Tower> dragged, Ref<Tower> target) {
    towersUsed = {dragged, target};
    Message = "Good job, now merge the other two!";
    ShowNextPair(resultTowerIndex2, &Tutorial_Step09Merge::Step3);
  }

  void Step3() {
    Player().OnTowersMergedCallback.Clear();
    overlay->SetActive(false);
    Finish();
  }

  template <class Handler>
  void ShowNextPair(int result, Handler onMerge) {
    ForceResult(result);
    const std::vector<Ref<TowerPod>> pods = GetPods();
    if (pods.empty()) return Step3();
    Player().OnTowersMergedCallback.Clear();
    Player().OnTowersMergedCallback.Add(this, onMerge);
    for (int i = 0; i < Count(pods); ++i) Frame(masks.at(i), pods[i]->object);
    overlay->SetActive(true);
    ShowMessage();
    ShowDrag(pods[0]->object, pods[1]->object);
  }

  // The first tower that has not been used, and the next of its kind.
  std::vector<Ref<TowerPod>> GetPods() const {
    Ref<Tower> first;
    for (const Ref<Tower>& tower : Player().Towers()) {
      if (Contains(towersUsed, tower)) continue;
      if (!first) {
        first = tower;
      } else if (tower->unitData == first->unitData) {
        return {first->currentPod, tower->currentPod};
      }
    }
    return {};
  }

  std::vector<Ref<Tower>> towersUsed;
};
REGISTER(Tutorial_Step09Merge, GuidedMergeStep) { FIELDS(overlay, masks); }

class Tutorial_Step10MergeResult : public MatchStep {
 public:
  Tutorial_Step10MergeResult() : MatchStep("Merge results will be random but will always be a more powerful dragon") {}

  Ref<SceneObject> overlay;

 private:
  void Begin() override {
    Match().canInteract = false;
    const std::vector<Ref<Tower>> towers = Player().Towers();
    if (!towers.empty()) Frame(mask, towers.front()->currentPod->object);
    overlay->SetActive(true);
    ShowMessage([this] {
      overlay->SetActive(false);
      mask->SetActive(false);
      Finish([] { Match().canInteract = true; });
    });
  }
};
REGISTER(Tutorial_Step10MergeResult, MatchStep) { FIELDS(overlay); }

// Four guided summons, with which it counts as completed, and then two merges.
class Tutorial_Step13_1Summon : public GuidedMergeStep {
 public:
  Tutorial_Step13_1Summon() : GuidedMergeStep("Now summon more dragons and try merging them.") {}

 private:
  static constexpr int kManaGift = 1000;
  static constexpr int kMerges = 2;
  // A merge is announced before its pods are cleared.
  static constexpr float kPodsSettle = 0.1f;

  void Begin() override {
    Match().CanMergeUnits = false;
    Player().OnTowersMergedCallback.Add(this, &Tutorial_Step13_1Summon::OnMerge);
    Player().resourcesManager->AddResources(kManaGift);
    ForceResult(resultTowerIndex1);
    ShowMessage();
    GuideSummons({CellOfLowerHalf(5), CellOfLowerHalf(2), CellOfLowerHalf(7), CellOfLowerHalf(6)}, [this] {
      Match().CanMergeUnits = true;
      Complete();
      ShowPair();
      StartRoutine(AwaitMerges());
    });
  }

  void OnMerge() {
    HidePointer();
    ++mergeNumber;
    StartRoutine(GetNextPair());
  }

  Routine GetNextPair() {
    if (mergeNumber >= kMerges) co_return;
    co_await Seconds(kPodsSettle);
    ForceResult(resultTowerIndex2);
    ShowPair();
  }

  // With no pair left to show, the lesson ends early.
  void ShowPair() {
    const std::vector<Ref<TowerPod>> currentPair = FindPairs();
    if (currentPair.empty()) {
      pairsLeft = false;
      return;
    }
    ShowDrag(currentPair[0]->object, currentPair[1]->object);
  }

  Routine AwaitMerges() {
    co_await Until([this] { return mergeNumber >= kMerges || !pairsLeft; });
    Match().CanMergeUnits = false;
    HideMessage();
    HidePointer();
    Player().OnTowersMergedCallback.RemoveAll(this);
    HandOver();
  }

  // The first two like dragons that have never been merged, if there are any.
  static std::vector<Ref<TowerPod>> FindPairs() {
    const std::vector<Ref<TowerPod>>& pods = Player().towerPods;
    for (int i = 0; i < Count(pods); ++i) {
      for (int j = Count(pods) - 1; j > i; --j) {
        if (TowerMerge::CanMerge(pods[i], pods[j]) && pods[i]->tower->mergeLevel == 0) return {pods[i], pods[j]};
      }
    }
    return {};
  }

  int mergeNumber = 0;
  bool pairsLeft = true;
};
REGISTER(Tutorial_Step13_1Summon, GuidedMergeStep) {}
