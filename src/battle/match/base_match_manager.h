#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/match/match_config.h"
#include "board/grid/ingredient_data.h"
#include "core/util/object_pool.h"
#include "core/util/rng.h"
#include "engine/base/containers.h"

class AlignmentConfig;
class Animator;
class AttackPodsConfig;
class BoosterManager_TD;
class Card;
class CardsUpgradeConfig;
class Enemy;
class GameplayGrid;
class Image;
class Label;
class ObjectsContainer;
class PlayerManager;
class ProfileData;
class RuntimeMatchData;
class SpriteRenderer;
class TowersBarsManager;
class TweenManager;
class UnitItemData;
class UnitsInventory;
class WaveNumber;
enum class ActiveAbilityTargetingType;
struct ClickedCell_Event;

// The director of a match scene, through which everything in a battle reaches the rest and the
// tutorial steers the match. It knows the steps that every match shares; the wave loop and the
// ending are its subclasses'.
class BaseMatchManager : public Component {
 public:
  static inline Ref<BaseMatchManager> Instance;
  static constexpr float kCountdownSeconds = 3;

  RuntimeMatchData* runtimeMatchData = nullptr;
  ObjectsContainer* objectsContainer = nullptr;
  MatchConfigContainer* matchConfigContainer = nullptr;
  ProfileData* profile = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  AttackPodsConfig* attackPodsConfig = nullptr;
  AlignmentConfig* alignmentConfig = nullptr;
  Ref<BoosterManager_TD> boosterManager;
  Ref<GameplayGrid> gameplayGrid;
  // Laid over the cells that a blue-cells-only match hides, so that their half reads as sealed.
  Ref<SceneObject> hiddenCellsCover;
  Ref<PlayerManager> player;
  // Empty in the campaign.
  Ref<PlayerManager> opponent;
  Ref<TowersBarsManager> towersBarsManager;
  Ref<SceneObject> waveTimerObject;
  Ref<Label> waveTimerText;
  Ref<WaveNumber> waveText;
  Ref<Image> waveBar;
  Ref<Image> bossIcon;
  // The flash of the mana bar.
  Ref<Animator> animIcon;
  Ref<Animator> animBarFill;
  Ref<SceneObject> enemiesContainer;
  Template<TweenManager> enemyDamageText;
  Template<TweenManager> towerDamageText;
  Ref<SceneObject> damageTextContainer;
  ActiveAbilityTargetingType activeAbilityTargetingType{};

  // A scripted match: no zombie crosses, a win is not counted and no result is shown.
  bool InTutorial = false;
  // Holds the whole wave loop.
  bool StopSpawning = false;
  bool CanUseBooster = true;
  bool CanRemoveUnits = true;
  bool CanMergeUnits = true;
  bool CanInteractWithUnits = true;
  bool CanSwapUnits = true;
  // The campaign's bosses stand still.
  bool DisableOpponent = false;
  // Taps on the grid and on the upgrades count.
  bool canInteract = true;

  std::string matchID;
  MatchConfig* config = nullptr;
  std::vector<UnitItemData*> playerUnits;
  std::vector<UnitItemData*> opponentUnits;
  std::vector<std::shared_ptr<Card>> playerCards;
  std::vector<std::shared_ptr<Card>> opponentCards;
  // How many of the player's dragons are of each element.
  std::array<int, 5> unitAlignament{};
  UnitFactory ingredientDatas;
  std::vector<Ref<GridCell>> playerCells;
  std::vector<Ref<GridCell>> opponentCells;

  ObjectPool<TweenManager> damageEnemyTextPool;
  ObjectPool<TweenManager> damageTowerTextPool;
  std::vector<Creep*> creeps;
  OrderedMap<Creep*, ObjectPool<Enemy>> enemiesPool;
  RNG creepSpawnRNG;
  RNG minibossSpawnRNG;
  RNG bossSpawnRNG;

