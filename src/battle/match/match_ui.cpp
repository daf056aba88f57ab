/*
 * Fills in the match screen around the board: portraits and names, the way back to the menu, and
 * the camera size. The components share no state. Each sets itself up on creation or start, while
 * BackToMainMenu waits to be called.
 */
#include "battle/match/match_ui.h"

#include "board/runtime_match_data.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "core/events/core_events.h"
#include "core/profile/profile.h"
#include "core/startup/app_root.h"
#include "core/text/localised_text.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

using Zv::TowerDefence::UIProfilesMatch;

REGISTER(MatchUI) {
  FIELDS(runtimeMatchData, winTextLocalised, winPanel);
  METHODS(BackToMainMenu);
}
REGISTER(UIProfilesMatch) { FIELDS(avatarContainer, data, playerAvatar, opponentAvatar, playerName, opponentName); }
REGISTER(CameraSizeChange) { FIELDS(height, width); }

void MatchUI::OnCreate() {
  if (winTextLocalised) localisedID = winTextLocalised->id;
  winPanel->SetActive(false);
}

void MatchUI::OnStart() { gameManager = FindInScene<AppRoot>(); }

void MatchUI::BackToMainMenu(bool /*showRewards*/) {
  EventManager::Raise(BackToMainMenu_Event());
  if (CoinTrophyManager::Instance) CoinTrophyManager::Instance->canStart = true;
}

void UIProfilesMatch::UpdateInfo() {
  const auto avatarOf = [this](const CoreProfile& profile) {
    return avatarContainer->GetImageWithId(profile.onlineData->GetInt(OnlineDataFields::AvatarId));
  };
  // Entry 0 is the local player and entry 1 the rival; at() throws if there are fewer than two.
  const CoreProfile& rival = *data->Opponents().at(1);
  playerAvatar->sprite = avatarOf(*data->Opponents().at(0));
  playerName->text = "You";
  opponentAvatar->sprite = avatarOf(rival);
  opponentName->text = rival.name;
}

void CameraSizeChange::OnStart() {
  constexpr float kNarrowScreenSize = 8.2f;
  // Cast first, as 9 / 16 in integers would be 0 instead of 0.5625. A screen of 1080 x 2400 has
  // 0.45 and gets the new size; one of 1080 x 1920 is not below the limit and keeps its own.
  aspect = static_cast<float>(width) / static_cast<float>(height);
  if (Screen::Size().x / Screen::Size().y < aspect) Camera::Main()->orthographicSize = kNarrowScreenSize;
}
