#pragma once

#include <memory>
#include <vector>

#include "engine/base/containers.h"
#include "engine/scene/scene_object.h"

class Animator;
class BoosterBase;
class Card;
class EnemySpawner;
class GridCell;
class OpponentAI;
class ParticleSystem;
class ProjectileManager;
class ResourcesManager;
class StatusEffectsManager;
class TextManager;
class Tower;
class TowerMerge;
class TowerPod;
class TowerUpgrade;
class Unit;
class UnitItemData;
namespace Opponent {
class OpponentAI_New;
}

// One side of a match, the player's or the bot's: its castle, its pods, its deck with the levels of
// its dragons, and its booster.
class PlayerManager : public Component {
 public:
  // In place of an index: the side chooses.
  static constexpr int kAnyPod = -1;
  static constexpr int kAnyDragon = -1;

  bool isPlayer = false;
  Ref<ResourcesManager> resourcesManager;
  Ref<EnemySpawner> enemySpawner;
  Ref<TowerMerge> towerMerge;
  Ref<TowerUpgrade> towerUpgrade;
  Ref<TextManager> textManager;
  Ref<ProjectileManager> projectileManager;
  Ref<OpponentAI> opponentAI;
  Ref<Opponent::OpponentAI_New> opponentAI_New;
  // Row by row, in three rows.
  std::vector<Ref<TowerPod>> towerPods;
  // The pods that the arena's layout can make attack pods, in the order they unlock.
  std::vector<Ref<TowerPod>> attackPods;
  // The bin.
  Ref<SceneObject> removeUnitObject;
  Ref<Animator> anim;
  Ref<Animator> boostAnim;
  Ref<Animator> boosterScaleAnimation;
  std::vector<Ref<SceneObject>> hearts;
  Ref<SceneObject> heartAnimation;
  Ref<SceneObject> fullTextUI;
  Ref<ParticleSystem> flashBooster;
  Ref<ParticleSystem> electroBooster;
  Ref<ParticleSystem> blueSpread;

  int castleHealth = 0;
  // No summon has been tried yet.
  bool firstMove = true;
  // The tutorial sends the next summon to a pod of its choice.
  bool forcePod = false;
  int forcedPodIndex = 0;

  std::vector<UnitItemData*> playerUnits;
  std::vector<std::shared_ptr<Card>> playerCards;
  OrderedMap<Unit*, int> cardLevels;
  // Mana-upgrade levels, in deck order.
  OrderedMap<Unit*, int> towerLevels;
  OrderedMap<Unit*, int> totalDamage;
  OrderedMap<Unit*, int> unitsCount;

  Ref<BoosterBase> booster;
  float boosterCooldown = 0;
  // The cells that this side's booster has taken from the other side.
  std::vector<Ref<GridCell>> changedCells;

  int killCount = 0;
  int cellsClickedCount = 0;
  int boosterUseCount = 0;
  int availableAttackPods = 0;
  // Towers of the other side that were destroyed.
  int killedUnits = 0;
  int killedBossCount = 0;

  // The dragged tower and the one it was dropped on.
  Callback<Ref<Tower>, Ref<Tower>> OnTowersMergedCallback;
  Callback<Ref<Tower>> OnTowerDumped;

  void Init(std::vector<std::shared_ptr<Card>> cards, std::vector<UnitItemData*> units);
  void OnUpdate() override;
  void OnDisable() override;

  // Effects on the whole side.
  ::StatusEffectsManager& StatusEffectsManager();
  // Empty for the player in the campaign.
  Ref<PlayerManager> OtherSide() const;
  // The towers on the pods, in pod order.
  std::vector<Ref<Tower>> Towers() const;

  // Summons a dragon, by its index in the collection, from the cell at `cellPosition`. False when no
  // pod is free. The caller pays.
  bool AddTower(int towerIndex, Vec2 cellPosition, bool addedFromAbility, bool isOpponentUnit, int forcePodIndex);
  // Makes, but does not seat, the result of a merge onto a pod: a dragon by deck index.
  Ref<Tower> AddTowerAtIndex(int podIndex, int towerIndex);
  void UpgradeTowers(Unit* dragon);
  // Regroups the towers of a dragon that gains from standing next to its own kind.
  void CheckForConnections(Unit* dragon);
  void UpdateUnitsCount(Unit* dragon);
  void AttackPodsCooldown(bool disabled);
  void DisableTextUI();

  void TakeDamage(int damage);
  void SetCastleHealth(int health) { castleHealth = health; }
  void UpdateHealth();

  // While this holds, the booster does not charge.
  bool BoosterCooldown() const { return boosterCooldown > 0; }
  void OnBoosterCharge();
  void OnBoosterConsume();
  void OnBoosterDeactivated();
  void PlayElectroVFX();

 private:
  void InitPods();
  void UnlockAttackPods();
  void InitCardsLevels();
  void UnhookBooster();
  void ShowFullNotice();
  void Check(int podIndex);
  static void ConnectionMerge(const Tower& tower);
  Ref<TowerPod> ChoosePod(const Unit& dragon, int forcePodIndex) const;
  std::shared_ptr<Card> CardFor(UnitItemData* type, bool isOpponentUnit) const;

  std::shared_ptr<::StatusEffectsManager> statusEffectsManager;
};
