/*
 * Builds a game whose save has been taken back to a tutorial step before the game reads it, and
 * lets tests set up progress and follow the pointing hand. SaveAtStep is the first base, so the
 * file is rewritten before TutorialGame starts on that folder; the constructor then waits until
 * the tutorial plays.
 */
#include "tutorial/menu_game.h"

#include <fstream>
#include <regex>

#include "campaign/model/campaign_node.h"
#include "core/ui/panel_system.h"
#include "engine/platform/files.h"

namespace {
std::vector<std::filesystem::path> ContentOf(const std::string& lessons) {
  if (lessons.empty()) return {};
  return {RepositoryPath("tests/tutorial/menus/" + lessons)};
}

Ref<SceneObject> Fingertip() { return FindObject("TutorialHand/HandIcon"); }
}  // namespace

SaveAtStep::SaveAtStep(int step) : SaveFolder("graduate") {
  const std::filesystem::path file = path / "default.sav";
  const std::string text = *Files::Read(file);
  // The text is read before this line because opening the stream empties the file. Only a record
  // marked completed matches; other text goes back unchanged.
  std::ofstream(file) << std::regex_replace(text, std::regex(R"("lastStep":\d+,"completed":true)"),
                                            fmt::format(R"("lastStep":{},"completed":false)", step));
}

MenuGame::MenuGame(int step, const std::string& lessons)
    : SaveAtStep(step), TutorialGame({.data = path, .extraContent = ContentOf(lessons)}) {
  // Listening begins before the wait, so a step that completes during it is noted.
  EventManager::AddListener(this, &MenuGame::Note);
  EXPECT_TRUE(WaitUntil([] { return FindInScene<TutorialSystem>() && Tutorial().isPlaying; }));
}

void MenuGame::SetNodeWon(int index, bool won) {
  CampaignNodeSaveData& record = *Assets::Get<Campaign_Node>(fmt::format("campaign/chapter1/node{}", index)).SaveData;
  record.completed = won;
  // A node never won has no stars either; the map shows them.
  if (!won) record.winStars = 0;
}

void MenuGame::GiveHealerAndTrainers(int trainers) {
  SetNodeWon(2, false);
  healer = collection.AddCard(collection.FindType("Halo"));
  for (int i = 0; i < trainers; ++i) collection.AddCard(i);
  SetPurse(CurrenciesDataFields::Coins, 5000);
}

bool MenuGame::WaitForHand() {
  return WaitUntil([] { return Fingertip() && !FindObject("LoadingScreen/Cover"); });
}

void MenuGame::TapHand() {
  ASSERT_TRUE(WaitForHand());
  Wait(0.5f);
  // The hand is looked up again, since it may have moved during the pause.
  TapAt(Fingertip()->Position());
}

void MenuGame::ExpectFreeMenu() {
  Wait(1);
  EXPECT_FALSE(Sight::IsVisible(TutorialCommonCanvas::Instance->object));
  EXPECT_FALSE(FindObject("MaskCanvas"));
  EXPECT_FALSE(FindObject("Blocker"));
  EXPECT_FALSE(PanelSystem::Instance->blockBackButton);
}
