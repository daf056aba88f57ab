/*
 * Draws one side of a match from the runtime match data: avatar, name, trophies and selected
 * booster. The isPlayer flag picks the side and also where the values come from, as the player's
 * trophies are read from the profile and the opponent's from the match data.
 */
#include "collection/ui/player_panel_ui.h"

#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

REGISTER(PlayerPanelUI) {
  FIELDS(profile, runtimeMatchData, avatarImages, boosterInventory, playerName, trophiesText, playerAvatar, booster,
         selfInit, isPlayer);
}

void PlayerPanelUI::OnStart() {
  if (selfInit) Init();
}

void PlayerPanelUI::Init() {
  // Index 0 is the player and 1 the opponent. The match data must already hold the wanted side,
  // since at() throws when it is absent.
  const CoreProfile& side = *runtimeMatchData->Opponents().at(isPlayer ? 0 : 1);
  playerAvatar->sprite = avatarImages->GetImageWithId(side.onlineData->GetInt(OnlineDataFields::AvatarId));
  if (isPlayer) {
    playerName->text = "You";
    trophiesText->SetNumber(profile->OnlineData().GetInt(OnlineDataFields::Trophies));
    booster->sprite = boosterInventory->PlayerSelectedBooster()->graphics;
  } else {
    playerName->text = side.name;
    trophiesText->text = Text::Number(side.onlineData->Get(OnlineDataFields::Trophies));
    booster->sprite = boosterInventory->OpponentSelectedBooster()->graphics;
  }
}
