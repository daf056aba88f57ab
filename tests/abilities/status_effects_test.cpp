/*
 * Drives a StatusEffectsManager by hand, without a match, to fix when effects tick and end, how
 * their amounts fold into a stat, and what happens when a callback changes the store during an
 * update. Callbacks record their calls in strings and counters, so order and number can both be
 * checked. Two short tests at the end cover the level tables of Ability and the row lookup of
 * AlignmentConfig.
 */
#include "abilities/passive/ability.h"
#include "abilities/status/alignment_config.h"
#include "abilities/status/status_effects_manager.h"
#include "support/testing.h"

namespace {
constexpr float kStep = 0.02f;
constexpr StatusEffectType kDamage = StatusEffectType::IncreaseDamage;
// The flag marks the amount as a percentage; without it the amount is simply added. A last
// argument of 0 means that the effect does not run out.
const StatusEffect kPercent(kDamage, true, 0, 0);
const StatusEffect kAdded(kDamage, false, 0, 0);

StatusEffect Lasting(float seconds) { return {kDamage, false, 0, seconds}; }

void Advance(StatusEffectsManager& store, float seconds) {
  // Rounded, not truncated: 0.48 / 0.02 may come out just under 24 in floating point, and a step
  // would be lost.
  for (int i = 0; i < RoundToInt(seconds / kStep); ++i) store.UpdateEffects(kStep);
}
}  // namespace

TEST(StatusEffects, TickEverySecondAndCompleteAfterTheirTime) {
  std::string calls;
  StatusEffectsManager store([&] { calls += "tick "; }, [&](Effect&) { calls += "owner "; });
  store.AddStatusEffect("timed", Lasting(1.5f), 5, "", nullptr, [&](Effect& effect) {
    // The effect is already out of the store when its completion callback runs.
    EXPECT_FALSE(store.Contains(effect.id));
    calls += "adder ";
  });
  Advance(store, 1);
  // Fifty steps have not yet brought a tick. The first one comes within the next 0.48 seconds.
  EXPECT_EQ(calls, "");
  Advance(store, 0.48f);
  EXPECT_EQ(calls, "tick ");

  // A second effect under the same id is refused and changes nothing: the stat is 100 + 5, not
  // 150, and the effect still ends after 1.5 seconds, not 9.
  EXPECT_FALSE(store.AddStatusEffect("timed", Lasting(9), 50));
  EXPECT_EQ(store.ModifyStat(100, kDamage), 105);
  Advance(store, 0.08f);
  EXPECT_EQ(calls, "tick owner adder ");
  EXPECT_EQ(store.ModifyStat(100, kDamage), 100);
}

TEST(StatusEffects, EveryPermanentEffectKeepsTickingItsOwner) {
  int ticks = 0;
  StatusEffectsManager store([&] { ++ticks; });
  store.AddStatusEffect("one", kAdded, 1);
  store.AddStatusEffect("two", kPercent, 1);
  Advance(store, 5.5f);
  // Five ticks for each of the two effects. The extra half second keeps the count away from a tick
  // boundary.
  EXPECT_EQ(ticks, 10);
  EXPECT_TRUE(store.Contains("one"));
}

