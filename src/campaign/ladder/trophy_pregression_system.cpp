/*
 * Turns the trophy count into places on a ladder of rungs, and from these sets the home screen,
 * the masks and the claim buttons. OnStart creates the rungs and lays them out over several
 * frames; until that is done the panel can't open. SetTrophyCount is the refresh that the other
 * parts build on, run by wallet changes, by the end of the trophy animation and on opening.
 * CheckForRewards then decides whether the ladder opens by itself. A claimed rung reports back
 * through OnRewardCaimed, which moves on to the next one.
 */
#include "campaign/ladder/trophy_pregression_system.h"

#include "board/boosters/booster_inventory.h"
#include "campaign/chests/chest_manager.h"
#include "campaign/ladder/ladder.h"
#include "campaign/ladder/ui_arena_group.h"
#include "campaign/ladder/ui_arena_item.h"
#include "campaign/ladder/ui_progress_item.h"
#include "campaign/rewards/all_reward.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "campaign/rewards/reward_analytics_events.h"
#include "campaign/rewards/reward_panel.h"
#include "collection/boosters/ui_booster_selection.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/ui/panel_events.h"
#include "core/ui/tabs.h"
#include "engine/engine.h"
#include "tutorial/survey_events.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(TrophyPregressionSystem) {
  FIELDS(profileData, unitsInventory, boosterInventory, chestInventory, chestManager, progressionSystemData, uiTabMenu,
         uiTabbtns, mask, darkTint, container, arenaGroup, canvas, trophiesText, scrollRect, viewPortTransform, line,
         maxLine, homePointer, homePointerIcon, homeBarTransform, homeBar, lobbyArenaParent, rewardPanel,
         allRewardsPanel, layoutGroups, contentSizeFitters, layoutToRebuild, progressionPanel, contentPanel,
         scrollRectTransform, boosterSelection, arenaObject, rewardObject);
  METHODS(ShowPanel, ClosePanel, OnClickCloseProgression, OnScroll);
}

namespace {
// The last unclaimed rung that the ladder opened itself for.
constexpr char kAnnouncedKey[] = "UnclaimedIndex";
constexpr int kSortingOrder = 1;
constexpr float kMaskOverhang = 150;
constexpr float kScrollSeconds = 2;
constexpr float kScrollTolerance = 0.01f;
constexpr int kReportedRewards = 2;

// The fraction of the way from one count to another: 150 between 100 and 200 gives 0.5.
float Share(int from, int to, int value) {
  return InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(value));
}
}  // namespace

void TrophyPregressionSystem::OnEnable() {
  canvas->overrideSorting = true;
  OnRewardCaimed.Add(this, &TrophyPregressionSystem::RewardCaimed);
  if (const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance) {
    // The refresh is added ahead of the check, which works from the count that the refresh stores.
    fly->OnCompleted.Add(this, &TrophyPregressionSystem::SetTrophyCount);
    fly->OnCompleted.Add(this, &TrophyPregressionSystem::CheckForRewards);
  }
  profileData->OnlineData().OnWalletChanged.Add(this, &TrophyPregressionSystem::OnlineData_OnWalletChanged);
}

void TrophyPregressionSystem::OnDisable() {
  canvas->overrideSorting = false;
  isOpen = false;
  OnRewardCaimed.RemoveAll(this);
  if (const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance) fly->OnCompleted.RemoveAll(this);
  profileData->OnlineData().OnWalletChanged.RemoveAll(this);
}

void TrophyPregressionSystem::OnStart() {
  // The rungs must exist first, since RebuildUI lays out the groups created here.
  SpawnRewards();
  StartRoutine(RebuildUI());
}

// The screen is built from the top down, while `progressItems` ascends.
void TrophyPregressionSystem::SpawnRewards() {
  // The rungs keep pointers to these elements, so neither list may grow or shrink while the ladder
  // exists.
  std::vector<TDBracket>& arenas = progressionSystemData->brackets;
  std::vector<Milestone>& milestones = progressionSystemData->milestones;
  for (int a = Count(arenas) - 1; a >= 0; --a) {
    const Ref<UIArenaGroup> group = arenaGoupsList.emplace_back(Instantiate(arenaGroup, container));
    const Ref<UIArenaItem> arenaItem = Instantiate(arenas[a].arenaPrefab, group->object);
    arenaItem->SetItem(&arenas[a], this, a);
    arenaItem->isLast = a == Count(arenas) - 1;
    progressItems.push_back(arenaItem);
    // Nothing lies below the first arena, and the loop below would read index -1.
    if (a == 0) break;

    for (int m = Count(milestones) - 1; m >= 0; --m) {
      const int required = milestones[m].required;
      // Both bounds are exclusive. Between arenas at 100 and 200, milestones from 101 to 199 get a
      // rung; one at exactly 200 gets none, nor does one above the last arena.
      if (required <= arenas[a - 1].required || required >= arenas[a].required) continue;
      progressItems.emplace_back(Instantiate(arenas[a].milestonePrefab, group->object))
          ->SetItem(&milestones[m], this, m);
    }
  }
  // The searches further down stop at the first rung that is too high, so they depend on ascending
  // order.
  std::ranges::reverse(progressItems);
  // The groups were added after the tint, so it has to move behind them in the child order to be
  // drawn over them.
  darkTint->SetAsLastSibling();
  SetTrophyCount();
}

