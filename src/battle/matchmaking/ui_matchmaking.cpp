/*
 * Runs the search screen from changes of the match state. LookingForOpponent shows the panel and
 * starts a timed routine; when that ends, a second routine sets LoadingMatch, which comes back
 * through OnGameStateChanged to UpdatePanel, where the opponent is made up and the animations are
 * switched. After a short introduction the second routine reports the completed search and asks
 * for the match. Cancelling undoes what the start of the search set up.
 */
#include "battle/matchmaking/ui_matchmaking.h"

#include "battle/bots/bot.h"
#include "board/boosters/booster_inventory.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "campaign/leaderboard/leaderboard_data.h"
#include "collection/ui/player_deck_ui.h"
#include "collection/ui/player_panel_ui.h"
#include "collection/units_inventory.h"
#include "core/analytics/match_analytics_events.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/tutorial_data.h"
#include "core/ui/images_container.h"
#include "core/ui/ui_panel.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(UIMatchmakingBase) {
  FIELDS(profileHolder, runtimeMatchData, matchmakingPanel, playerName, playerTrophies, playerAvatar, opponentName,
         opponentTrophies, opponentAvatar);
}
REGISTER(UIMatchmaking, UIMatchmakingBase) {
  FIELDS(canvas, avatarImages, opponentsList, matchMakingAnim, matchFoundAnim, searchingPanel, opponentPanel,
         cancelButton, playerDeck, opponentDeck, playerPanelUI, opponentPanelUI, inventory, boosterInventory,
         playerBooster, playerBoosterObject, opponentBooster, opponentBoosterObject);
  METHODS(CancelSearching);
}

namespace {
constexpr float kSearchSeconds = 2;
constexpr float kIntroductionSeconds = 1.5f;
constexpr int kTrophySpread = 30;
constexpr char kSearchSound[] = "MatchMakingSlot";
}  // namespace

void UIMatchmakingBase::OnEnable() {
  runtimeMatchData->OnGameStateChanged.Add(this, &UIMatchmakingBase::OnMatchStateUpdate);
}

void UIMatchmakingBase::OnDisable() { runtimeMatchData->OnGameStateChanged.RemoveAll(this); }

void UIMatchmakingBase::OnMatchStateUpdate() {
  if (runtimeMatchData->state == MatchmakingState::LookingForOpponent) matchmakingPanel->Show();
  if (runtimeMatchData->state == MatchmakingState::StartedMatch) Destroy(object);
  UpdatePanel();
}

// Fills in a fixed opponent. UIMatchmaking overrides this without calling it, so these labels are
// written only where the base version is in use.
void UIMatchmakingBase::UpdatePanel() {
  const CoreProfile& player = *profileHolder->profile->coreProfile;
  playerName->text = player.name;
  playerTrophies->text = Text::Number(player.xp);
  opponentName->text = "Vemo";
  opponentTrophies->text = "1723";
}

void UIMatchmaking::OnStart() {
  playerDeck->Init();
  opponentDeck->Init();
}

void UIMatchmaking::UpdatePanel() {
  runtimeMatchData->Opponents().at(0)->onlineData->Set(OnlineDataFields::AvatarId, Count(avatarImages->images) - 1);
  playerBoosterObject->SetActive(!boosterInventory->PlayerSelectedBooster()->name.empty());

  if (runtimeMatchData->state == MatchmakingState::LookingForOpponent) {
    playerPanelUI->Init();
    Sounds::PlayCached(kSearchSound);
    searchingRoutine = StartRoutine(LookingForOpponent());
    // CancelSearching takes this step back, so the order does not climb with each cancelled
    // search.
    ++canvas->sortingOrder;
    isOpened = true;
  } else if (runtimeMatchData->state == MatchmakingState::LoadingMatch) {
    // The name and trophies have to be in place before the next call, which ends by initialising
    // the opponent's panel.
    MakeUpOpponent();
    SetMatchMakingAnim(false);
  }
}

Routine UIMatchmaking::LookingForOpponent() {
  startedTime = Time::Now();
  co_await Seconds(kSearchSeconds);
  // Started as a routine of its own, so searchingRoutine covers just the wait. Stopping that
  // handle later does not stop the introduction.
  StartRoutine(OpponentFound());
}

