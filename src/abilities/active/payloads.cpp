/*
 * Carries out what an active ability does on impact: a status effect, a heal or a delayed hit on
 * the whole board. The first two act at once on the target they are given, if it is living; the
 * board hit ignores its target and works from the caster's side. All three take their strength
 * from StrengthOf, which reads the caster's saved card and so needs a caster.
 */
#include "abilities/active/payloads.h"

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/screen_shake.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "campaign/match/campaign_match_manager.h"
#include "collection/card.h"
#include "engine/engine.h"

REGISTER(AddBuffNormal, Ability) { FIELDS(statusEffect); }
REGISTER(HealUnit, Ability) {}
REGISTER(BoardWideHit, Ability) { FIELDS(percentageIncreasePerHydra); }

namespace {
constexpr Vec2 kHealOffset{0, -0.6f};
constexpr float kBoardHitDelay = 1.425f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeMagnitude = 0.3f;

int StrengthOf(const Ability& payload, const Tower& source) {
  return AtRank(payload.amount, source.cardData->SavedData->aaRank);
}
}  // namespace

void AddBuffNormal::Trigger(Ref<Tower> source, Ref<Character> target) {
  if (!AbilityTargets::IsLiving(target)) return;
  FxManager::Show(VFXname, target->object);
  StatusEffectsManager& store = target->StatusEffectsManager();
  // The callback captures the target by value, since it is stored with the effect and runs after
  // this method has returned.
  if (store.AddStatusEffect(id, statusEffect, StrengthOf(*this, *source), VFXname, target->object,
                            [target](Effect&) { target->HideVFX(); })) {
    // It lasts long enough for the dragon to be moved to another pod.
    if (const Ref<VFX> look = store.Find(id)->vfx) look->Follow(target->object);
  }
  PlaySFX();
}

void HealUnit::Trigger(Ref<Tower> source, Ref<Character> target) {
  const Ref<Tower> dragon = target.As<Tower>();
  if (!AbilityTargets::IsLiving(dragon)) return;
  FxManager::Show("Fx_HealPod", dragon->object, kHealOffset);
  Heal(*dragon, StrengthOf(*this, *source));
  PlaySFX();
}

void BoardWideHit::Trigger(Ref<Tower> source, Ref<Character>) {
  if (!source) return;
  // The foes are listed at the cast, not at the hit: one that arrives during the delay is spared,
  // and one that dies is skipped by the living check in ApplyDamage.
  source->StartRoutine(ApplyDamage(AbilityTargets::FoesOf(*source->playerManager), kBoardHitDelay, source));
  ShowOverFoes(*source);
}

Routine BoardWideHit::ApplyDamage(std::vector<Ref<Character>> targets, float delay, Ref<Tower> source) {
  co_await Seconds(delay);
  PlaySFX();
  ScreenShake::Start(source, kShakeSeconds, kShakeMagnitude);
  // Counted when the hit lands. A kind that is missing from the table counts as one dragon, which
  // gives no bonus.
  const int hydras = source->playerManager->unitsCount.GetOr(source->unitObject, 1);
  // With strength 200, three dragons of the kind and 10 percent each, this is 200 * 120 / 100 =
  // 240. Dividing last keeps the integer loss below one point.
  const int damage = StrengthOf(*this, *source) * (100 + (hydras - 1) * percentageIncreasePerHydra) / 100;
  for (const Ref<Character>& target : targets) {
    if (AbilityTargets::IsLiving(target)) AbilityTargets::Hurt(*target, damage);
  }
}

void BoardWideHit::ShowOverFoes(const Tower& source) const {
  if (AbilityTargets::InCampaign()) {
    const auto& graves = BaseMatchManager::Instance.As<CampaignMatchManager>()->graves;
    // The effect is placed by the gap between the first two graves, so it needs both. A gap of 2
    // gives an offset of 1.5 across and 1 up.
    if (Count(graves) < 2) return;
    const float gap = Distance(graves[0]->Position(), graves[1]->Position());
    FxManager::Show(VFXname, graves[1], {0.5f + gap / 2, gap / 2});
  } else if (const Ref<PlayerManager> side = source.playerManager->OtherSide()) {
    FxManager::Show(VFXname, side->towerPods.at(side->towerPods.size() / 2)->object);
  }
}