// Lays the ladder out once; nothing on it moves afterwards.
Routine TrophyPregressionSystem::RebuildUI() {
  // Each group is made active and settles its own size before the screen's shared layouts are
  // switched on.
  for (const Ref<UIArenaGroup>& group : arenaGoupsList) {
    group->Show(true);
    co_await group->UpdateLayout();
  }
  for (const Ref<LayoutGroup>& layout : layoutGroups) layout->SetEnabled(true);
  for (const Ref<SizeFitter>& fitter : contentSizeFitters) fitter->SetEnabled(true);
  RebuildLayout(layoutToRebuild);
  co_await EndOfFrame();

  // With the layouts off, a group that OnScroll hides leaves its place empty instead of letting
  // the others close the gap.
  for (const Ref<SizeFitter>& fitter : contentSizeFitters) fitter->SetEnabled(false);
  for (const Ref<LayoutGroup>& layout : layoutGroups) layout->SetEnabled(false);
  for (const Ref<UIArenaGroup>& group : arenaGoupsList) group->Show(false);
  canvas->sortingOrder = kSortingOrder;
  canvas->SetEnabled(false);
  // Set before the call below, which returns at once while this is false.
  initialised = true;
  OnScroll();
}

void TrophyPregressionSystem::OnScroll() {
  if (!initialised) return;
  screenCenter = viewPortTransform->Size().y / 2;
  for (const Ref<UIArenaGroup>& group : arenaGoupsList) {
    // The margin is the group's own height plus one screen: a group of 600 on a screen of 1920
    // stays on until its distance from the centre reaches 2520.
    group->Show(std::abs(group->Position().y - screenCenter) < group->GetYSize() + Screen::Size().y);
  }
}

void TrophyPregressionSystem::OnlineData_OnWalletChanged(int key, double) {
  // Before the rungs are created there is no place to look up, and the checked access in
  // FindPlaceOnLadder would throw.
  if (key != OnlineDataFields::Trophies || progressItems.empty()) return;
  Log::Info("[Progression Ladder] Tophies change detected");
  SetTrophyCount();
  CheckForRewards();
}

void TrophyPregressionSystem::SetTrophyCount() {
  Wallet& onlineData = profileData->OnlineData();
  trophyCount = std::max(0, onlineData.GetInt(OnlineDataFields::Trophies));
  trophiesText->SetNumber(trophyCount);
  maxTrophies = onlineData.GetInt(OnlineDataFields::PlayerMaxTrophies);
  // The record only rises here, so rungs once reached stay unlocked after trophies are lost.
  if (maxTrophies < trophyCount) {
    maxTrophies = trophyCount;
    onlineData.Set(OnlineDataFields::PlayerMaxTrophies, maxTrophies);
  }

  // The order matters. The places come first, then Unlock, which can mark an arena with nothing to
  // claim as taken, and only later GetUnlockedRewards, which skips such arenas. UpdateHomeData
  // needs the arena indices from SetProfileData.
  FindPlaceOnLadder();
  for (int i = 0; i <= lastProgress; ++i) progressItems.at(i)->Unlock();
  SetProfileData();
  UpdateHomeData();
  GetUnlockedRewards();
  // Only the lowest claimable rung is asked here; RewardCaimed passes the turn to the one after
  // it.
  if (const Ref<IProgressItem> next = NextToClaim()) next->ShowClaimButton();
  trophyUpdated = true;
}

int TrophyPregressionSystem::TrophiesOf(int itemIndex) const { return progressItems.at(itemIndex)->GetTrophies(); }

void TrophyPregressionSystem::FindPlaceOnLadder() {
  const int count = Count(progressItems);
  // Take arenas at 0, 100 and 200 with milestones at 50 and 150, so indices 0 to 4. With 120
  // trophies and a record of 160, lastProgress becomes 3, currentProgress 2 and lastArena 2. The
  // next arena and the next reward are then both rung 4.
  for (int i = 0; i < count && TrophiesOf(i) <= maxTrophies; ++i) {
    lastProgress = i;
    if (TrophiesOf(i) > trophyCount) continue;
    currentProgress = i;
    if (progressItems[i]->IsArena()) lastArena = i;
  }

  // The top rung is an arena, so the walk upward ends there. In the last arena, nextArena equals
  // lastArena.
  nextArena = std::min(lastArena + 1, count - 1);
  while (!progressItems.at(nextArena)->IsArena()) ++nextArena;
  // Once the top has been reached this falls back to the rung below it, or to 0 on a ladder of one
  // rung.
  nextReward = lastProgress + 1 < count ? lastProgress + 1 : std::max(0, count - 2);
}

