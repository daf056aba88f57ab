/*
 * Carries the steps that match types share, from set-up to the result screen. PrepareMatch fixes
 * the decks, PrepareWaves copies the player's into the factory, and InitGrid hands that factory to
 * the grid, so they run in this order, with `config` set before the last two. During play, a tap
 * on a cell arrives at CellClicked as an event and passes through SummonFrom, which adds the
 * tower, takes the payment and deals the cell a new dragon. `matchEnded` blocks further summons
 * and also tells OnDisable whether a slowed clock is to be put back.
 */
#include "battle/match/base_match_manager.h"

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/status/alignment_config.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/boosters/booster_manager_td.h"
#include "battle/boosters/proto_booster.h"
#include "battle/match/match_events.h"
#include "battle/match/objects_container.h"
#include "battle/match/pvp_analytics_events.h"
#include "battle/match/wave_number.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tween_manager.h"
#include "battle/towers/tower_bars.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/boosters/booster_inventory.h"
#include "board/grid/gameplay_grid.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/attack_pods_config.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/events/core_events.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/ui/toast_message.h"
#include "core/util/collection_extensions.h"
#include "core/util/singleton.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

REGISTER(BaseMatchManager) {
  FIELDS(runtimeMatchData, objectsContainer, matchConfigContainer, profile, unitsInventory, cardsUpgradeConfig,
         attackPodsConfig, alignmentConfig, boosterManager, gameplayGrid, hiddenCellsCover, player, opponent,
         towersBarsManager, waveTimerObject, waveTimerText, waveText, waveBar, bossIcon, animIcon, animBarFill,
         enemiesContainer, enemyDamageText, towerDamageText, damageTextContainer, activeAbilityTargetingType);
}

namespace {
constexpr int kGridSize = 4;
constexpr int kEnemyTextCopies = 500;
constexpr int kTowerTextCopies = 30;
constexpr int kZombieCopies = 30;
constexpr int kUnlistedZombieCopies = 10;
constexpr int kFewestAligned = 3;
constexpr int kPair = 2;
constexpr float kEndingTimeScale = 0.5f;
constexpr float kEndingSeconds = 1;

// The listeners go as well, or the next use of this pooled text would trigger the callback of the
// previous one.
void Release(ObjectPool<TweenManager>& pool, Ref<TweenManager> text) {
  pool.FreeObject(text);
  text->maxDurationAnim->onComplete.Clear();
}

// An empty deck is played with the first five dragons, and a dragon that stands in is lent a new card.
void CompleteDeck(std::vector<UnitItemData*>& units, CardList& cards, const std::vector<UnitItemData*>& collection) {
  if (units.empty()) {
    for (int i = 0; i < kDeckSize; ++i) units.push_back(collection.at(i));
  }
  // Matches the cards to the units by index: a deck of five with three cards gains two empty
  // places, which the loop fills. A place without a unit is given no card.
  cards.resize(units.size());
  for (int i = 0; i < Count(units); ++i) {
    if (units[i] && !cards[i]) cards[i] = Card::Create(*units[i], IndexOf(collection, units[i]), 0);
  }
}
}  // namespace

void BaseMatchManager::OnCreate() { KeepFirstInstance(Instance, this); }

void BaseMatchManager::OnEnable() {
  Sounds::StopMusic("Music_Menu");
  canInteract = true;
  runtimeMatchData->OnGameStateChanged.Add(this, &BaseMatchManager::GameStateChanged);
  EventManager::AddListener(this, &BaseMatchManager::CellClicked);
}

void BaseMatchManager::OnDisable() {
  runtimeMatchData->OnGameStateChanged.Remove(this, &BaseMatchManager::GameStateChanged);
  if (TutorialCommonCanvas::Instance) TutorialCommonCanvas::Instance->skipTutorialButton->onClick.Clear();
  EventManager::RemoveListener(this, &BaseMatchManager::CellClicked);
  if (!InTutorial) Sounds::StopMusic("Music_Gameplay");
  // Leaving during the ending must not leave the rest of the game in slow motion.
  if (matchEnded && Time::Scale() == kEndingTimeScale) Time::SetScale(1);
}

void BaseMatchManager::PrepareMatch(bool campaign) {
  // A match that was given an id keeps it; otherwise a new one is made, which the events of this
  // match can share.
  matchID = runtimeMatchData->matchID.empty() ? NewGuid() : runtimeMatchData->matchID;
  Sounds::StopMusic("Music_Menu");
  Sounds::PlayMusic("Music_Gameplay");

  // The order matters: the opponent's deck is read before FillNull runs and the player's after it.
  // CompleteDeck then works on the player's lists alone.
  unitsInventory->SetDeckData(campaign);
  opponentUnits = unitsInventory->OpponentSelectedUnits();
  opponentCards = unitsInventory->opponentSelectedCards;
  unitsInventory->FillNull();
  playerUnits = unitsInventory->ResolvedUnits(campaign);
  playerCards = unitsInventory->ResolvedCards(campaign);
  CompleteDeck(playerUnits, playerCards, unitsInventory->items);
}

