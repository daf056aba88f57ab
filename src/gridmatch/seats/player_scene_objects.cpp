/*
 * Shows or hides a seat's kitchen as its player becomes active or inactive, and removes surplus
 * customers when the difficulty settings change. Player must be filled in before Init, which
 * subscribes to it and then calls Move once to match its present state. Later turns reach Move
 * through that subscription.
 */
#include "gridmatch/seats/player_scene_objects.h"

#include "board/grid/gameplay_grid.h"
#include "core/util/world_space_layouts.h"
#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"
#include "gridmatch/match/difficulty.h"
#include "gridmatch/seats/player.h"

REGISTER(PlayerMovement) {}
REGISTER(PlayerSlideMovement, PlayerMovement) { FIELDS(animationDuration, hidePosition, showPosition); }
REGISTER(PlayerStaticMovement, PlayerMovement) {}
REGISTER(PlayerSceneObjects) {
  FIELDS(consumers, assemblyPoints, ingredientPreparators, recipePreparators, Player, Grid, consumersLayout,
         difficultyManager);
}

void PlayerSceneObjects::OnEnable() {
  difficultyManager->OnSettingsChanged.Add(this, &PlayerSceneObjects::TrimConsumers);
}

void PlayerSceneObjects::OnDisable() {
  difficultyManager->OnSettingsChanged.Remove(this, &PlayerSceneObjects::TrimConsumers);
  // Player can still be empty here, when the kitchen is disabled before a player was assigned.
  if (Player) Player->OnActiveStateChanged.Remove(this, &PlayerSceneObjects::Move);
}

void PlayerSceneObjects::Init(PlayerMovement* turnMovement) {
  movement = turnMovement;
  Player->OnActiveStateChanged.Add(this, &PlayerSceneObjects::Move);
  SetPlayerObjects();
  Move();
  consumersLayout->ArrangeItems();
}

void PlayerSceneObjects::Move() {
  if (!movement) return;
  // The running slide is stopped first, or two tweens would pull the kitchen towards different
  // positions when the turn changes again quickly.
  animationTween.Kill();
  animationTween = Player->IsActive() ? movement->Show(object) : movement->Hide(object);
}

void PlayerSceneObjects::IgnoreTaps() {
  for (const Ref<IngredientPreparator>& station : ingredientPreparators) station->ignoresTaps = true;
  for (const Ref<RecipePreparator>& station : recipePreparators) station->ignoresTaps = true;
}

// Only removes: a limit that rises again later brings nobody back.
void PlayerSceneObjects::TrimConsumers() {
  // A negative limit counts as zero. With a limit of 2 and five customers, the last three are
  // destroyed and the first two stay.
  const int most = std::max(difficultyManager->CurrentMaxNoCustomers(), 0);
  if (Count(consumers) <= most) return;
  while (Count(consumers) > most) {
    DestroyNow(consumers.back()->object);
    consumers.pop_back();
  }
  consumersLayout->ArrangeItems();
}
