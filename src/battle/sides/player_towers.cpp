// How a side places its towers, upgrades them and keeps count of them.

#include "abilities/fx/fx_manager.h"
#include "abilities/passive/ability.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

namespace {
// Check derives the column count from this, so towerPods must hold the same number of pods in each
// row.
constexpr int kPodRows = 3;
constexpr float kFullNoticeSeconds = 2;
}  // namespace

std::vector<Ref<Tower>> PlayerManager::Towers() const {
  std::vector<Ref<Tower>> towers;
  for (const Ref<TowerPod>& pod : towerPods) {
    if (pod->occupied) towers.push_back(pod->tower);
  }
  return towers;
}

bool PlayerManager::AddTower(int towerIndex, Vec2 cellPosition, bool addedFromAbility, bool isOpponentUnit,
                             int forcePodIndex) {
  // Cleared before the checks below, so a summon that finds no room still counts as the first
  // move.
  firstMove = false;
  UnitItemData* type = Match().unitsInventory->items.at(towerIndex);
  Unit* dragon = type->unitData;
  if (Towers().size() == towerPods.size()) {
    if (isPlayer) ShowFullNotice();
    return false;
  }
  const Ref<TowerPod> pod = ChoosePod(*dragon, forcePodIndex);
  // Still possible with room on the board, when a forced index lies outside the list.
  if (!pod) return false;

  const Ref<Tower> tower = InstantiateAt(dragon->towerTemplate, pod->Position());
  tower->ovalUnit->SetPosition(cellPosition);
  // A dragon from outside this side's deck has no entry and starts at level 0.
  tower->towerLevel = towerLevels.GetOr(dragon, 0);
  tower->unitData = type;
  tower->cardData = CardFor(type, isOpponentUnit);
  tower->SetIsOpponentUnit(isOpponentUnit);
  tower->Init(this);
  // The tower has to be seated before the two calls further down, since both find towers through
  // the pods.
  pod->AddTower(tower);
  // A tower summoned by an ability does not fire its own spawn ability.
  if (!addedFromAbility) tower->TriggerAbility(SpecialEffectTrigger::Spawn);
  CheckForConnections(dragon);
  UpdateUnitsCount(dragon);
  Sounds::Play("BuyTower");
  return true;
}

Ref<TowerPod> PlayerManager::ChoosePod(const Unit& dragon, int forcePodIndex) const {
  const bool useAttackSystem = Match().config->useAttackSystem;
  if (useAttackSystem && (forcePod || forcePodIndex != kAnyPod)) {
    // The tutorial's choice beats the caller's index. An index out of range fails the summon, but
    // an occupied pod falls through to the random choice below.
    const int forced = forcePod ? forcedPodIndex : forcePodIndex;
    if (!HasIndex(towerPods, forced)) return nullptr;
    if (!towerPods[forced]->occupied) return towerPods[forced];
  }

  std::vector<Ref<TowerPod>> preferred;
  std::vector<Ref<TowerPod>> others;
  for (const Ref<TowerPod>& pod : towerPods) {
    // Without the attack system every pod suits. With it, pods of the dragon's own ability type
    // are tried first, and the others serve only when none of those is free.
    const bool suits = !useAttackSystem || pod->activeAbilityType == dragon.activeAbilityType;
    if (!pod->occupied) (suits ? preferred : others).push_back(pod);
  }
  return CollectionExtensions::Random(preferred.empty() ? others : preferred);
}

// In the campaign there is no other side to take a card from.
std::shared_ptr<Card> PlayerManager::CardFor(UnitItemData* type, bool isOpponentUnit) const {
  const Ref<PlayerManager> other = OtherSide();
  const PlayerManager& owner = isOpponentUnit && other ? *other : *this;
  // A type missing from the owner's deck falls back to its first card.
  return owner.playerCards.at(std::max(IndexOf(owner.playerUnits, type), 0));
}

void PlayerManager::ShowFullNotice() {
  fullTextUI->SetActive(true);
  CallAfter(kFullNoticeSeconds, &PlayerManager::DisableTextUI);
}

void PlayerManager::DisableTextUI() { fullTextUI->SetActive(false); }

