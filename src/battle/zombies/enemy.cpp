/*
 * Runs one zombie's life on a path: Init sets it out, OnUpdate ticks status effects, then the
 * ability timer, then movement. ReceiveDamage takes hits and status losses alike and calls Die at
 * zero health. Die either sends the zombie to the other path through ChangePath, which runs Init
 * again on the same object, or ends it with DestroyEnemy, as does arriving at the castle. Vanish
 * is the way out without reward. Since one object can walk several times, the order of telling
 * listeners, paying, crossing and clearing effects matters throughout.
 */
#include "battle/zombies/enemy.h"

#include "abilities/bosses/boss_ability.h"
#include "abilities/bosses/divisible_enemy.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "abilities/passive/ability.h"
#include "abilities/passive/trap.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/match/base_match_manager.h"
#include "battle/match/objects_container.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tween_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/unit.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(Enemy, Character) {
  FIELDS(creepObject, healthMultiplier, damage, resources, speed, healthText, creepHead, creepBody, creepHitted,
         shockEffect, iceEffect, plagueEffect, dieVFX);
}

namespace {
constexpr float kArrivalDistance = 0.01f;
constexpr float kHitBodySeconds = 0.2f;
constexpr float kThrowWindUp = 1;
constexpr int kMoreDamageTexts = 50;

void ShowAll(const std::vector<Ref<VFX>>& effects) {
  for (const Ref<VFX>& effect : effects) {
    // A new hit starts the look's time again.
    effect->CancelCalls();
    effect->ShowFX(nullptr, {}, false, {}, true);
  }
}

void HideAll(const std::vector<Ref<VFX>>& effects) {
  for (const Ref<VFX>& effect : effects) {
    if (effect->isInUse) effect->HideFX();
  }
}

// The listeners are copied and the notice emptied before they run, so one that comes back here is
// not called twice, and one that adds a listener for the next walk does not see it wiped.
void TellOnce(Callback<>& notice) {
  const Callback<> listeners = notice;
  notice.Clear();
  listeners();
}
}  // namespace

void Enemy::OnCreate() {
  matchManager = BaseMatchManager::Instance;
  if (matchManager) damageTextPool = &matchManager->damageEnemyTextPool;
}

// Listeners of one life must not hear the death of the next, when the object is used again.
void Enemy::OnDisable() { OnDie.Clear(); }

void Enemy::Init(const std::vector<Ref<SceneObject>>& path, Ref<SceneObject> spawnPoint, Ref<EnemySpawner> spawner) {
  if (spawnPoint) SetPosition(spawnPoint->Position());
  // Lets OnUpdate notice that a new walk began in the middle of its frame.
  ++walks;
  IsDead = hasPassedGate = abilityUsed = abilityTriggered = secondPath = false;
  SetIsStunned(false);
  stunDuration = 0;
  waypointIndex = 0;
  // The waypoints, the index and the position must all be set before GetDistance measures the way.
  waypoints = spawner->WaypointsOf(path);
  enemySpawner = spawner;
  isOnPlayerPath = spawner->playerManager->isPlayer;
  remainingDistance = GetDistance();
  SetHealth(health);
  // The caller sets health before Init; here it becomes the full health of this walk.
  fullHealth = health;
  StatusEffectsManager().ClearEffects();

  EnemyAbility* ability = creepObject->ability;
  if (!ability) return;
  abilityTimer = ability->triggerTime;
  // Added anew on each walk, which works because TellOnce and Vanish empty the notice when a walk
  // ends.
  OnCreepDestroyed.Add(this, [this, ability] { ability->OnDieTrigger(this); });
  ability->OnSpawnEffect(this);
}

void Enemy::SetHealth(int newHealth) {
  health = newHealth;
  // Overkill leaves the field negative, but the label shows 0.
  healthText->SetNumber(std::max(health, 0));
}

Ref<PlayerManager> Enemy::Side(bool ofPlayer) const { return ofPlayer ? matchManager->player : matchManager->opponent; }