TEST(StatusEffects, FoldInSlotOrderAndReuseTheSlotVacatedLast) {
  StatusEffectsManager store;
  store.AddStatusEffect("percent", kPercent, 20);
  store.AddStatusEffect("added", kAdded, 5);
  // Slots apply in order: 100 * 1.2 + 5 = 125. The other way round it would be 105 * 1.2 = 126.
  EXPECT_FLOAT_EQ(store.ModifyStat(100, kDamage), 125);
  EXPECT_EQ(store.ModifyStat(100, StatusEffectType::Exposed), 100);

  store.RemoveStatus("percent");
  // Takes the slot that "percent" left, ahead of "added", so the result is again 125.
  store.AddStatusEffect("newer", kPercent, 20);
  EXPECT_FLOAT_EQ(store.ModifyStat(100, kDamage), 125);

  store.RemoveStatus(kDamage);
  store.RemoveStatus("added");
  store.AddStatusEffect("percent", kPercent, 20);
  store.AddStatusEffect("added", kAdded, 5);
  // The second slot was vacated last, so "percent" now goes there and "added" into the first: (100
  // + 5) * 1.2 = 126.
  EXPECT_FLOAT_EQ(store.ModifyStat(100, kDamage), 126);
  // The new amount replaces the old 20: 105 * (1 - 1) = 0.
  store.ChangeAmount("percent", -100);
  EXPECT_EQ(store.ModifyStat(100, kDamage), 0);
}

TEST(StatusEffects, CompletionsNeitherSkipNorRepeatTheOthers) {
  StatusEffectsManager store;
  store.AddStatusEffect("first", Lasting(1), 0);
  // Its completion adds an effect while the store is still in the middle of an update.
  store.AddStatusEffect("second", Lasting(1), 0, "", nullptr,
                        [&](Effect&) { store.AddStatusEffect("added", Lasting(10), 0); });
  store.AddStatusEffect("last", Lasting(10), 0);
  store.UpdateEffects(1);
  store.UpdateEffects(1);
  EXPECT_FALSE(store.Contains("first") || store.Contains("second"));
  // Two steps off 10 leave 8, so the completions before it made it neither miss a step nor take
  // one twice. The newcomer was aged by one step only, 10 - 1 = 9.
  EXPECT_EQ(store.Find("last")->duration, 8);
  EXPECT_EQ(store.Find("added")->duration, 9);
}

TEST(StatusEffects, ATickThatKillsTheOwnerEndsTheStep) {
  int ticks = 0;
  int completions = 0;
  StatusEffectsManager store(
      [&] {
        ++ticks;
        // Does what the owner's death would do: empties the store from inside a tick.
        store.ClearEffects();
      },
      [&](Effect&) { ++completions; });
  store.AddStatusEffect("poison", Lasting(1), 0);
  store.AddStatusEffect("more poison", Lasting(1), 0);
  store.UpdateEffects(1);
  store.UpdateEffects(1);
  // The second poison does not tick after the clearing, and cleared effects do not count as
  // completed although their time was up.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(completions, 0);
}

TEST(AbilityTables, ScaleByBothLevelsAndClampToTheirRows) {
  Ability ability;
  // With empty tables the result is 0, not the base value.
  EXPECT_EQ(ability.EffectParamCalc(10, 2, 1), 0);
  EXPECT_EQ(ability.ManaLevelTime(), std::vector<float>(5));
  ability.mergeLevelBonus = {1, 1.5f, 2};
  ability.manaLevelBonus = {0, 0.1f};
  EXPECT_FLOAT_EQ(ability.EffectParamCalc(10, 0, 0), 10);
  // Levels past the end use the last row of each table: 10 * (2 + 0.1) = 21.
  EXPECT_FLOAT_EQ(ability.EffectParamCalc(10, 7, 4), 21);
  // A negative merge level adds nothing and is not raised to row 0: 10 * (0 + 0.1) = 1, where row
  // 0 would give 11.
  EXPECT_FLOAT_EQ(ability.EffectParamCalc(10, -1, 1), 1);
}

TEST(AlignmentTable, GivesTheFirstRowThatMatchesNumberAndPairs) {
  AlignmentConfig config;
  config.alignments = {{{}, 5, true}, {{}, 5, false}, {{}, 5, false}};
  // Row 0 has the number but not the flag. Rows 1 and 2 are equal, and comparing addresses shows
  // that the earlier one is returned.
  EXPECT_EQ(config.GetAlignmentByNumber(5, false), &config.alignments[1]);
  EXPECT_EQ(config.GetAlignmentByNumber(0, false), nullptr);
}
