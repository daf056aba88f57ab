/*
 * Backs a developers' panel whose buttons change the profile, the configs, the running match or
 * the tutorial directly. OnSceneLoaded closes its pages, and ShowPanel opens the menu page or the
 * in-game one, depending on whether a match manager exists. In a normal match ShowPanel also finds
 * the bots that the difficulty methods use, so it has to run before them. A cheat that ends or
 * leaves a tutorial battle goes through MoveLessonOn, which just notes a checkpoint in
 * lessonResumesAt; the tutorial is rewound to it at the next scene load.
 */
#include "tutorial/cheats/game_cheats.h"

#include <limits>

#include "abilities/active/active_ability.h"
#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "battle/match/current_match.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_events.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "collection/collection_events.h"
#include "collection/units_inventory.h"
#include "core/events/core_events.h"
#include "core/profile/profile.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

REGISTER(GameCheats) {
  FIELDS(profile, botConfig, cheatsButton, mainMenuPanel, inGamePanel, campaignCheats, skipTutorialButton,
         unitsInventory, runtimeMatchData, matchConfig, tutorialSystem, lastTutorialStep, timeScalseSlider,
         botDifficultySlider, newAttackSystem, godModeToggle, trophyCountText, winRateText, botDifficultyText,
         tutorialCheckpoints, campaignsContainer);
  METHODS(ShowPanel, ShowCampaignCheats, BackToMainMenu, AddTrophies, RemoveTrophies, AddCoins, AddDust, AddEnergy,
          AddUpgradeMats, AddTenDragons, UnlockAllCards, ToggleNewAttackSystem, UnlockAllCampaigns, CompleteChapter);
  METHODS(SkipTutorial, ReplayFTUE, TutorialPlayStep, SetBotDifficulty, SpawnBoss, TakeDamage, AddMana, ForceWinLose,
          SetGameTime, ResetTimeScale, ToggleGodMode, SetAutoTrigger);
}

namespace {
constexpr int kEnergy = 100;
constexpr int kOfEachMaterial = 100;
constexpr int kDustWithMaterials = 5000;

// Turns a slider position into a valid index: with five entries, a slider at 7 gives 4. The list
// needs at least one entry, as the upper bound is -1 otherwise.
int IndexInto(const auto& list, const Slider& slider) { return Clamp(ToInt(slider.value), 0, Count(list) - 1); }
}  // namespace

void GameCheats::OnCreate() { Scenes::onLoaded.Add(this, &GameCheats::OnSceneLoaded); }

void GameCheats::OnStart() { cheatsButton->SetActive(false); }

void GameCheats::OnSceneLoaded(const std::string& scene) {
  // The exchange empties the field as it is read, so one noted checkpoint causes one rewind. Zero
  // is a valid checkpoint, which is why -1 stands for none.
  if (lessonResumesAt >= 0) tutorialSystem->Rewind(std::exchange(lessonResumesAt, -1));
  for (const Ref<SceneObject>& page : {mainMenuPanel, inGamePanel, campaignCheats}) page->SetActive(false);
  // Set without notifying, so that the toggle's listeners do not run just because a scene was
  // loaded.
  if (BaseMatchManager::Instance) godModeToggle->SetIsOnWithoutNotify(false);
  if (scene != "Prototype") return;

  const int played = profile->PlayerStats().GetInt(ProfileDataFields::MatchesPlayed);
  const auto won = static_cast<float>(profile->PlayerStats().Get(ProfileDataFields::MatchesWon));
  // The float cast keeps the division from truncating: 3 wins in 4 matches give 75, not 0. A
  // profile without matches shows 0 instead of dividing by zero.
  winRateText->text = fmt::format("Win Rate: {}%", played > 0 ? won / static_cast<float>(played) * 100 : 0);
  trophyCountText->text = fmt::format("Trophies: {}", profile->OnlineData().GetInt(OnlineDataFields::Trophies));
}

void GameCheats::ShowPanel() {
  if (!BaseMatchManager::Instance) {
    mainMenuPanel->SetActive(true);
    newAttackSystem->SetIsOn(matchConfig->useAttackSystem);
    return;
  }
  inGamePanel->SetActive(true);
  if (runtimeMatchData->tutorialData->completed) skipTutorialButton->SetActive(false);
  if (Match().config->gameMode != GameMode::Normal) return;

  // Looked up again at each opening, since bots found in an earlier match may be gone with their
  // scene.
  opponent = FindInScene<OpponentAI>(true);
  opponentAI_New = FindInScene<Opponent::OpponentAI_New>(true);
  if (!Match().config->useAttackSystem) {
    botDifficultySlider->maxValue = Count(botConfig->difficulties) - 1;
  } else if (const Opponent::BotConfigItem* current = opponentAI_New->currentDifficulty) {
    const std::vector<Opponent::BotConfigItem>& bracket = opponentAI_New->configBracket->difficulties;
    botDifficultySlider->maxValue = Count(bracket) - 1;
    // The index comes from pointer subtraction, so currentDifficulty must point into this same
    // vector; its third entry gives 2. Not notifying keeps the mere opening of the panel from
    // setting a difficulty.
    botDifficultySlider->SetValueWithoutNotify(current - bracket.data());
  }
  ShowBotDifficulty();
}