// Adds the leg to the current waypoint and all legs after it. From (0,0) with (3,0) and (3,4)
// still ahead it gives 3 + 4 = 7.
float Enemy::GetDistance() const {
  float distance = 0;
  if (!waypoints) return distance;
  Vec2 from = Position();
  for (int i = waypointIndex; i < Count(*waypoints); ++i) {
    distance += Distance(from, (*waypoints)[i]);
    from = (*waypoints)[i];
  }
  return distance;
}

// A dead or stunned zombie keeps the last distance measured, as it does not walk.
void Enemy::OnFixedUpdate() {
  if (!IsDead && !isStunned) remainingDistance = GetDistance();
}

void Enemy::OnUpdate() {
  if (IsDead || !waypoints || waypoints->empty()) return;
  // A poison tick or its own ability can end this walk, and a crossing begins the next at once.
  const auto walkIsOver = [this, walk = walks] { return IsDead || walks != walk; };
  StatusEffectsManager().UpdateEffects(Time::Delta());
  if (walkIsOver()) return;

  // Status effects have ticked already, so poison works through a stun, while the ability timer
  // and the walk stand still.
  if (isStunned) {
    stunDuration -= Time::Delta();
    if (stunDuration <= 0) SetIsStunned(false);
    return;
  }
  StepAbility();
  if (!walkIsOver()) Movement();
}

void Enemy::StepAbility() {
  if (!creepObject->useAbility) return;
  abilityTimer -= Time::Delta();
  if (abilityTimer > 0) return;
  TriggerAbility();
  abilityTimer = creepObject->ability->triggerTime;
}

void Enemy::TriggerAbility() {
  // Init resets abilityTriggered, so a triggerOnce ability can fire once on each walk. The timer
  // keeps restarting all the same.
  if (abilityTriggered && creepObject->ability->triggerOnce) return;
  abilityTriggered = true;
  creepObject->ability->TriggerAbility(this);
  ++timesAbilityTriggered;
}

Routine Enemy::BossAttackTrigger(Template<Projectile_Zombie> projectile, Ref<Enemy> creep, Ref<TowerPod> towerPod,
                                 int hitDamage, bool stun, float stunSeconds, Action callback, Ref<VFX> targetVFX) {
  co_await Seconds(kThrowWindUp);
  // The position is read after the wind-up, so the throw starts from where the creep stands by
  // then.
  const Ref<Projectile_Zombie> thrown = InstantiateAt(projectile, creep->Position());
  thrown->Init(creep, towerPod, hitDamage, creepObject->ability, stun, stunSeconds, targetVFX);
  if (callback) thrown->OnHit.Add(std::move(callback));
}

void Enemy::Movement() {
  const float pace = StatusEffectsManager().ModifyStat(speed, StatusEffectType::DecreaseTargetMovementSpeed);
  const Vec2 waypoint = waypoints->at(waypointIndex);
  // Pace is held at zero or more, so a strong slowing effect can stop a zombie but not send it
  // backwards.
  const Vec2 position = MoveTowards(Position(), waypoint, std::max(pace, 0.f) * Time::Delta());
  if (Distance(position, waypoint) > kArrivalDistance) return SetPosition(position);

  SetPosition(waypoint);
  // At most one waypoint is reached in a frame. With three waypoints the index goes 0, 1, 2;
  // arriving at 2 finds no next one, so the castle is hit.
  if (waypointIndex < Count(*waypoints) - 1) {
    ++waypointIndex;
    return;
  }
  Side(isOnPlayerPath)->TakeDamage(damage);
  // Set before DestroyEnemy, so listeners of OnCreepDestroyed can tell an arrival from a kill.
  hasPassedGate = true;
  DestroyEnemy();
  ShedEffects();
}

void Enemy::SetIsStunned(bool stunned) {
  isStunned = stunned;
  if (!stunned) return HideStun();
  // Stunning again while the effect still shows neither starts a second one nor repeats the sound.
  if (stunVFX) return;

  // Once it has hidden itself, the pooled effect may be someone else's.
  const auto forget = [self = Ref<Enemy>(this)] {
    if (self) self->stunVFX = nullptr;
  };
  stunVFX = FxManager::Show("FX_Stun", object, kOverhead, false, true, nullptr, forget, stunDuration);
  Sounds::PlayCached("SFX_Stun");
}

