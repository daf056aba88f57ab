/*
 * Turns the clicks of a match into active ability casts. With nothing selected, a click looks for
 * a dragon on the player's attack pods; if charged, it either fires at once or has its possible
 * targets marked, depending on the match's targeting mode and the ability. Further clicks collect
 * targets until FireAt casts at each. The selected dragon, highlighted pod, picks and markers form
 * one state, which Deselect clears as a whole after a cast or a cancel.
 */
#include "abilities/active/active_ability_activation.h"

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/targets.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "campaign/match/campaign_boss.h"
#include "collection/unit.h"
#include "core/ui/mouse_events.h"
#include "core/util/helper.h"
#include "engine/engine.h"

REGISTER(ActiveAbilityActivation) { FIELDS(towerMerge, pickTargetsTxt, TowerSelected, TargetSelected); }
REGISTER(PickTargetsDisplay) {
  FIELDS(displayText);
  METHODS(DisplayText);
}

namespace {
constexpr float kSelectionRadius = 0.45f;
constexpr Vec2 kMarkerOffset{0, 0.8f};

Ref<PlayerManager> Player() { return BaseMatchManager::Instance->player; }

bool IsUnderPointer(const Character& character, Vec2 position) {
  const float radius = character.customSelectionRange != 0 ? character.customSelectionRange : kSelectionRadius;
  return Distance(position, Helper::MousePosition()) < radius;
}

bool NeedsNoAim(const ActiveAbility& ability) {
  return ability.targetingType == ActiveAbilityTargetingEnemies::All ||
         ability.targetingType == ActiveAbilityTargetingEnemies::None;
}

bool IsFriendly(const ActiveAbility& ability) { return ability.targetUnitType == ActiveAbilityTargetUnitType::Allies; }

// Everyone on whom a tap counts while aiming this ability, the caster included.
std::vector<Ref<Character>> Candidates(const ActiveAbility& ability) {
  if (ability.targetUnitType == ActiveAbilityTargetUnitType::All) return {};
  return IsFriendly(ability) ? AbilityTargets::DragonsOf(Player()) : AbilityTargets::FoesOf(*Player());
}
}  // namespace

void ActiveAbilityActivation::OnStart() {
  MouseEvents::Instance->OnClicked.Add(this, &ActiveAbilityActivation::SelectTower);
}

// SelectSourceTower sets the pod and the dragon together and Deselect clears both, so a pod left
// without a dragon means that the reference emptied by itself. The markers and the drag lock must
// then still be undone.
void ActiveAbilityActivation::OnUpdate() {
  // A dragon can be killed while it is being aimed.
  if (highlightedPod && !selectedTower) Deselect();
}

ActiveAbility& ActiveAbilityActivation::SelectedAbility() const { return *selectedTower->unitObject->activeAbility; }

std::vector<Ref<Character>> ActiveAbilityActivation::AvailableTargets() const {
  std::vector<Ref<Character>> targets = Candidates(SelectedAbility());
  // Candidates lists the caster among the allies, but it is not a target for its own ability.
  RemoveFirst(targets, selectedTower);
  return targets;
}

int ActiveAbilityActivation::GetNumberOfTowers(const std::vector<Ref<TowerPod>>& pods) {
  return static_cast<int>(std::ranges::count_if(pods, [](const Ref<TowerPod>& pod) { return pod->occupied; }));
}

void ActiveAbilityActivation::SelectTower() {
  // While a dragon is selected, a click picks a target or cancels; it does not select another
  // dragon as well. The caster is among an ally ability's candidates, so tapping it does not
  // cancel: SelectTargetTower ignores the tap.
  if (selectedTower) {
    for (const Ref<Character>& candidate : Candidates(SelectedAbility())) {
      if (IsUnderPointer(*candidate, candidate->Position())) return SelectTargetTower(candidate);
    }
    return Deselect();
  }
  Deselect();
  for (const Ref<TowerPod>& pod : Player()->attackPods) {
    // The distance is measured to the pod, but the radius is the dragon's own.
    if (pod->occupied && pod->IsAttackPod() && IsUnderPointer(*pod->tower, pod->Position())) {
      return SelectSourceTower(pod->tower);
    }
  }
}

void ActiveAbilityActivation::SelectSourceTower(Ref<Tower> source) {
  const ActiveAbilityTargetingType mode = BaseMatchManager::Instance->activeAbilityTargetingType;
  if (!source->activeAbilityCharged || towerMerge->swappingEnabled) return;
  if (mode == ActiveAbilityTargetingType::Automatic) return;
  selectedTower = source;
  highlightedPod = source->currentPod;
  highlightedPod->Highlight(true, true);

  const bool manual = mode == ActiveAbilityTargetingType::Manual;
  if (manual && !NeedsNoAim(SelectedAbility())) return OfferTargets();
  // No target is passed, since the mode is not manual or the ability needs no aim. Deselect runs
  // before TowerSelected, so its listeners find no dragon selected.
  source->TriggerActiveAbility(nullptr, true);
  Deselect();
  TowerSelected();
  Log::Info(manual ? "[ActiveAbilityActivation] Source selected" : "[ActiveAbilityActivation] Ability Triggered");
}

