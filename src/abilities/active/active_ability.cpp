/*
 * Chooses the targets of a dragon's active ability, starts the cast and builds the projectile that
 * carries damage and payloads. Trigger either picks targets through GetTargets or takes one from
 * the caller, then shows the effects and starts a shot routine on the caster for each target. The
 * spawn methods lead to Launch, which works out the damage after armour and may hang the payloads
 * on the projectile's OnHit. Payloads can therefore fire at the cast, at the landing or at both,
 * depending on the targeting kind and the flags.
 */
#include "abilities/active/active_ability.h"

#include "abilities/active/ability_projectile.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/passive/ability.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "campaign/match/campaign_boss.h"
#include "campaign/model/opponent_boss.h"
#include "collection/unit_item_data.h"
#include "core/analytics/match_analytics_events.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "core/util/helper.h"
#include "engine/engine.h"

REGISTER_ENUM(ActiveAbilityTargetingEnemies, Single, AOE, Multiple, All, None);
REGISTER_ENUM(ActiveAbilityTargetUnitType, Allies, Enemies, All);
REGISTER_ENUM(ActiveAbilityTargeting, AttackPod, NonAttackPod, All);
REGISTER_ENUM(TriggeringCriteria, NumberOfHits, NumberOfShots, NumberOfKills, DamageDealt, Time);
REGISTER_ENUM(ActiveAbilityTargetingType, Automatic, Semiautomatic, Manual);

REGISTER(ActiveAbility) {
  CSV_FIELDS(id, abilityName, targetingType, targetUnitType, targeting, numberOfTargets, shootsProjectile, duration,
             damageMultiplier, triggerForEachProjectile, playAnimation);
  FIELDS(triggerName, ability, secondaryAbility, projectile, loadVFX);
  CSV_FIELDS(AOE_Size);
  FIELDS(SFXName, SFX_AA);
  CSV_FIELDS(autoTrigger, triggeringCriteria, chargeAmount, triggerValue, triggerValueMultiplier);
}

namespace {
using Kind = ActiveAbilityTargetingEnemies;

constexpr float kCastSeconds = 1.6f;
constexpr const char* kCastVfx = "ActiveAbilityVFX";
// The one ability that looks for the most wounded.
constexpr std::string_view kHealerAbility = "Light Heal";

// Outside the campaign a cast without a dragon as target is still reported, with an empty target
// name. In the campaign only a cast at a boss is.
void ReportUse(const Tower& source, Ref<Character> target) {
  const std::string& matchID = BaseMatchManager::Instance->matchID;
  if (!AbilityTargets::InCampaign()) {
    const Ref<Tower> dragon = target.As<Tower>();
    EventManager::Raise(PVP_AA_USE(matchID, source.unitData->name, dragon ? dragon->unitData->name : ""));
  } else if (const Ref<CampaignBoss> boss = target.As<CampaignBoss>()) {
    EventManager::Raise(CMP_AA_USE(matchID, source.unitData->name, boss->config->bossData->creepName));
  }
}
}  // namespace

int AtRank(const std::vector<int>& table, int aaRank) {
  // The empty table is dealt with first, as it would give Clamp an upper bound of -1. With three
  // entries, rank 5 reads index 2 and rank -1 reads index 0.
  return table.empty() ? 0 : table[Clamp(aaRank, 0, Count(table) - 1)];
}

void ActiveAbility::OnLoad() {
  if (id.empty()) id = NewGuid();
}

// With the default value 50 and multiplier 1.5, the charge is 50 + 1.5 * 50 = 125 without the wave
// modifier. With it, wave 3 needs 50 + 1.5 * 150 = 275, and wave 0 just 50.
float ActiveAbility::GetTriggerValue(int wave, bool useWaveModifier) const {
  return triggerValue + triggerValueMultiplier * (useWaveModifier ? triggerValue * wave : triggerValue);
}