void Enemy::HideStun() {
  // The reference is emptied before hiding, so nothing here holds on to an effect that has gone
  // back to its pool.
  if (const Ref<VFX> effect = std::exchange(stunVFX, nullptr)) effect->HideFX();
}

void Enemy::HideAllVFX() {
  HideAll(shockEffect);
  HideAll(iceEffect);
  HideAll(plagueEffect);
  HideStun();
}

void Enemy::ShedEffects() {
  HideAllVFX();
  StatusEffectsManager().ClearEffects();
}

// Both losses are measured from the same health before either is taken. If health is 100 and the
// two effects would leave 95 and 90, the loss is 5 + 10 = 15, dealt as one hit that Exposed can
// still change.
void Enemy::OnStatusEffectTick() {
  const auto lossTo = [this](StatusEffectType type) {
    return health - ToInt(StatusEffectsManager().ModifyStat(static_cast<float>(health), type));
  };
  const int loss = lossTo(StatusEffectType::DecreaseTargetHealth) + lossTo(StatusEffectType::Poisoned);
  ReceiveDamage(loss, ProjectileEffectOnHit::None, false);
}

void Enemy::OnStatusEffectComplete(const Effect& effect) {
  if (effect.statusEffect.type == StatusEffectType::DecreaseTargetMovementSpeed) HideAll(iceEffect);
}

void Enemy::ReceiveDamage(int dmg, ProjectileEffectOnHit effectOnHit, bool isCritical) {
  if (IsDead) return;
  ShowHitEffect(effectOnHit);
  const int amount = ToInt(StatusEffectsManager().ModifyStat(static_cast<float>(dmg), StatusEffectType::Exposed));
  if (creepHead && creepBody) {
    ShowHitBody(true);
    CallAfter(kHitBodySeconds, &Enemy::SwitchCreepBody);
  }
  // A hit without damage has shown its look by now, but gets no number, no sound and no death
  // check.
  if (amount <= 0) return;

  SetHealth(health - amount);
  AddDamageText(amount, isCritical);
  Sounds::PlayCached("CreepHit");
  // Has to stay last: a crossing gives the zombie new health and a new path before Die returns.
  if (health <= 0) Die();
}

void Enemy::ShowHitEffect(ProjectileEffectOnHit effectOnHit) {
  // The first ice effect stands for the whole list; while it shows, a shock has neither look nor
  // sound.
  const bool frozen = !iceEffect.empty() && iceEffect.front()->isInUse;
  if (effectOnHit == ProjectileEffectOnHit::Plague) {
    ShowAll(plagueEffect);
  } else if (effectOnHit == ProjectileEffectOnHit::Ice) {
    Sounds::PlayCached("SFX_IceMaze");
    ShowAll(iceEffect);
  } else if (effectOnHit == ProjectileEffectOnHit::Shock && !shockEffect.empty() && !frozen) {
    Sounds::PlayCached("SFX_Shock");
    ShowAll(shockEffect);
  }
}

// Needs both head and body, which ReceiveDamage checks first; only the hit sprite may be missing.
void Enemy::ShowHitBody(bool hit) {
  creepHead->SetActive(!hit);
  creepBody->SetActive(!hit);
  if (creepHitted) creepHitted->SetActive(hit);
}

void Enemy::SwitchCreepBody() { ShowHitBody(false); }

void Enemy::AddDamageText(int amount, bool isCritical) {
  const Ref<TweenManager> text = damageTextPool->GetObject(kMoreDamageTexts);
  text->SetText(Text::Number(amount), isCritical);
  // The callback holds the match and the text but not the zombie, so the number can float on after
  // the zombie is gone.
  text->FloatFrom(Position() + kOverhead, [match = matchManager, text] { match->ReleaseDamageText(text); });
}

void Enemy::Die() {
  // Comes first so that a listener dealing more damage is turned away by ReceiveDamage and cannot
  // start a second death.
  IsDead = true;
  TellOnce(OnDie);
  StopAllRoutines();
  HideStun();
  // The cloud, the death effect and the pay need the old position, status effects and side, all of
  // which a crossing replaces.
  LeavePoisonCloud();
  FxManager::Show(dieVFX, object);
  PayForKill();

  const BaseMatchManager& match = *matchManager;
  if (!creepObject->isBoss && !secondPath && !match.InTutorial && !match.matchEnded && match.opponent) {
    ChangePath();
  } else {
    DestroyEnemy();
  }
  // A crossing has cleared the old effects in Init, so the bounty waits for the final death.
  // ShedEffects must come after this, or there would be no bounty left to read.
  PayBounty();
  ShedEffects();
}

