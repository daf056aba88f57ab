#include "campaign/leaderboard/leaderboard_data.h"
#include "campaign/leaderboard/ui_leaderboard.h"
#include "campaign/progress_game.h"

namespace {
LeaderboardData& Board() { return Assets::Get<LeaderboardData>("leaderboard"); }

TEST(Leaderboard, RanksThePlayerAmongTheTopTenOrUnderThem) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  Board().Players().clear();
  for (int i = 1; i <= 12; ++i) Board().Players().push_back({0, i, std::string(1, 'm' - i), 10 * i, ""});
  const Ref<UILeaderboard> screen = FindInScene<UILeaderboard>();

  for (const auto& [trophies, names] : {std::pair{85, "abcdYOUefghi"},
                                        {90, "abcdYOUefghi"},
                                        {500, "YOUabcdefghi"},
                                        {31, "abcdefghiYOU"},
                                        {20, "abcdefghij|12"}}) {
    game.SetTrophies(trophies);
    game.LadderScreen()->ClosePanel();
    game.Tap("RanksTab");
    std::string shown;
    for (const auto& row : screen->rootLeaderList->GetComponentsInChildren<UILeaderboardItem>())
      shown += row->nameText->text;
    if (screen->player->object->IsActive()) shown += "|" + screen->player->rankText->text;
    EXPECT_EQ(shown, names) << trophies;
  }
}

TEST(Leaderboard, ADamagedOrEmptyFileFallsBackToTheDefaultList) {
  TestGame game;
  const std::filesystem::path file = Files::DataFolder() / "DefaultLeaderboardData.json";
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
  Board().randomRange = {-9, -5};
  Board().RandomizeTrophiesCount();
  Board().SaveLeaderboardData();
  EXPECT_EQ(Files::Read(file), Text::Replace(stored, ":3,", ":0,"));
}
}  // namespace
