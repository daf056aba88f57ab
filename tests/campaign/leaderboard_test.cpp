/*
 * Tests the ranks tab and the file that its list comes from. The tests fill the shared
 * LeaderboardData, leave and reopen the tab, and read the rows that UILeaderboard has built. They
 * cover order and ties, long names, memory over many visits, and loading, changing and saving the
 * list. Rows are rebuilt on opening the tab, so data has to be set before the tap.
 */
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "campaign/leaderboard/leaderboard_data.h"
#include "campaign/leaderboard/ui_leaderboard.h"
#include "campaign/progress_game.h"

namespace {
LeaderboardData& Board() { return Assets::Get<LeaderboardData>("leaderboard"); }

// Bytes allocated and not yet freed.
int64_t HeapInUse() {
#if __has_feature(address_sanitizer)
  // The sanitizer brings its own allocator, so the C library's figures would not show these
  // allocations.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(Leaderboard, RanksThePlayerAmongTheTopTenOrUnderThem) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  Board().Players().clear();
  // Stored from worst to best, so the screen has to sort: the names run from l with 10 trophies up
  // to a with 120.
  for (int i = 1; i <= 12; ++i) Board().Players().push_back({0, i, std::string(1, 'm' - i), 10 * i, ""});
  const Ref<UILeaderboard> screen = FindInScene<UILeaderboard>();

  // At 85 the player stands between d with 90 and e with 80. At 90 the tie goes to d, so the order
  // is the same. At 20 the tie with k leaves eleven ahead, and the player is shown below the ten
  // rows as number 12.
  for (const auto& [trophies, names] : {std::pair{85, "abcdYOUefghi"},
                                        {90, "abcdYOUefghi"},
                                        {500, "YOUabcdefghi"},
                                        {31, "abcdefghiYOU"},
                                        {20, "abcdefghij|12"}}) {
    game.SetTrophies(trophies);
    // Gaining trophies can open the ladder by itself, which would cover the tab.
    game.LadderScreen()->ClosePanel();
    game.Tap("RanksTab");
    std::string shown;
    for (const auto& row : screen->rootLeaderList->GetComponentsInChildren<UILeaderboardItem>())
      shown += row->nameText->text;
    if (screen->player->object->IsActive()) shown += "|" + screen->player->rankText->text;
    EXPECT_EQ(shown, names) << trophies;
  }
}

TEST(Leaderboard, ANameIsCutToWhatARowHasRoomFor) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  game.LadderScreen()->ClosePanel();
  game.Tap("RanksTab");
  const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
  // Twenty letters fit whole, and from the twenty-first on the rest becomes an ellipsis. The
  // accented letter takes two bytes in UTF-8, so a cut by bytes would keep only ten of them.
  const std::pair<std::string, std::string> cases[] = {
      {"Ada", "Ada"},
      {twenty, twenty},
      {twenty + "U", twenty + "\u2026"},
      {std::string(100'000, 'N'), std::string(20, 'N') + "\u2026"},
      // Letters, not bytes.
      {Repeated("\u00e9", 21), Repeated("\u00e9", 20) + "\u2026"},
  };
  // Falling trophies, 1000, 999 and so on, keep the rows in the order of the cases. With 0 the
  // player takes none of these rows, so row i belongs to case i.
  Board().Players().clear();
  for (const auto& [name, shown] : cases)
    Board().Players().push_back({0, 1, name, 1000 - Count(Board().Players()), ""});
  game.SetTrophies(0);
  game.Tap("BattleTab");
  game.Tap("RanksTab");

  const Ref<UILeaderboard> screen = FindInScene<UILeaderboard>();
  const std::vector<Ref<UILeaderboardItem>> rows = screen->rootLeaderList->GetComponentsInChildren<UILeaderboardItem>();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->nameText->text, cases[i].second) << i;
}

TEST(Leaderboard, ShowingTheTabAgainTakesNoMoreMemory) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  game.LadderScreen()->ClosePanel();
  const auto showAgain = [&game](int times) {
    for (int i = 0; i < times; ++i) game.Run("tap RanksTab\ntap BattleTab");
  };
  // The first visits may fill caches that stay, so they are made before measuring. After that, 50
  // visits may keep less than 100,000 bytes, or 2,000 each.
  showAgain(5);
  const int64_t before = HeapInUse();
  showAgain(50);
  EXPECT_LT(HeapInUse() - before, 100'000);
}

TEST(Leaderboard, ADamagedOrEmptyFileFallsBackToTheDefaultList) {
  TestGame game;
  const std::filesystem::path file = Files::DataFolder() / "DefaultLeaderboardData.json";
  // Covers text that is no JSON, JSON of the wrong shape, and lists with no usable player. The
  // list is cleared before each load, so the 50 entries must come from the default.
  for (const char* text : {"", "{\"Players\":[{\"ra", "{\"Players\":[]}", "{}", "[3]", "{\"Players\":[null]}"}) {
    Files::WriteAtomically(file, text);
    Board().Players().clear();
    Board().LoadLeaderboardData();
    EXPECT_EQ(Board().Players().size(), 50u) << text;
  }

  const std::string stored =
      R"({"Players":[{"rank":1,"avatarId":2,"playerName":"Ada","trophies":3,"country":"Peru"}]})";
  Files::WriteAtomically(file, stored);
  Board().LoadLeaderboardData();
  // Any step from -9 to -5 takes 3 trophies below zero, and the result must stop at 0. The rest of
  // the file has to come back byte for byte.
  Board().randomRange = {-9, -5};
  Board().RandomizeTrophiesCount();
  Board().SaveLeaderboardData();
  EXPECT_EQ(Files::Read(file), Text::Replace(stored, ":3,", ":0,"));
}
}  // namespace