void BaseMatchManager::GenerateTextPools() {
  damageEnemyTextPool = {enemyDamageText, kEnemyTextCopies, damageTextContainer};
  damageTowerTextPool = {towerDamageText, kTowerTextCopies, damageTextContainer};
}

void BaseMatchManager::GeneratePools() {
  GenerateTextPools();
  creeps = config->GetCreeps();
  for (Creep* creep : creeps) enemiesPool[creep] = {creep->enemyTemplate, kZombieCopies, enemiesContainer};
}

void BaseMatchManager::GeneratePool(Creep* creep) {
  if (enemiesPool.contains(creep)) return;
  enemiesPool[creep] = {creep->enemyTemplate, kUnlistedZombieCopies, enemiesContainer};
}

void BaseMatchManager::PrepareWaves() {
  // The factory needs at least as many places as the deck, and the deck may hold no null unit.
  for (int i = 0; i < Count(playerUnits); ++i) ingredientDatas.units.at(i) = playerUnits[i]->unitData->towerIngredient;
  difficultyTimer = config->difficultyStepTime;
  waveTimer = config->waves.at(waveIndex).duration;
  minibossTimer = config->minibossTimer;
}

// Can run again on the same grid, which is built only while it has no cells. The grid is given a
// pointer to this object's factory, so the factory must stay in place while the grid uses it.
void BaseMatchManager::InitGrid(GridPattern::Type type) {
  // On a second set-up, a cell that a booster holds would be sorted to the wrong side.
  boosterManager->DeactivateBoosters();
  // A reference, so after Init it shows the new cells and the loops below see them.
  const Matrix<Ref<GridCell>>& cells = gameplayGrid->cells;
  if (cells.Count() == 0) gameplayGrid->Init(kGridSize, &ingredientDatas, type);
  if (config->useOnlyBlueCells) {
    // With 16 cells, 0 to 7 are hidden and 8 to 15 become the player's. GetCells sorts the cells
    // by side and so must come after this.
    const int half = cells.Count() / 2;
    for (int i = 0; i < half; ++i) cells[i]->object->SetActive(false);
    for (int i = half; i < cells.Count(); ++i) cells[i]->SetIsPlayerCell(true);
  }
  if (hiddenCellsCover) hiddenCellsCover->SetActive(config->useOnlyBlueCells);
  GetCells();
}

// Both sides take this path and differ by `isPlayer`. The booster is set before Init and the cells
// before UpdateText, so that each call finds them in place.
void BaseMatchManager::InitPlayer(Ref<PlayerManager> side) {
  const bool mine = side->isPlayer;
  side->booster = mine ? runtimeMatchData->playerBooster : runtimeMatchData->opponentBooster;
  side->Init(mine ? playerCards : opponentCards, mine ? playerUnits : opponentUnits);
  side->textManager->playerCells = GetCellsRenderer(mine);
  side->textManager->UpdateText();
}

// The cast gives null for a side without a booster or with one of another kind, and nothing
// happens then. The booster learns its side before GetCells is called on it.
void BaseMatchManager::InitBooster(Ref<PlayerManager> side) {
  const Ref<ProtoBooster> booster = side->booster.As<ProtoBooster>();
  if (!booster) return;
  booster->isPlayerBooster = side->isPlayer;
  booster->GetCells();
}

bool BaseMatchManager::HasNullBooster() const {
  const Ref<ProtoBooster> booster = player->booster.As<ProtoBooster>();
  return booster && booster->isNullBooster;
}

void BaseMatchManager::HideBooster() {
  Log::Error("Null booster");
  player->textManager->boosterObject->SetActive(false);
}

// Looks for three or more dragons of one element; in a deck of five, at most one element can have
// that many. Counts of 3, 2, 0, 0, 0 first give 3, and the pair raises the number to 5 with
// `twoPairs` true, which tells a three and a pair from five of one element. Counts of 2, 2, 1, 0,
// 0 leave it at 0.
void BaseMatchManager::CheckAlignament() {
  int number = 0;
  for (const int count : unitAlignament) {
    if (count >= kFewestAligned) number = count;
  }
  const bool twoPairs = number == kFewestAligned && Contains(unitAlignament, kPair);
  if (twoPairs) number = kDeckSize;
  Log::Info("[BaseMatchManager] Alignment found - {}, {}", number, Text::Bool(twoPairs));

  const AlignmentConfig::Alignment* alignment = alignmentConfig->GetAlignmentByNumber(number, twoPairs);
  if (!alignment) return;
  const StatusEffect& bonus = alignment->statusEffect;
  player->StatusEffectsManager().AddStatusEffect("AlignmentBuff", bonus, bonus.amount);
  Log::Info("[BaseMatchManager] Alignment - {}, {}, {}", number, Text::Bool(twoPairs), Text::Number(bonus.amount));
}

