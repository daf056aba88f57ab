/*
 * Runs a boss while it stands in its row. Init gives it looks and health, OnUpdate ticks its
 * status effects and fires its ability on a countdown, and damage passes through ReceiveDamage to
 * SetHealth, which also handles death. The selected node scales both its health and its blows. A
 * boss leaves either by dying, which raises OnDie, or through LeaveRow, after which ReceiveDamage
 * ignores hits.
 */
#include "campaign/match/campaign_boss.h"

#include "abilities/bosses/boss_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/match/match_config.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/sides/tween_manager.h"
#include "battle/towers/tower_bars.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "campaign/campaign_manager.h"
#include "campaign/match/campaign_match_manager.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "engine/engine.h"

REGISTER(CampaignBoss, Character) { FIELDS(bossIcon, healthBarFill, healthText, healthBar); }

namespace {
constexpr Vec2 kDamageTextOffset{0, 0.5f};

const Campaign_Node& Node() { return *CampaignManager::Instance->selectedNode; }
}  // namespace

void CampaignBoss::Init(OpponentBoss* bossConfig) {
  config = bossConfig;
  matchManager = BaseMatchManager::Instance.As<CampaignMatchManager>();
  bossIcon->sprite = config->bossData->sprite;
  if (config->bossGraphicsPrefab) {
    bossIcon->SetEnabled(false);
    const Ref<SceneObject> graphics = Instantiate(config->bossGraphicsPrefab, object);
    graphics->SetLocalPosition({});
    // The graphics need an Animator on their first child, since it is used at once without a
    // check.
    animator = graphics->Child(0)->GetComponent<Animator>();
    animator->SetBool("isIdle", true);
  }
  SetHealth(ToInt(MaxHealth()));
}

void CampaignBoss::OnStart() {
  lastPosition = Position();
  isPlayer = false;
}

void CampaignBoss::OnUpdate() {
  if (!config) return;
  // Effects tick even when the match has ended or the opponent is disabled, while the ability's
  // countdown stands still.
  StatusEffectsManager().UpdateEffects(Time::Delta());
  if (dead || matchManager->matchEnded) return;
  if (!matchManager->config->useAttackSystem || matchManager->DisableOpponent || !config->ability) return;
  // The timer starts at 0, so the first ability comes on the first update that gets this far.
  if (abilityTime > 0) {
    abilityTime -= Time::Delta();
    return;
  }
  abilityTime =
      StatusEffectsManager().ModifyStat(config->ability->triggerTime, StatusEffectType::DecreaseAttackSpeedOfOpponent);
  config->ability->TriggerAbility(this);
}

// Their looks would stay behind in the empty row.
void CampaignBoss::OnDisable() { StatusEffectsManager().ClearEffects(); }

float CampaignBoss::MaxHealth() const { return Node().bossHealthMultiplier * static_cast<float>(config->maxHealth); }

int CampaignBoss::ScaledDamage(int damage) { return ToInt(Node().bossAbilityMultiplier * static_cast<float>(damage)); }

void CampaignBoss::SetHealth(int value) {
  if (dead) return;
  health = value;
  healthText->text = fmt::format("{}/{}", value, Text::Number(MaxHealth()));
  healthBarFill->SetFill(static_cast<float>(health) / MaxHealth());
  if (health > 0) return;

  // Marked first, so that a SetHealth called from anything below returns at once. OnDie comes last
  // because the match manager's handler destroys this object.
  dead = true;
  FxManager::Show("Boss_Die", object);
  matchManager->SpawnGrave();
  object->SetActive(false);
  OnDie();
}

void CampaignBoss::ReceiveDamage(int damage, ProjectileEffectOnHit, bool) {
  if (damage <= 0 || dead || leavingRow) return;
  SetHealth(health - damage);
  ShowDamage(damage);
}

void CampaignBoss::ShowDamage(int damage) {
  const Ref<TweenManager> number = matchManager->damageTowerTextPool.GetObject();
  number->SetText(std::to_string(damage), false);
  number->SetPosition(Position() + kDamageTextOffset);
  number->AddOnCompleteAction([match = matchManager, number] { match->ReleaseTowerDamageText(number); });
}

void CampaignBoss::OnStatusEffectTick() {
  // The result is the health left after the poison. If 100 becomes 95, the lost 5 go through
  // ReceiveDamage, which applies its checks and shows the number.
  const int left = ToInt(StatusEffectsManager().ModifyStat(static_cast<float>(health), StatusEffectType::Poisoned));
  ReceiveDamage(health - left, ProjectileEffectOnHit::None, false);
}

void CampaignBoss::PlayCast() {
  if (animator) animator->SetTrigger("AbilityCast");
}

Routine CampaignBoss::SpawnProjectile(Template<Projectile_Zombie> projectile, Ref<TowerPod> target, int damage,
                                      float delay, Vec2 spawnOffset, const StatusEffect* statusEffect,
                                      std::string statusEffectID, bool applyStatusEffect, Action callback) {
  co_await Seconds(delay);
  // The position is read after the wait, so the shot leaves from where the boss is by then. The
  // status effect is a bare pointer and has to outlive the delay.
  const Ref<Projectile_Zombie> shot = InstantiateAt(projectile, Position());
  if (applyStatusEffect) shot->SetStatusEffect(statusEffect, statusEffectID);
  shot->Init(nullptr, target, ScaledDamage(damage), nullptr, false, 0, nullptr, spawnOffset);
  if (callback) shot->OnHit.Add(std::move(callback));
}