ActiveAbility::Targets ActiveAbility::GetTargets(Ref<Character> source, bool sortByHealth) const {
  const PlayerManager& side = *source->playerManager;
  Targets targets = targetUnitType == ActiveAbilityTargetUnitType::Allies
                        ? AbilityTargets::DragonsOf(source->playerManager)
                        : AbilityTargets::FoesOf(side);
  if (!AbilityTargets::InCampaign() && targeting != ActiveAbilityTargeting::All) {
    // Drops the dragons on the wrong kind of pod: for NonAttackPod the right side is false, so
    // those on attack pods go. Each target must be a dragon standing on a pod here, which is why
    // campaign targets, who may be bosses, skip this step.
    std::erase_if(targets, [this](const Ref<Character>& target) {
      return target.As<Tower>()->currentPod->IsAttackPod() != (targeting == ActiveAbilityTargeting::AttackPod);
    });
  }
  return sortByHealth ? SortDragonByHP(std::move(targets)) : targets;
}

ActiveAbility::Targets ActiveAbility::SortDragonByHP(Targets targets) {
  // Stable, so targets of equal health keep the order they were found in.
  std::ranges::stable_sort(targets, {}, [](const Ref<Character>& target) { return target->health; });
  return targets;
}

void ActiveAbility::Trigger(Ref<Tower> source) {
  // The order matters to a volley, which takes its targets from the front: sorted by health, the
  // most wounded are served first.
  const Targets targets = GetTargets(source, abilityName == kHealerAbility);
  if (playAnimation) source->PlayAnimation(triggerName);
  // Comes after the animation, so a cast that finds nobody still plays it, but shows no effects
  // and is not reported.
  if (targets.empty()) return;

  Ref<Character> last;
  if (targetingType == Kind::None) {
    // No single target and no projectile: the payloads get a null target and must find their own.
    TriggerAbility(source, nullptr);
  } else if (targetingType == Kind::Single || targetingType == Kind::AOE) {
    last = CollectionExtensions::Random(targets);
    if (!last) return;
    ShowAimVFX(source, last);
    BeginCast(source, targetingType == Kind::AOE ? loadVFX : kCastVfx);
    StartShot(source, last, 0);
  } else {
    // All takes its count from the list itself and so cannot run past its end, whereas
    // numberOfTargets can.
    const int count = targetingType == Kind::All ? Count(targets) : numberOfTargets;
    if (!FireVolley(source, targets, count)) return;
    // Only one target is reported for a volley, the last one shot at. The index is in range
    // because FireVolley has just succeeded with this count.
    if (count > 0) last = targets[count - 1];
  }
  ReportUse(*source, last);
}

// Shots already started are not taken back when the targets run out. With a count of 3 and two
// targets, both are shot at, then false comes back and Trigger leaves the cast unreported.
bool ActiveAbility::FireVolley(Ref<Tower> source, const Targets& targets, int count) {
  if (!targets.front()) return false;
  BeginCast(source, kCastVfx);
  for (int i = 0; i < count; ++i) {
    if (i >= Count(targets) || !targets[i]) return false;
    ShowAimVFX(source, targets[i]);
    StartShot(source, targets[i], i);
    // Without shootsProjectile the payloads do not wait for a landing. The shot is started all the
    // same.
    if (!shootsProjectile) TriggerAbility(source, targets[i]);
  }
  return true;
}

// The caller has chosen the target, so All and None only play the animation and report the use.
// AOE always shoots and leaves its payloads to the projectile; the other kinds fire them at once
// and shoot only if asked.
void ActiveAbility::Trigger(Ref<Tower> source, Ref<Character> target, bool shootProjectile) {
  if (playAnimation) source->PlayAnimation(triggerName);
  if (targetingType != Kind::All && targetingType != Kind::None) {
    if (!target) return;
    ShowAimVFX(source, target);
    BeginCast(source, kCastVfx);
    if (targetingType != Kind::AOE) TriggerAbility(source, target.As<Tower>());
    if (targetingType == Kind::AOE || shootProjectile) StartShot(source, target, 0);
  }
  ReportUse(*source, target);
}