// These indices count arenas, not rungs. With arenas at 0, 100 and 200, a record of 160 and 90
// trophies, maxArena is 1 and currentArena is 0.
void TrophyPregressionSystem::SetProfileData() {
  const std::vector<TDBracket>& arenas = progressionSystemData->brackets;
  for (int i = 0; i < Count(arenas) && arenas[i].required <= maxTrophies; ++i) {
    maxArena = i;
    if (arenas[i].required <= trophyCount) currentArena = i;
  }
  profileData->OnlineData().Set(OnlineDataFields::MaxArena, maxArena);
  profileData->OnlineData().Set(OnlineDataFields::Arena, currentArena);
}

void TrophyPregressionSystem::UpdateHomeData() {
  const auto shareOfArena = [this](int trophies) {
    // The bar spans one arena: 120 trophies between arenas at 100 and 200 fill 0.2 of it.
    return Share(TrophiesOf(lastArena), TrophiesOf(nextArena), trophies);
  };
  homeBar->SetFill(shareOfArena(trophyCount));

  const Ref<IProgressItem> next = progressItems.at(nextReward);
  // nextReward follows the record while the bar follows the present count. After a fall to a lower
  // arena the reward would lie beyond the bar, so the pointer is hidden.
  const bool pointsAtReward = !next->IsArena() && maxArena <= currentArena;
  homePointer->SetActive(pointsAtReward);
  if (pointsAtReward) {
    // The milestone pointed at must list at least one reward, since `at(0)` throws on an empty
    // list.
    homePointerIcon->sprite = next->GetItem()->reward.RewardItems.at(0).Icon();
    homePointer->anchoredPosition.x = homeBarTransform->Size().x * shareOfArena(next->GetTrophies());
  }

  // The lobby arena is replaced on each refresh, even when the arena is still the same.
  Destroy(lobbyArenaObject);
  lobbyArenaObject = Instantiate(progressionSystemData->brackets.at(currentArena).lobbyArenaPrefab, lobbyArenaParent);
}

void TrophyPregressionSystem::GetUnlockedRewards() {
  unlockedRewards.clear();
  unclaimedRewardIndex = -1;
  // This goes by the present count, not the record, so a rung lost again can't be claimed until it
  // is regained. With rungs 2 and 5 unclaimed, the list starts with 2 while the index ends at 5.
  for (int i = 0; i < Count(progressItems) && TrophiesOf(i) <= trophyCount; ++i) {
    if (progressItems[i]->GetItem()->SaveData->Achieved) continue;
    unlockedRewards.push_back(progressItems[i]);
    unclaimedRewardIndex = i;
  }
}

// Rungs that only lead elsewhere are passed over but stay in the list, so they can't block the
// rewards above them.
Ref<IProgressItem> TrophyPregressionSystem::NextToClaim() const {
  for (const Ref<IProgressItem>& item : unlockedRewards) {
    if (item->CanBeClaimed()) return item;
  }
  return nullptr;
}

void TrophyPregressionSystem::CheckForRewards() {
  if (rewardsChecked && !trophyUpdated) return;
  GetUnlockedRewards();
  // The highest unclaimed rung is the one already announced, so the ladder stays shut and the
  // survey gets its chance.
  if (Prefs::GetInt(kAnnouncedKey, -1) == unclaimedRewardIndex) return EventManager::Raise(CHECK_FOR_SURVEY());

  // Stored even when a lesson keeps the panel shut, so the same rung is not announced afterwards.
  Prefs::SetInt(kAnnouncedKey, unclaimedRewardIndex);
  const bool inLesson = TutorialCommonCanvas::Instance && TutorialCommonCanvas::Instance->tutorialEnabled;
  if (unclaimedRewardIndex != -1 && !inLesson) ShowPanel();
  rewardsChecked = true;
}

void TrophyPregressionSystem::ShowPanel() {
  Log::Info("[Progression System] Show");
  if (!initialised) return;

  isOpen = true;
  scrollRect->SetVerticalPosition(0);
  canvas->SetEnabled(true);
  // The mask and the scroll target below both use the indices that this refresh works out.
  SetTrophyCount();
  SetMask();
  ScrollToPosition(unclaimedRewardIndex != -1 ? unclaimedRewardIndex : lastProgress);
  OnProgressionOpened();
  // The receiver gets a way to close the panel, which leads through ClosePanel and so also resets
  // isOpen.
  EventManager::Raise(DisplayPanel(object->name, object, canvas, {}, [this] { ClosePanel(); }));
}