void GameCheats::SetBotDifficulty() {
  if (Match().config->gameMode != GameMode::Normal) return;
  // With the attack system on, both bots are set, and the one slider value is clamped to each list
  // separately: at 6, lists of ten and four entries give 6 and 3.
  opponent->SetDifficulty(IndexInto(botConfig->difficulties, *botDifficultySlider));
  if (Match().config->useAttackSystem && opponentAI_New->configBracket) {
    opponentAI_New->SetDifficulty(IndexInto(opponentAI_New->configBracket->difficulties, *botDifficultySlider));
  }
  ShowBotDifficulty();
}

void GameCheats::ShowBotDifficulty() {
  std::string name;
  if (!Match().config->useAttackSystem) {
    if (opponent->difficulty) name = opponent->difficulty->name;
  } else if (opponentAI_New->currentDifficulty) {
    name = opponentAI_New->currentDifficulty->name;
  }
  botDifficultyText->text = fmt::format("Bot difficulty: {}", name);
}

void GameCheats::ShowCampaignCheats(bool show) {
  campaignCheats->SetActive(show);
  mainMenuPanel->SetActive(!show);
}

void GameCheats::BackToMainMenu() {
  // Comes before leaving, because MoveLessonOn reads the running match and the tutorial's current
  // step.
  MoveLessonOn(/*passed=*/false);
  LeaveForMenu();
}

void GameCheats::LeaveForMenu() {
  EventManager::Raise(BackToMainMenu_Event());
  // A lesson may have stopped the clock.
  if (Time::Scale() == 0) ResetTimeScale();
}

void GameCheats::AddTrophies(int amount) { profile->OnlineData().Add(OnlineDataFields::Trophies, amount); }
void GameCheats::RemoveTrophies(int amount) { profile->OnlineData().Substract(OnlineDataFields::Trophies, amount); }
void GameCheats::AddCoins(int amount) { profile->Currencies().Add(CurrenciesDataFields::Coins, amount); }
void GameCheats::AddDust(int amount) { profile->Currencies().Add(CurrenciesDataFields::Dust, amount); }
void GameCheats::AddEnergy() { profile->Currencies().Add(CurrenciesDataFields::Energy, kEnergy); }

void GameCheats::AddUpgradeMats() {
  for (int& counter : *unitsInventory->materials) counter += kOfEachMaterial;
  AddDust(kDustWithMaterials);
}

void GameCheats::AddTenDragons() { unitsInventory->AddCard(); }

void GameCheats::UnlockAllCards() {
  // Every type gets one more card, owned already or not, and the inventory event is raised once
  // after the loop.
  for (UnitItemData* type : unitsInventory->items) unitsInventory->AddCard(type);
  EventManager::Raise(UpdateInventory());
}

void GameCheats::ToggleNewAttackSystem() { matchConfig->useAttackSystem = newAttackSystem->isOn; }

// Chapters are only unlocked here, while nodes are marked as completed; CompleteChapter marks a
// chapter itself.
void GameCheats::UnlockAllCampaigns() {
  for (Campaign_Config* chapter : campaignsContainer->campaigns) chapter->SaveData->unlocked = true;
  for (Campaign_Node* node : campaignsContainer->nodes) node->SaveData->completed = true;
}

void GameCheats::CompleteChapter(Campaign_Config* chapter) { chapter->SaveData->completed = true; }

void GameCheats::SkipTutorial() {
  // The new record is shared by the match data and the tutorial system. It has to be completed
  // before BackToMainMenu is called, so that MoveLessonOn returns early and no checkpoint is noted
  // for a skipped tutorial.
  const auto record = runtimeMatchData->tutorialData = std::make_shared<TutorialData>();
  record->completed = true;
  record->lastStep = lastTutorialStep;
  tutorialSystem->Play(record, 0);
  BackToMainMenu();
  TutorialCommonCanvas::Instance->Clear();
  ResetTimeScale();
}

void GameCheats::ReplayFTUE() { tutorialSystem->Replay(); }

