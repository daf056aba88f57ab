/*
 * Sets up one side of a match and keeps its castle health, attack pods, card levels and booster in
 * step. Init hands the deck over, opens pods by the match's rules, works out levels and links the
 * helper components back to this side before starting them. After that the work is driven by
 * events: damage updates the hearts and may end the match, while booster callbacks play effects,
 * raise analytics and start a cooldown that OnUpdate runs down.
 */
#include "battle/sides/player_manager.h"

#include "abilities/status/status_effects_manager.h"
#include "battle/boosters/booster_manager_td.h"
#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "battle/match/current_match.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/side_analytics_events.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/sides/tower_upgrade.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/attack_pods_config.h"
#include "campaign/model/campaign_node.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit_item_data.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(PlayerManager) {
  FIELDS(isPlayer, resourcesManager, enemySpawner, towerMerge, towerUpgrade, textManager, projectileManager, opponentAI,
         opponentAI_New, towerPods, attackPods, removeUnitObject, anim, boostAnim, boosterScaleAnimation, hearts,
         heartAnimation, fullTextUI, flashBooster, electroBooster, blueSpread);
}

namespace {
constexpr int kLastMarkedHeart = 2;
constexpr float kElectroDelay = 0.3f;
constexpr int kStreakLevelBonus = 3;

BoosterItemData* SelectedBooster() { return Match().boosterManager->boosterInventory->PlayerSelectedBooster(); }

// The plain bot's cards are a little behind, unless the player is on a winning streak.
int BotCardLevel(const UnitItemData& type, int level) {
  // The streak swaps the small random offset for a fixed +3, so the bot's cards then rise above
  // the level given.
  const bool onStreak = Match().profile->PlayerStats().GetInt(ProfileDataFields::CurrentWinStreak) >= Bot::kStreak;
  const int offset = onStreak ? kStreakLevelBonus : Random::Range(-1, 1);
  // Levels index the rarity's xpRequired row, so the last index is the cap. With 10 entries, level
  // 8 on a streak gives 11 and is cut to 9; level 0 with an offset of -1 is raised back to 0.
  const int top = Count(Match().cardsUpgradeConfig->RarityRow(type.category).xpRequired) - 1;
  return std::max(std::min(level + offset, top), 0);
}
}  // namespace

void PlayerManager::Init(std::vector<std::shared_ptr<Card>> cards, std::vector<UnitItemData*> units) {
  const MatchConfig& config = *Match().config;
  castleHealth = config.playerHealth;
  playerCards = std::move(cards);
  playerUnits = std::move(units);
  // Exactly one of the two bots is left enabled, chosen by the attack system setting.
  if (!isPlayer && opponentAI && opponentAI_New) {
    opponentAI->SetEnabled(!config.useAttackSystem);
    opponentAI_New->SetEnabled(config.useAttackSystem);
  }
  InitPods();
  InitCardsLevels();

  // These links come before the Init calls: ResourcesManager::Init sets the mana, which at once
  // reaches through playerManager to refresh the text.
  resourcesManager->playerManager = towerMerge->playerManager = this;
  towerUpgrade->playerManager = textManager->playerManager = this;
  resourcesManager->Init();
  towerUpgrade->UpdateColors();
  UpdateHealth();

  // Drops earlier listeners first, so a repeated Init does not make each callback run twice. The
  // booster must be assigned by now, as the lines below use it unchecked.
  UnhookBooster();
  booster->OnBoosterActivated.Add(this, &PlayerManager::OnBoosterDeactivated);
  booster->OnCurrentChargeChanged.Add(this, &PlayerManager::OnBoosterCharge);
  booster->OnBoosterConsume.Add(this, &PlayerManager::OnBoosterConsume);
  towerMerge->Init();
  if (!isPlayer && opponentAI_New && opponentAI_New->Enabled()) opponentAI_New->Init();
}

void PlayerManager::InitPods() {
  for (const Ref<TowerPod>& pod : towerPods) pod->playerManager = this;
  if (Match().config->useAttackSystem) return UnlockAttackPods();
  for (const Ref<TowerPod>& pod : towerPods) pod->SetActiveAbilityType(ActiveAbilityType::Support);
}