void TrophyPregressionSystem::ClosePanel() {
  canvas->SetEnabled(false);
  isOpen = false;
  Panels::Close(object->name);
  OnProgressionClosed();
}

// The survey is tied to this button; code that calls ClosePanel directly, as an arena's way to the
// campaign does, doesn't raise it.
void TrophyPregressionSystem::OnClickCloseProgression() {
  ClosePanel();
  EventManager::Raise(CHECK_FOR_SURVEY());
}

void TrophyPregressionSystem::ScrollToPosition(int index) {
  const Ref<IProgressItem> unclaimed = NextToClaim();
  // The index counts only when nothing can be claimed. With rungs 2 and 5 claimable, ShowPanel
  // passes 5 but the view goes to 2.
  ScrollToPosition(unclaimed ? unclaimed : progressItems.at(index));
}

void TrophyPregressionSystem::ScrollToPosition(Ref<IProgressItem> item) {
  // An earlier scroll still running would fight the new one over the position.
  scrolling.Kill();
  const float from = scrollRect->NormalizedPosition().y;
  const float to = CenterOnItem(*item->object).y;
  if (std::abs(to - from) <= kScrollTolerance) return;
  scrolling = Tweens::Number(this, from, to, kScrollSeconds, [this](float y) {
    // The player's finger takes over.
    if (Input::PointerHeld()) return scrolling.Kill();
    scrollRect->SetVerticalPosition(y);
  });
}

Vec2 TrophyPregressionSystem::CenterOnItem(const SceneObject& target) const {
  return scrollRect->PositionCentering(target);
}

void TrophyPregressionSystem::OpenRewardPanel(const Reward& reward) { rewardPanel->ShowPanel(reward); }

float TrophyPregressionSystem::HeightOf(int itemIndex) const {
  // Measured in the container, so it stays the same while the ladder scrolls. It is meaningful
  // only once the layout is done.
  return container->ToLocal(progressItems.at(itemIndex)->Position()).y;
}

void TrophyPregressionSystem::SetMask() {
  const float offset = GetOffset(false);
  // The uncovered part ends at the highest rung ever reached plus the progress beyond it.
  const float highest = HeightOf(lastProgress) + offset;
  Log::Info("progressPos : {0} | offset: {1}", HeightOf(lastProgress), offset);

  // The negative top inset lets the cover stick out past the upper edge.
  mask->SetInsets({.top = -kMaskOverhang, .bottom = highest});
  maxLine->sizeDelta.y = highest;
  line->sizeDelta.y = HeightOf(currentProgress) + GetOffset(true);
  // The tint starts half a rung higher than the mask, to keep clear of the rung just reached.
  darkTint->SetInsets({.top = -kMaskOverhang, .bottom = highest + progressItems[lastProgress]->object->Size().y / 2});
}

// How far the player's trophies reach from a rung toward the next.
float TrophyPregressionSystem::GetOffset(bool useCurrentProgress) const {
  const int index = useCurrentProgress ? currentProgress : lastProgress;
  // The top rung has no neighbour above to measure against.
  if (index >= Count(progressItems) - 1) return 0;
  // Rungs at heights 300 and 500, for 100 and 200 trophies, give 100 at 150 trophies.
  return (HeightOf(index + 1) - HeightOf(index)) * Share(TrophiesOf(index), TrophiesOf(index + 1), trophyCount);
}

void TrophyPregressionSystem::RewardCaimed(Ref<IProgressItem> item) {
  allRewardsPanel->Show(*item->GetItem());

  const std::vector<Reward>& rewards = item->GetItem()->reward.RewardItems;
  // The event carries two entries whatever the reward holds: a single reward leaves the second at
  // its default, and a third is left out.
  std::vector<RewardDataAnalytics> entries(kReportedRewards);
  for (int i = 0; i < std::min(kReportedRewards, Count(rewards)); ++i) {
    const Reward& reward = rewards[i];
    // Each reward reported here needs at least one tag, or `at(0)` throws.
    const std::string& tag = reward.Tags().at(0);
    UnitItemData* dragon = reward.Name() == "Unit" ? unitsInventory->FindType(tag) : nullptr;
    entries[i] = RewardDataAnalytics(reward.Name(), reward.Name(), tag, ToInt(reward.amount), dragon);
  }
  const int arena = profileData->OnlineData().GetInt(OnlineDataFields::Arena);
  EventManager::Raise(
      PROGRESSION_REWARD(arena + 1, progressionSystemData->brackets.at(arena).name, trophyCount, entries));

  // Taken off the list before the search, which would otherwise return the same rung again.
  RemoveFirst(unlockedRewards, item);
  if (const Ref<IProgressItem> next = NextToClaim()) {
    next->ShowClaimButton();
    ScrollToPosition(next);
  }
}