void Enemy::LeavePoisonCloud() {
  const Effect* plague = StatusEffectsManager().Find(StatusEffectType::SpawnPoisonCloudOnKill);
  if (!plague) return;
  // The dragon may have been merged away since; its level can still be read.
  const Ref<Tower> source = plague->tower;
  const float lifetime = source.IsReadable() ? source->unitObject->ability->ManaLevelTime().at(source->towerLevel) : 0;
  InstantiateAt(matchManager->objectsContainer->poisonCloud, Position())
      ->Init(enemySpawner, ToInt(plague->amount), lifetime);
}

void Enemy::PayForKill() {
  if (isOnPlayerPath) matchManager->playBarAnimation();
  const Ref<PlayerManager> side = Side(isOnPlayerPath);
  // The factor does not fall below 1. With a multiplier of 0.5, one killed boss still gives 1,
  // while three give 1.5 and turn 10 mana into 15. A boss is counted only after its own pay, in
  // EndBossPhase.
  const float factor =
      std::max(matchManager->config->bossKillResourceMult * static_cast<float>(side->killedBossCount), 1.f);
  side->resourcesManager->AddResources(ToInt(static_cast<float>(resources) * factor));
}

// A zombie that a dragon sent to the other path pays that dragon's side when it is gone for good.
void Enemy::PayBounty() {
  constexpr StatusEffectType kBounty = StatusEffectType::IncreaseManaOnKillMonster;
  const Ref<PlayerManager> sender = Side(!isOnPlayerPath);
  if (!sender || !StatusEffectsManager().Contains(kBounty)) return;
  // Starting from 0 leaves just what the effect adds.
  sender->resourcesManager->AddResources(ToInt(StatusEffectsManager().ModifyStat(0, kBounty)));
}

void Enemy::DestroyEnemy() {
  enemySpawner->RemoveEnemy(this);
  SetIsStunned(false);
  // Die has set this already, but a zombie that reached the castle arrives here still alive.
  IsDead = true;
  TellOnce(OnCreepDestroyed);
  AnnounceLeaving();
  if (!creepObject->isBoss) return enemySpawner->FreeEnemy(this, creepObject);
  EndBossPhase();
  Destroy(object);
}

void Enemy::AnnounceLeaving() {
  const bool boss = creepObject->type == CreepType::Boss;
  // A mini-boss outside the campaign row leaves like an ordinary zombie, without a grave.
  const bool rowBoss = creepObject->type == CreepType::Miniboss && isCampaignMiniboss;
  if (!boss && !rowBoss) return Sounds::PlayCached("CreepKill");
  Sounds::Play(boss ? "BossKill" : "MinibossKill");
  matchManager->SpawnGrave();
}

void Enemy::EndBossPhase() {
  if (const Ref<Divisible_Enemey_Part> part = object->GetComponent<Divisible_Enemey_Part>()) {
    // A divided boss keeps the path occupied until its last part is gone.
    enemySpawner->bossOnPath = !part->divisionData->AreAllPartsKilled(true);
    return;
  }
  enemySpawner->bossOnPath = false;
  ++Side(isOnPlayerPath)->killedBossCount;
}

void Enemy::ChangePath() {
  HideStun();
  // Must come before EnemyChangePath, whose Init adds the ability's listener for the new walk;
  // later, it would fire and lose that one.
  TellOnce(OnCreepDestroyed);
  enemySpawner->EnemyChangePath(this);
  // Must come after the crossing, because Init resets it. It makes the next death final.
  secondPath = true;
}

void Enemy::Vanish() {
  IsDead = true;
  SetIsStunned(false);
  StopAllRoutines();
  // Emptied without being called, so the ability hears nothing and no old listener stays for the
  // next walk.
  OnCreepDestroyed.Clear();
  ShedEffects();
  FxManager::Show("FX_Puff", object);
}