Ref<Tower> PlayerManager::AddTowerAtIndex(int podIndex, int towerIndex) {
  if (towerIndex == kAnyDragon) towerIndex = Random::Range(0, Count(playerUnits));
  UnitItemData* type = playerUnits.at(towerIndex);
  const Ref<TowerPod> pod = towerPods.at(podIndex);
  const Ref<Tower> tower = InstantiateAt(type->unitData->towerTemplate, pod->Position());
  tower->towerLevel = towerLevels.at(type->unitData);
  // Reads the tower still standing on the pod, so this must run before that one is taken away. A
  // tower at merge level 2 yields one at 3.
  tower->SetMergeLevel(pod->tower->mergeLevel + 1);
  tower->unitData = type;
  tower->cardData = playerCards.at(towerIndex);
  tower->Init(this);
  return tower;
}

void PlayerManager::UpgradeTowers(Unit* dragon) {
  if (int* level = towerLevels.Find(dragon)) ++*level;
  for (const Ref<Tower>& tower : Towers()) {
    const int* level = towerLevels.Find(tower->unitObject);
    if (!level) continue;
    // Every deck tower gets its stored level again, but only the upgraded dragon's towers show the
    // effect.
    tower->towerLevel = *level;
    if (tower->unitObject != dragon) continue;
    FxManager::Show("FX_LevelUp", tower->object);
    tower->animLevelUp->Play("LEVEL_UP");
  }
}

void PlayerManager::CheckForConnections(Unit* dragon) {
  if (!dragon->ability || !dragon->ability->connectBuff) return;
  // Two passes are needed: merging follows the groups of neighbouring towers, so each must have
  // its fresh group before the first merge.
  for (int i = 0; i < Count(towerPods); ++i) {
    if (towerPods[i]->currentUnit == dragon) Check(i);
  }
  for (const Ref<TowerPod>& pod : towerPods) {
    if (pod->currentUnit == dragon) ConnectionMerge(*pod->tower);
  }
}

// Groups a pod's tower with those of its own kind that stand right beside, above or below it.
void PlayerManager::Check(int podIndex) {
  // With 15 pods there are 5 columns, and pod 7 sits in row 1, column 2.
  const int columns = Count(towerPods) / kPodRows;
  const TowerPod& pod = *towerPods[podIndex];
  pod.tower->connections = std::make_shared<Tower::Group::element_type>();
  for (int other = 0; other < Count(towerPods); ++other) {
    // Counts rows plus columns apart, so diagonals are out and the pod itself, at 0, is in. Pods 4
    // and 5 of a 5-column board are next in number but 1 + 4 = 5 steps apart.
    const int steps = std::abs(other / columns - podIndex / columns) + std::abs(other % columns - podIndex % columns);
    if (steps <= 1 && towerPods[other]->currentUnit == pod.currentUnit)
      pod.tower->connections->push_back(towerPods[other]->tower);
  }
}

// Joins a tower's group with every group that overlaps it.
void PlayerManager::ConnectionMerge(const Tower& tower) {
  // Works on a copy, so the group being read in the inner loop is not the one being extended.
  const auto group = std::make_shared<Tower::Group::element_type>(*tower.connections);
  // The size is read anew each turn, so towers added on the way are visited too. In a row of
  // three, the first reaches the third through the middle one.
  for (int member = 0; member < Count(*group); ++member) {
    for (const Ref<Tower>& reached : *group->at(member)->connections) CollectionExtensions::Update(*group, reached);
  }
  // All members end up sharing one group object, so a change to it is seen by each of them.
  for (const Ref<Tower>& member : *group) member->connections = group;
}

void PlayerManager::UpdateUnitsCount(Unit* dragon) {
  std::vector<Ref<Tower>> kin = Towers();
  std::erase_if(kin, [dragon](const Ref<Tower>& tower) { return tower->unitObject != dragon; });
  // Stored before the triggers, so abilities that react to the change find the new count.
  unitsCount[dragon] = Count(kin);
  for (const Ref<Tower>& tower : kin) tower->TriggerAbility(SpecialEffectTrigger::UnitsCountChanged);
}

void PlayerManager::AttackPodsCooldown(bool disabled) {
  // Covers every attack slot of the layout, opened or not.
  for (const Ref<TowerPod>& pod : attackPods) pod->AttackChangeColor(disabled);
}
