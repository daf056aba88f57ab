#pragma once

#include "board/boosters/booster_events.h"

class BoosterBase;
class BoosterInventory;
class GameplayGrid;
class Image;
class RuntimeMatchData;

// Makes each side's booster for the match, charges it and fires it when asked to.
class BoosterManager_TD : public Component {
 public:
  BoosterInventory* boosterInventory = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<Image> opponentBoosterIcon;
  Ref<Image> playerBoosterIcon;

  Ref<BoosterBase> playerCurrentBooster;
  Ref<BoosterBase> opponentCurrentBooster;
  Callback<> OnInit;

  void Init(Ref<GameplayGrid> grid);
  // Ends whichever boosters are running, so that every cell is with its owner.
  void DeactivateBoosters();
  void ChargePlayerBooster();
  void ChargeOpponentBooster();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<BoosterBase> Create(BoosterItemData* item, Ref<GameplayGrid> grid, Ref<Image> icon);
  void OnBoosterButtonPressed(const ActivateBooster_Event& event);
  void OnClosePanelPressed(const DeactivateBooster_Event&) { DeactivateBoosters(); }
  void OnScoreChanged();
  void PrintSelectedBooster();
};