// Both sides take the layout of the player's arena, but each opens its own share of it.
void PlayerManager::UnlockAttackPods() {
  const AttackPodsConfig& rules = *Match().attackPodsConfig;
  const int playerTrophies = Match().profile->OnlineData().GetInt(OnlineDataFields::Trophies);
  // Ends on the last band whose trophies the player has reached, so bands must be listed in rising
  // order. With bands at 0, 500 and 1000, 700 trophies pick the 500 one; below all of them, the
  // first is used.
  const ArenaAttackPods* layout = &rules.arenaAttackPods.at(0);
  for (const ArenaAttackPods& band : rules.arenaAttackPods) {
    if (band.trophies <= playerTrophies) layout = &band;
  }
  for (int i = 0; i < Count(layout->attackPodsIndex); ++i) attackPods.at(i) = towerPods.at(layout->attackPodsIndex[i]);

  availableAttackPods = 0;
  const auto unlock = [this](int slot) {
    attackPods.at(slot)->SetActiveAbilityType(ActiveAbilityType::Attack);
    // Counted for the player alone; the slot opened by default below does not go through here and
    // is not counted.
    if (isPlayer) ++availableAttackPods;
  };
  if (rules.firstUnlockedByDefault) attackPods.at(0)->SetActiveAbilityType(ActiveAbilityType::Attack);
  if (isPlayer && rules.unlockByNode) {
    for (int i = 0; i < Count(rules.nodes) && i + 1 < Count(attackPods); ++i) {
      // Node i opens slot i + 1, because slot 0 is left to firstUnlockedByDefault. The second loop
      // bound keeps that shifted slot inside the list.
      if (rules.nodes[i]->SaveData->completed) unlock(i + 1);
    }
    return;
  }
  const int trophies =
      isPlayer ? playerTrophies
               : Match().runtimeMatchData->Opponents().at(1)->onlineData->GetInt(OnlineDataFields::Trophies);
  // Stops at the first threshold not met. With thresholds of 0, 300 and 600, 400 trophies open
  // slots 0 and 1.
  for (int i = 0; i < Count(attackPods) && trophies >= rules.unlockingTrophies.at(i); ++i) unlock(i);
}

void PlayerManager::InitCardsLevels() {
  cardLevels.clear();
  towerLevels.clear();
  totalDamage.clear();
  for (int i = 0; i < Count(playerUnits); ++i) {
    Unit* dragon = playerUnits[i]->unitData;
    // Units and cards are matched by position, so both lists must have the same order.
    const int level = playerCards.at(i)->SavedData->level;
    towerLevels[dragon] = 0;
    totalDamage[dragon] = 0;
    // With the attack system the bot plays its cards at their saved levels; only the plain bot
    // gets the offset.
    cardLevels[dragon] = isPlayer || Match().config->useAttackSystem ? level : BotCardLevel(*playerUnits[i], level);
  }
}

void PlayerManager::OnUpdate() {
  if (BoosterCooldown()) boosterCooldown -= Time::Delta();
}

void PlayerManager::OnDisable() { UnhookBooster(); }

void PlayerManager::UnhookBooster() {
  if (!booster) return;
  booster->OnBoosterActivated.RemoveAll(this);
  booster->OnCurrentChargeChanged.RemoveAll(this);
  booster->OnBoosterConsume.RemoveAll(this);
}

StatusEffectsManager& PlayerManager::StatusEffectsManager() {
  // Made on first use. The leading :: is needed because this method's name hides the class inside
  // PlayerManager.
  if (!statusEffectsManager) statusEffectsManager = std::make_shared<::StatusEffectsManager>();
  return *statusEffectsManager;
}

Ref<PlayerManager> PlayerManager::OtherSide() const { return isPlayer ? Match().opponent : Match().player; }

void PlayerManager::TakeDamage(int damage) {
  // Stopping at zero lets the equality test below catch a hit larger than the health left.
  castleHealth = std::max(0, castleHealth - damage);
  if (anim) {
    anim->Play("TOWER_HIT");
    // The health left is also the index of the heart just lost: a drop from 3 to 2 marks heart 2.
    // Higher values are held at the last marked heart.
    if (heartAnimation) heartAnimation->SetPosition(hearts.at(Clamp(castleHealth, 0, kLastMarkedHeart))->Position());
  }
  UpdateHealth();
  Sounds::Play("CastleDamage");
  if (castleHealth == 0) Match().CheckForWin();
}

void PlayerManager::UpdateHealth() {
  for (int i = 0; i < Count(hearts); ++i) hearts[i]->SetActive(i < castleHealth);
}

void PlayerManager::OnBoosterCharge() {
  textManager->UpdateText();
  if (!booster->IsCharged()) return;
  if (BoosterItemData* selected = SelectedBooster(); isPlayer && selected && !selected->name.empty())
    EventManager::Raise(PVP_BOOSTER_ACTIVE(Match().matchID, selected, boosterUseCount));
  if (!boostAnim) return;
  boostAnim->Play("Booster_Active");
  flashBooster->Play();
  blueSpread->Play();
}

void PlayerManager::OnBoosterConsume() {
  if (!isPlayer) return;
  boosterScaleAnimation->Play("Booster_Active 1");
  CallAfter(kElectroDelay, &PlayerManager::PlayElectroVFX);
  flashBooster->Stop();
  // Raised before it is sent, so the first use reports 1, whereas OnBoosterCharge sends the number
  // of uses before the current one.
  EventManager::Raise(PVP_BOOSTER_USE(Match().matchID, SelectedBooster(), ++boosterUseCount));
}

// Hooked to OnBoosterActivated in Init, so the cooldown begins when the booster is activated.
void PlayerManager::OnBoosterDeactivated() { boosterCooldown = Match().config->boosterCooldown; }

void PlayerManager::PlayElectroVFX() { electroBooster->Play(); }
