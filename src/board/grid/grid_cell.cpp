/*
 * Keeps a cell's sprites in step with its owner, item and premium flag, and plays its turning
 * animation. The owner and item setters tell listeners first, then store the value and redraw. A
 * click changes nothing here; it only raises an event.
 */
#include "board/grid/grid_cell.h"

#include "board/grid/grid_events.h"
#include "board/grid/ingredient_data.h"
#include "core/events/event_manager.h"
#include "engine/engine.h"

REGISTER(GridCellBackground) { FIELDS(normalBackground, premiumBackground); }
REGISTER(GridCell) {
  FIELDS(rotationTween, ingredientTween, playerSprite, opponentSprite, background, icon, highlightColor);
  METHODS(OnClick);
}
REGISTER(GridCellTD, GridCell) {}

void GridCell::Init(int x, int y, bool playerCell) {
  pos = {x, y};
  havePremiumIngredient = false;
  // A new cell starts as the opponent's, so OnOwnerChanged fires here only when it goes to the
  // player.
  SetIsPlayerCell(playerCell);
}

void GridCell::SetIsPlayerCell(bool playerCell) {
  if (playerCell != isPlayerCell) OnOwnerChanged(this);
  isPlayerCell = playerCell;
  background->sprite = OwnerSprites().normalBackground;
}

void GridCell::SetIngredient(IngredientData* item) {
  // Fires even when the item is the same. A null item leaves the icon without a sprite.
  OnIngredientChanged(ingredient, item, isPlayerCell);
  ingredient = item;
  icon->sprite = item ? item->gridIcon : nullptr;
  GetIconObject()->SetActive(true);
}

Ref<SceneObject> GridCell::GetIconObject() const { return icon->object; }

void GridCell::SetHavePremiumIngredient(bool premium) {
  if (premium == havePremiumIngredient) return;
  havePremiumIngredient = premium;
  background->sprite = premium ? OwnerSprites().premiumBackground : OwnerSprites().normalBackground;
  if (ingredient) icon->sprite = premium ? ingredient->gridPremiumIcon : ingredient->gridIcon;
}

Routine GridCell::RotateAnimation(Action callback) {
  isAnimating = true;
  GetIconObject()->SetActive(false);
  rotationTween->Restart();
  // With a duration of 0.4 seconds, the icon is hidden and the cell counts as busy for the first
  // 0.2.
  co_await Seconds(rotationTween->duration / 2);

  GetIconObject()->SetActive(true);
  isAnimating = false;
  // Runs last, so the callback finds the icon shown and the cell no longer busy.
  if (callback) callback();
}

void GridCell::IngredientIdleAnimation(bool shouldPlay) {
  if (shouldPlay) return ingredientTween->Restart();
  ingredientTween->Rewind();
}

void GridCell::Highlight() { background->color = highlightColor; }

void GridCell::Unhighlight() { background->color = kWhite; }

void GridCell::OnClick() { EventManager::Raise(ClickedCell_Event(this, havePremiumIngredient, true)); }