void BaseMatchManager::CellClicked(const ClickedCell_Event& event) {
  if (!canInteract) return;
  if (!event.cell->IsPlayerCell()) {
    if (ToastMessage::Instance) {
      ToastMessage::Instance->ShowToast("You can't summon dragons from your opponent's cells!");
    }
    return;
  }

  // Read before SummonFrom, because a summon deals the cell another dragon and the index could
  // then name the wrong one.
  const int towerIndex = TowerIndexOf(*event.cell);
  if (SummonFrom(event.cell) != Summon::FromTakenCell) return;
  EventManager::Raise(PVP_BOOSTER_UNIT_SWAP(matchID, player->booster->boosterData,
                                            unitsInventory->items.at(towerIndex)->unitData, player->boosterUseCount,
                                            Count(player->changedCells)));
}

// A cell in `changedCells` skips the price and the booster charge and is redealt from the
// opponent's deck; another cell is paid for and redealt from the player's.
BaseMatchManager::Summon BaseMatchManager::SummonFrom(Ref<GridCell> cell) {
  // The side is switched off once the match is over.
  if (cell->IsBusy() || matchEnded) return Summon::None;
  const bool taken = Contains(player->changedCells, cell);
  if (!taken && !player->resourcesManager->CanBuyUnit()) return Summon::None;
  // Comes before the redeal and the payment, so a summon that finds no place costs nothing and
  // leaves the cell's dragon as it was.
  if (!player->AddTower(TowerIndexOf(*cell), cell->Position(), /*addedFromAbility=*/false, /*isOpponentUnit=*/taken,
                        PlayerManager::kAnyPod))
    return Summon::None;

  Redeal(*cell, taken ? opponentUnits : playerUnits);
  if (!taken) {
    player->resourcesManager->RemoveResources();
    const bool charges = config->boosterFillType == BoosterFillType::BuyingUnits && !player->BoosterCooldown();
    if (charges) boosterManager->ChargePlayerBooster();
  }
  player->textManager->UpdateText();
  return taken ? Summon::FromTakenCell : Summon::Paid;
}

int BaseMatchManager::TowerIndexOf(const GridCell& cell) const {
  const std::vector<UnitItemData*>& types = unitsInventory->items;
  for (int i = 0; i < Count(types); ++i) {
    if (types[i]->unitData->towerIngredient == cell.Ingredient()) return i;
  }
  return -1;
}

void BaseMatchManager::Redeal(const GridCell& cell, const std::vector<UnitItemData*>& deck) {
  IngredientData* dragon = CollectionExtensions::Random(deck)->unitData->towerIngredient;
  gameplayGrid->ChangeIngredientAtPos(cell.pos.x, cell.pos.y, dragon, /*useCallback=*/true, /*animate=*/true,
                                      /*premiumIng=*/false);
}

void BaseMatchManager::ReleaseDamageText(Ref<TweenManager> text) { Release(damageEnemyTextPool, text); }

void BaseMatchManager::ReleaseTowerDamageText(Ref<TweenManager> text) { Release(damageTowerTextPool, text); }

void BaseMatchManager::playBarAnimation() {
  animBarFill->Play("ManaBarVFXFull");
  animIcon->Play("ManaBarVFX 1");
}

void BaseMatchManager::SkipTutorial() {
  // Needs a TutorialSystem in the scene. The step reached is reported before Play is called with
  // index 0.
  const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>();
  EventManager::Raise(FTUE_SKIP(tutorial->currentStepIndex));
  tutorial->Play(runtimeMatchData->tutorialData, 0);
  EventManager::Raise(BackToMainMenu_Event());
  TutorialCommonCanvas::Instance->Clear();
  // A lesson may have stopped the clock.
  Time::SetScale(1);
}

void BaseMatchManager::AnnounceEnd() {
  OnMatchEnded();
  OnMatchEnded.Clear();
}

void BaseMatchManager::ClearSide(Ref<PlayerManager> side) {
  side->enemySpawner->RemoveEnemies(true, false);
  side->object->SetActive(false);
}

// Callers must have set `matchEnded`: if the match is left during the wait, OnDisable relies on
// that flag to restore the speed. Otherwise the speed is normal again before the result screen is
// announced.
Routine BaseMatchManager::GameEnd(bool playerWin, int trophies, int coins, bool skipRewards) {
  Time::SetScale(kEndingTimeScale);
  co_await Seconds(kEndingSeconds);

  FxManager::HideAll();
  Log::Info("Hidden all VFX.");
  Time::SetScale(1);
  EventManager::Raise(ShowEndScreen_Event(playerWin, trophies, coins, skipRewards));
}