void GameCheats::TutorialPlayStep(int index) {
  const TutorialCheckpoint& checkpoint = tutorialCheckpoints.at(index);
  TutorialCommonCanvas::Instance->DisableAll();
  // This record goes to the tutorial system alone; unlike SkipTutorial, nothing here replaces the
  // one in runtimeMatchData.
  const auto record = std::make_shared<TutorialData>();
  record->lastStep = checkpoint.checkpointID;
  tutorialSystem->Play(record, 0);
  switch (checkpoint.sceneLocation) {
    case TutorialCheckpoint::SceneLocation::Match: return EventManager::Raise(QuickGame_Event());
    case TutorialCheckpoint::SceneLocation::Menu: return BackToMainMenu();
    case TutorialCheckpoint::SceneLocation::Campaign: return OpenFirstBattle();
  }
}

void GameCheats::OpenFirstBattle() {
  Campaign_Config* chapter = campaignsContainer->campaigns.at(0);
  // Chapter and node are chosen before the event that enters the campaign is raised.
  CampaignManager::Instance->SetCampaignChapter(chapter);
  CampaignManager::Instance->SetCampaignNode(chapter->nodes.at(0), /*enableCampaign=*/true);
  if (Time::Scale() == 0) ResetTimeScale();
  EventManager::Raise(EnterCampaignMode());
}

void GameCheats::MoveLessonOn(bool passed) {
  // The instance is tested first, so that Match() is not asked outside a match.
  const bool inLesson = BaseMatchManager::Instance && Match().InTutorial && tutorialSystem->isPlaying;
  // A graduate's replay has nothing to go on with.
  const bool replay = runtimeMatchData->tutorialData->completed;
  if (!inLesson || replay || tutorialSystem->data->completed) return;
  const int step = tutorialSystem->currentStepIndex;
  const TutorialCheckpoint* target = nullptr;
  // Relies on checkpoints in ascending order: a win stops at the first one past the step, a loss
  // keeps the last one that fits. With checkpoints 0 (menu), 5 (match) and 9 (campaign) and the
  // lesson at step 7, a win gives 9, and a loss gives 0 because 5 lies in the match.
  for (const TutorialCheckpoint& checkpoint : tutorialCheckpoints) {
    if (passed && checkpoint.checkpointID > step) {
      target = &checkpoint;
      break;
    }
    // The battle is over, so a checkpoint in its scene would not open again.
    const bool inBattle = checkpoint.sceneLocation == TutorialCheckpoint::SceneLocation::Match;
    if (!passed && checkpoint.checkpointID <= step && !inBattle) target = &checkpoint;
  }
  if (!target) return;
  // Until then the steps of the battle that is over stay where they are.
  TutorialCommonCanvas::Instance->DisableAll();
  // While this stays false, a later BackToMainMenu returns early above, so a retreat cannot
  // replace the checkpoint chosen for a win.
  tutorialSystem->isPlaying = false;
  lessonResumesAt = target->checkpointID;
}

void GameCheats::SpawnBoss() { Match().SpawnBoss(); }

void GameCheats::TakeDamage(bool player) {
  if (const Ref<PlayerManager> side = player ? Match().player : Match().opponent) side->TakeDamage(1);
}

void GameCheats::AddMana(int val) { Match().player->resourcesManager->AddResources(val); }
void GameCheats::ForceWinLose(bool win) {
  // A duel of the tutorial leaves its result to the lesson's last step, which will not come now.
  const bool noResultScreen = Match().InTutorial && Match().config->gameMode != GameMode::Campaign;
  MoveLessonOn(win);
  Match().EndMatch(win);
  // BackToMainMenu would call MoveLessonOn again as a retreat, and after a win with no later
  // checkpoint that would send the lesson back.
  if (noResultScreen) LeaveForMenu();
}
void GameCheats::SetGameTime() { Time::SetScale(timeScalseSlider->value); }

void GameCheats::ResetTimeScale() {
  Time::SetScale(1);
  // The slider follows, so that the panel shows the speed in force.
  timeScalseSlider->SetValue(1);
}

void GameCheats::ToggleGodMode() {
  // Switching off gives both sides the configured health, not what they had before the toggle.
  const int health = godModeToggle->isOn ? std::numeric_limits<int>::max() : matchConfig->playerHealth;
  for (const Ref<PlayerManager>& side : {Match().player, Match().opponent}) {
    if (!side) continue;
    side->SetCastleHealth(health);
    side->UpdateHealth();
  }
}

// The number is cast as it stands, so the caller must pass a value the enum has.
void GameCheats::SetAutoTrigger(int a) { Match().activeAbilityTargetingType = ActiveAbilityTargetingType{a}; }
