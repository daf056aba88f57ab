#pragma once

#include <vector>

#include "board/boosters/booster_base.h"
#include "board/grid/grid_events.h"

class BaseMatchManager;
class PlayerManager;

// The battle's booster: it takes some of the other side's cells for a few seconds. Each taken cell
// is good for one free summon of the dragon it shows, and then goes back.
class ProtoBooster : public BoosterBase {
 public:
  float duration = 3;
  int noOfCells = 2;
  // Stands for having no booster at all.
  bool isNullBooster = false;

  // The cells it holds now. Its side keeps a copy.
  std::vector<Ref<GridCell>> changedCells;
  // The cells it may take.
  std::vector<Ref<GridCell>> opponentCells;
  bool isPlayerBooster = false;

  void GetCells();
  std::vector<Ref<GridCell>> GetOpponentCells() const;

  void ActivatedBooster(const Arguments& param) override;
  void DeactivateBooster() override;

  void OnEnable() override;
  void OnStart() override;

 private:
  Ref<PlayerManager> Side() const;
  void HideDisplay() const;
  void TakeCells();
  void GiveBack(Ref<GridCell> cell);
  void ChangeBack(Ref<GridCell> cell);
  void OnPlayerTap(const ClickedCell_Event& event) { ChangeBack(event.cell); }
  void OnBotTap(const AI_ClickedCell_Event& event) { ChangeBack(event.Cell()); }
  Routine RunOut();

  Ref<BaseMatchManager> matchManager;
};
