/*
 * Plays the search for an opponent from a saved "graduate" profile, partly through tapped buttons
 * and partly by setting the match record's state. Event logs opened before the first tap collect
 * what the search announces, and the record shows which rival was drawn. The tests cover
 * cancelling and searching again, the range of rivals and their boosters, and the hints that come
 * before a search.
 */
#include <set>

#include "battle/matchmaking/ui_matchmaking.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "campaign/leaderboard/leaderboard_data.h"
#include "campaign/progress_game.h"
#include "collection/cards_upgrade_config.h"
#include "core/analytics/match_analytics_events.h"
#include "core/sound/sound_events.h"
#include "core/ui/popup_system.h"

namespace {
RuntimeMatchData& Record() { return Assets::Get<RuntimeMatchData>("runtime_match_data"); }
bool PopupOpen() { return Assets::Get<PopupSystem>("popups").IsPopupOpened(); }

TEST(OpponentSearch, CanBeCancelledAndThenFindsARival) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  game.SetCoins(0);
  EventLog<PVP_MATCH_MAKING_CANCEL> cancels;
  EventLog<QuickGame_Event> matches;
  EventLog<PlaySoundEvent> started;
  EventLog<StopSoundEvent> stopped;
  const auto played = [&] { return game.profile.PlayerStats().GetInt(ProfileDataFields::MatchesPlayed); };
  const int playedBefore = played();

  game.Run("tap Play\nwait 1");
  EXPECT_FALSE(Sight::PressPoint(FindObject("Play")));
  // Five seconds outlast a full search, which needs under 2.5 seconds below, so an empty log
  // proves that cancelling stopped it.
  game.Run("tap CancelSearch\nwait 5");
  EXPECT_TRUE(matches.events.empty());
  ASSERT_EQ(cancels.events.size(), 1u);
  EXPECT_NEAR(cancels.events[0].StartedTime, 1, 0.5f);
  EXPECT_EQ(played(), playedBefore);
  EXPECT_EQ(std::ranges::count(started.events, "MatchMakingSlot", &PlaySoundEvent::eventId), 1);
  EXPECT_EQ(std::ranges::count(stopped.events, "MatchMakingSlot", &StopSoundEvent::eventId), 1);

  game.Run("tap Play\nwait 2.5");
  EXPECT_NE(Record().matchID, cancels.events[0].matchID);
  EXPECT_EQ(played(), playedBefore + 1);
  EXPECT_FALSE(FindObject("CancelSearch"));
  const std::string rival = Record().Opponents()[1]->name;
  EXPECT_EQ(std::ranges::count(Assets::Get<LeaderboardData>("leaderboard").Players(), rival,
                               &LeaderboardPlayerData::playerName),
            1);
  EXPECT_TRUE(Sight::Shows(rival));
  // The rival is shown first and the match event follows within another 1.1 seconds, so a test
  // must not expect both at once.
  EXPECT_TRUE(matches.events.empty());
  EXPECT_TRUE(game.WaitUntil([&] { return matches.events.size() == 1; }, 1.1f));
}

TEST(OpponentSearch, RivalsAreNearThePlayerAndBringStrongerBoostersOnAStreak) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  ASSERT_EQ(game.boosters.items.size(), 6u);
  struct Case {
    int trophies, streak;
    std::pair<int, int> rivalTrophies, boosters;
  };
  // Rivals lie within 30 trophies of the player, cut off at zero: 0 gives 0 to 30, 1000 gives 970
  // to 1030.
  for (const Case& test : {Case{0, 2, {0, 30}, {0, 2}}, Case{1000, 3, {970, 1030}, {2, 3}}}) {
    game.SetTrophies(test.trophies);
    game.profile.PlayerStats().Set(ProfileDataFields::CurrentWinStreak, test.streak);
    std::set<int> trophies, boosters;
    // The exact ends must turn up. If the 61 values from 970 to 1030 are equally likely, 600 draws
    // miss a given end about once in 20,000 runs.
    for (int i = 0; i < 600; ++i) {
      // Going back to None makes the next LoadingMatch a real change of state, so a new rival is
      // drawn.
      Record().SetState(MatchmakingState::None);
      Record().SetState(MatchmakingState::LoadingMatch);
      trophies.insert(Record().Opponents()[1]->onlineData->GetInt(OnlineDataFields::Trophies));
      boosters.insert(IndexOf(game.boosters.items, game.boosters.OpponentSelectedBooster()));
    }
    EXPECT_EQ(std::pair(*trophies.begin(), *trophies.rbegin()), test.rivalTrophies);
    EXPECT_EQ(std::pair(*boosters.begin(), *boosters.rbegin()), test.boosters);
  }
}

TEST(OpponentSearch, HintsComeBeforeTheSearchAndLeaveNoPopupBehind) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  game.SetCoins(100000);
  for (BoosterItemData* booster : game.boosters.items) booster->SavedData->quantity = 0;
  game.Run("tap Play\nwait 0.5");
  EXPECT_TRUE(FindObject("BoosterPopup"));
  EXPECT_TRUE(PopupOpen());
  game.Run("back\nwait 0.5");
  EXPECT_FALSE(FindObject("BoosterPopup"));
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Record().state, MatchmakingState::None);

  // One owned and selected booster keeps the booster hint away, so the tap on Play leads to the
  // prompt with PlayAnyway instead.
  game.boosters.items[0]->SavedData->quantity = 1;
  game.boosters.SetPlayerSelectedBooster(game.boosters.items[0]);
  game.collection.selectedUnits.at(0)->SavedData->quantity = 100000;
  game.Run("tap Play\ntap PlayAnyway\ntap CancelSearch");
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Prefs::GetInt("PopupIgnoredTimes"), 1);
  // After one ignored prompt the same tap starts the search directly, with the card quantity
  // unchanged.
  game.Tap("Play");
  EXPECT_EQ(Record().state, MatchmakingState::LookingForOpponent);
}
}  // namespace