void ActiveAbilityActivation::OfferTargets() {
  const ActiveAbility& ability = SelectedAbility();
  if (ability.targetUnitType != ActiveAbilityTargetUnitType::All) {
    // With three shots and two targets, both are fired at without another click. With no targets
    // the test below also holds, and FireAt merely deselects without triggering the ability.
    const std::vector<Ref<Character>> targets = AvailableTargets();
    // With enough shots for all of them there is nothing to choose.
    if (ability.numberOfTargets >= Count(targets)) return FireAt(targets);
    for (const Ref<Character>& target : targets) {
      Mark(target, IsFriendly(ability) ? "Arrow_Point_Down_Green" : "Arrow_Point_Down_Red");
    }
    pickTargetsTxt->SetActive(true);
    // In the campaign, aiming at foes leaves dragging enabled and does not raise TowerSelected.
    if (!IsFriendly(ability) && AbilityTargets::InCampaign()) return;
  }
  towerMerge->canDrag = false;
  TowerSelected();
  Log::Info("[ActiveAbilityActivation] Source selected");
}

// The marker is kept twice: in `targetVFXs`, so that Deselect can hide it, and on the unit, so
// that picking a dragon can hide its marker at once.
void ActiveAbilityActivation::Mark(Ref<Character> target, const char* marker) {
  const Ref<VFX> vfx = FxManager::ShowHeld(marker, target->object, kMarkerOffset);
  if (!vfx) return;
  vfx->Follow(target->object);
  targetVFXs.push_back(vfx);
  if (const Ref<Tower> dragon = target.As<Tower>()) dragon->attachedVFX = vfx;
  if (const Ref<CampaignBoss> boss = target.As<CampaignBoss>()) boss->attachedVFX = vfx;
}

void ActiveAbilityActivation::SelectTargetTower(Ref<Character> target) {
  targetTower = target;
  if (!selectedTower || !target) return;
  const ActiveAbility& ability = SelectedAbility();
  const bool sameSide = target->isPlayer == selectedTower->isPlayer;
  if (NeedsNoAim(ability)) {
    if (sameSide) return;
    selectedTower->TriggerActiveAbility(target, true);
    Deselect();
    TargetSelected();
    Log::Info("[ActiveAbilityActivation] Target selected");
    return;
  }
  if (IsFriendly(ability) && !sameSide) return Deselect();
  // A repeated tap must not count as a second pick, or one target could use up several shots.
  if (Contains(targetTowers, target) || target == selectedTower) return;

  targetTowers.push_back(target);
  const int collected = Count(targetTowers);
  if (ability.numberOfTargets > 1) {
    FxManager::ShowText(fmt::format("{0}/{1}!", collected, ability.numberOfTargets), target->object);
  }
  if (const Ref<Tower> dragon = target.As<Tower>()) {
    if (const Ref<VFX> marker = std::exchange(dragon->attachedVFX, nullptr)) marker->HideFX();
  }
  // Fires early once everyone available has been picked. Say three shots were offered against four
  // foes and two have since left the list: the second pick makes 2 of 2 and fires, as a third
  // could not come.
  if (collected < ability.numberOfTargets && collected != Count(AvailableTargets())) return;
  FireAt(targetTowers);
  TargetSelected();
  Log::Info("[ActiveAbilityActivation] Targets selected");
}

// Works on its own copy of the list, as Deselect empties `targetTowers`. Deselect has to come
// last, since the loop reads the selected dragon and its ability for each target.
void ActiveAbilityActivation::FireAt(std::vector<Ref<Character>> targets) {
  for (const Ref<Character>& target : targets) {
    if (target) selectedTower->TriggerActiveAbility(target, SelectedAbility().shootsProjectile);
  }
  Deselect();
}

void ActiveAbilityActivation::Deselect() {
  if (const Ref<TowerPod> pod = std::exchange(highlightedPod, nullptr)) pod->Highlight(false, false);
  selectedTower = nullptr;
  targetTower = nullptr;
  targetTowers.clear();
  for (const Ref<VFX>& marker : std::exchange(targetVFXs, {})) marker->HideFX();
  pickTargetsTxt->SetActive(false);
  towerMerge->canDrag = true;
}

void PickTargetsDisplay::DisplayText(bool show) { displayText->SetActive(show); }