  // Stays at the last configured wave, while the number counts on from 0.
  int waveIndex = 0;
  int waveNumber = 0;
  // The coming boss; changed through SetBossIndex.
  int bossIndex = 0;
  int difficultySteps = 0;
  float difficultyTimer = 0;
  float minibossTimer = 0;
  float waveTimer = 0;
  float lastSpawnTime = 0;
  float matchTime = 0;
  bool bossPhase = false;
  // The opening countdown runs.
  bool starting = false;
  // The pause between two waves runs.
  bool betweenWavesTimer = false;
  bool matchEnded = false;

  Callback<> OnWaveEnd;
  // Told once, then cleared.
  Callback<> OnMatchEnded;

  // Sets the match up and starts the countdown. The tutorial runs it again.
  virtual void Init() {}
  virtual void GameStateChanged() {}
  virtual void GeneratePools();
  // Sorts the cells by side and deals them new dragons.
  virtual void GetCells() {}
  virtual void RegenerateGrid() {}
  virtual void InitPlayers() {}
  virtual void InitPlayer(Ref<PlayerManager> side);
  // One zombie of the running wave on each path.
  virtual void SpawnEnemy();
  virtual Ref<Enemy> SpawnEnemy(Creep* /*creep*/, bool /*onPlayerPath*/) { return nullptr; }
  virtual void SpawnMiniboss() {}
  virtual void SpawnBoss() {}
  virtual void SpawnBoss(Creep* /*bossData*/, int /*health*/) {}
  virtual void SpawnGrave() {}
  virtual void CellClicked(const ClickedCell_Event& event);
  virtual std::vector<Ref<SpriteRenderer>> GetCellsRenderer(bool /*ofPlayer*/) { return {}; }
  virtual void CheckForWin() {}
  virtual void EndMatch(bool /*playerWin*/) {}

  // For a kind that no wave lists; nothing happens when it has a pool.
  void GeneratePool(Creep* creep);
  void InitGrid(GridPattern::Type type);
  void InitBooster(Ref<PlayerManager> side);
  void InitRNG();
  // Also shows that boss's icon.
  void SetBossIndex(int index);
  // The extra health of a zombie that appears now.
  int GetCreepDifficultyHealth() const;
  // Gives the player's side the bonus that `unitAlignament` earns.
  void CheckAlignament();
  // The place in the collection of the dragon that a cell shows; -1 when it is none.
  int TowerIndexOf(const GridCell& cell) const;
  // Turns the cell over to a random dragon of a deck.
  void Redeal(const GridCell& cell, const std::vector<UnitItemData*>& deck);

  void ReleaseDamageText(Ref<TweenManager> text);
  void ReleaseTowerDamageText(Ref<TweenManager> text);
  void playBarAnimation();
  // Breaks off a replay of the tutorial and goes back to the menu.
  void SkipTutorial();

  Routine Starting(float timeIsSeconds);
  // The pause between two waves.
  Routine WaitOneSec();
  // A moment of slow motion, then the result screen.
  Routine GameEnd(bool playerWin, int trophies, int coins, bool skipRewards);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The sides and displays start only once the match is set up.
  int ExecutionOrder() const override { return -10; }

 protected:
  enum class Summon { None, Paid, FromTakenCell };

  // Takes the match id and both decks, and changes the music.
  void PrepareMatch(bool campaign);
  void GenerateTextPools();
  // Stocks the grid's factory and winds up the timers.
  void PrepareWaves();
  // Counts the match's time; false while the wave loop stands still.
  bool StepClock();
  void StepDifficulty();
  void StepMinibossTimer();
  void StepWaveTimer();
  // Moves on to the next wave's number, zombies and time.
  void AdvanceWave();
  // Summons from one of the player's cells, and pays unless the booster has taken it.
  Summon SummonFrom(Ref<GridCell> cell);
  bool HasNullBooster() const;
  void HideBooster();
  void AnnounceEnd();
  void ClearSide(Ref<PlayerManager> side);
};
