/*
 * Plays the countdown over a taken cell by sliding and widening a mask, then hides it and reports
 * through OnComplete.
 */
#include "battle/boosters/mask_cell.h"

#include "board/grid/grid_cell.h"
#include "engine/engine.h"

REGISTER(MaskCell) { FIELDS(cell, maskParent, playerBackground, playerGlow, opponentBackground, mask); }

void MaskCell::OnStart() { maskParent->object->SetActive(false); }

void MaskCell::StartAnim(float duration) {
  maskParent->object->SetActive(true);
  // The cell has changed hands before this is called, so a cell that now counts as the player's
  // gets the opponent's background, that of its true owner.
  maskParent->sprite = cell->IsPlayerCell() ? opponentBackground : playerBackground;
  if (cell->IsPlayerCell()) playerGlow->SetActive(true);

  if (!moveTween.IsAlive()) {
    moveTween = Tweens::LocalMove(mask, {}, duration).SetEase(Ease::Linear).Keep();
    moveTween.OnComplete([this] { CompleteAnim(); });
    scaleTween = Tweens::Scale(mask, mask->scale.x, duration).SetEase(Ease::Linear).Keep();
  }
  moveTween.Restart();
  scaleTween.Restart();
}

void MaskCell::StopAnim() { playerGlow->SetActive(false); }

void MaskCell::CompleteAnim() {
  maskParent->object->SetActive(false);
  playerGlow->SetActive(false);
  OnComplete();
}