Routine UIMatchmaking::OpponentFound() {
  // Taken before the introduction's pause, so it comes to about 2 seconds and not 3.5.
  const float duration = Time::Now() - startedTime;
  runtimeMatchData->SetState(MatchmakingState::LoadingMatch);
  // Matches begun before the tutorial is completed are not counted.
  if (runtimeMatchData->tutorialData->completed) profileHolder->PlayerStats().Add(ProfileDataFields::MatchesPlayed, 1);
  // From here the match is going ahead, so the button goes before the pause and not after it.
  cancelButton->SetActive(false);
  co_await Seconds(kIntroductionSeconds);

  const auto& seats = runtimeMatchData->Opponents();
  EventManager::Raise(
      PVP_MATCHMAKING_COMPLETE(seats.at(0)->onlineData, seats.at(1)->onlineData, duration, runtimeMatchData->matchID));
  EventManager::Raise(QuickGame_Event());
}

void UIMatchmaking::MakeUpOpponent() {
  const LeaderboardPlayerData model = CollectionExtensions::Random(opponentsList->Players());
  const double trophies = profileHolder->OnlineData().GetInt(OnlineDataFields::Trophies);

  CoreProfile& opponent = *runtimeMatchData->Opponents().at(1);
  opponent.SetName(model.playerName);
  opponent.onlineData->Set(OnlineDataFields::AvatarId, model.avatarId);
  // The floor matters for beginners: with 10 trophies and a roll of -30 the sum is -20, and the
  // opponent gets 0.
  opponent.onlineData->Set(OnlineDataFields::Trophies,
                           std::max(0.0, trophies + Random::Range(-kTrophySpread, kTrophySpread + 1)));
}

// One call turns the whole screen over: false stops the search sound, hides the search animation,
// clears isOpened and, through the negated argument below, brings up the found opponent.
void UIMatchmaking::SetMatchMakingAnim(bool set) {
  Log::Info("SetMatchMakingAnim set : " + Text::Bool(set));
  Sounds::Stop(kSearchSound);
  matchMakingAnim->SetActive(set);
  isOpened = set;
  SetMatchFoundAnim(!set);
}

void UIMatchmaking::SetMatchFoundAnim(bool set) {
  // The opponent's units are chosen before opponentDeck is initialised further down, so that the
  // deck has them to show.
  inventory->InitOpponentUnits();
  if (set) {
    const int avatar = CollectionExtensions::Random(avatarImages->GetImageIds());
    // This replaces the avatar that MakeUpOpponent took from the leaderboard, and has to come
    // before opponentPanelUI is initialised.
    runtimeMatchData->Opponents().at(1)->onlineData->Set(OnlineDataFields::AvatarId, avatar);
    PickOpponentBooster();
    opponentDeck->Init();
    opponentPanelUI->Init();
    opponentPanel->SetActive(true);
    searchingPanel->SetActive(false);
  }
  Sounds::Play("MatchFound");
  matchFoundAnim->SetActive(set);
}

// The catalogue ends with the strongest booster and the null one; bots get neither.
void UIMatchmaking::PickOpponentBooster() {
  const int count = Count(boosterInventory->items);
  const bool onStreak = profileHolder->PlayerStats().GetInt(ProfileDataFields::CurrentWinStreak) >= Bot::kStreak;
  // With 6 items the call is Range(2, 4) on a streak and Range(0, 3) otherwise, so a streak rules
  // out the first two boosters and reaches one further up.
  const int pick = onStreak ? Random::Range(2, count - 2) : Random::Range(0, count - 3);
  // The min guards a short catalogue: with 2 items a pick of 2 becomes 1.
  boosterInventory->SetOpponentSelectedBooster(boosterInventory->items.at(std::min(pick, count - 1)));
}

// Expects a search in progress, since it lowers the sorting order that the search raised.
void UIMatchmaking::CancelSearching() {
  // Stopped first, or the wait would run out and OpponentFound would load a match the player has
  // called off.
  searchingRoutine.Stop();
  Sounds::Stop(kSearchSound);
  runtimeMatchData->SetState(MatchmakingState::None);
  matchmakingPanel->Hide();
  isOpened = false;
  EventManager::Raise(PVP_MATCH_MAKING_CANCEL(runtimeMatchData->matchID,
                                              profileHolder->OnlineData().GetInt(OnlineDataFields::Trophies),
                                              Time::Now() - startedTime));
  --canvas->sortingOrder;
}