void ActiveAbility::TriggerAbility(Ref<Tower> source, Ref<Character> target) {
  if (ability) ability->Trigger(source, target);
  if (secondaryAbility) secondaryAbility->Trigger(source, target);
}

void ActiveAbility::ShowAimVFX(Ref<Tower> source, Ref<Character> target) {
  FxManager::Show(source->isPlayer ? "Aim_VFX" : "Aim_VFX_Enemy", target->object);
}

void ActiveAbility::BeginCast(Ref<Tower> source, const std::string& castVfx) const {
  FxManager::Show(castVfx, source->object);
  if (!SFX_AA.empty()) Sounds::Play(SFX_AA);
}

void ActiveAbility::StartShot(Ref<Tower> source, Ref<Character> target, int index) {
  // The routine belongs to the caster, not to this asset, and gets the target's place in the
  // volley as index.
  source->StartRoutine(source->ShootActiveAbility(source, target, kCastSeconds, index, SFXName));
}

void ActiveAbility::SpawnProjectile(Ref<Tower> source, Ref<Character> target, int index) {
  // By default only index 0 carries the payloads, so a volley at four targets fires them on one
  // landing instead of four.
  Launch(source, target, triggerForEachProjectile || index == 0);
}

void ActiveAbility::CampaignSpawnProjectile(Ref<Tower> source, Ref<Character> target) {
  Launch(source, target, triggerForEachProjectile);
}

void ActiveAbility::Launch(Ref<Tower> source, Ref<Character> target, bool carriesPayload) {
  // Leaving here also drops the payloads this shot would have carried, since they are attached
  // only at the end.
  if (!target || !projectile) return;
  const Ref<Ability_Projectile> shot = InstantiateAt(projectile, source->Position());
  const int rankDamage = ToInt(source->GetAttribute(AtRank(damageMultiplier, source->cardData->SavedData->aaRank),
                                                    AttributeType::ActiveAbilityDamage, source->cardLevel));
  const float armor = target->StatusEffectsManager().ModifyStat(target->armor, StatusEffectType::DecreaseDefense);
  // Penetration cancels armour one for one, and any excess is capped at 1 so it adds no damage.
  // With penetration 0.25 and armour 0.5 the factor is 0.75, which turns 200 damage into 150.
  const float armorFactor = std::min(1.f, source->armorPenetration - armor + 1);
  shot->SetDamage(source, target, FloorToInt(rankDamage * armorFactor), armorFactor);
  // May follow SetDamage, because the shot reads its targeting only when it lands.
  shot->targeting = targetingType;
  Helper::LookAtAngle(shot->object, target->Position(), 0);
  // OnHit is raised after the shot's own damage, so the payloads meet a target that has already
  // been hurt. The callback holds a plain pointer to this ability, which must outlive the shot.
  if (carriesPayload) shot->OnHit.Add([this, source, target] { TriggerAbility(source, target); });
}

// Copies what the CSV columns hold except id and abilityName; payloads, projectile, effects and
// sounds stay this ability's own. A new balancing column has to be added here too, or the copy
// keeps its old value.
void ActiveAbility::SetData(const ActiveAbility& other) {
  targetingType = other.targetingType;
  targetUnitType = other.targetUnitType;
  targeting = other.targeting;
  numberOfTargets = other.numberOfTargets;
  shootsProjectile = other.shootsProjectile;
  duration = other.duration;
  damageMultiplier = other.damageMultiplier;
  triggerForEachProjectile = other.triggerForEachProjectile;
  playAnimation = other.playAnimation;
  AOE_Size = other.AOE_Size;
  autoTrigger = other.autoTrigger;
  triggeringCriteria = other.triggeringCriteria;
  chargeAmount = other.chargeAmount;
  triggerValue = other.triggerValue;
  triggerValueMultiplier = other.triggerValueMultiplier;
}
