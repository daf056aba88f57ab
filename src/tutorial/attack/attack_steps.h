#pragma once

#include "tutorial/match/match_step.h"

class Campaign_Node;
class Tower;
class TowerPod;
class Unit;

// The lesson in attack pods and active abilities, given in a battle of the campaign.

// Sets the battle up, holds it still and shows the lesson's title.
class Tutorial_Step_Attack0_AttackSystem : public MatchStep {
 public:
  // The lesson's battle, and the one that must have been won before it.
  Campaign_Node* requiredNode = nullptr;
  Campaign_Node* node = nullptr;
  // The battle's own "3, 2, 1", which would promise zombies that do not come.
  Ref<SceneObject> countdown;

  Tutorial_Step_Attack0_AttackSystem() : MatchStep("Attack System") {}
  void OnStart() override;
  bool CanStart() override;

 private:
  void Begin() override;
  static void DealAbilityDragons();

  bool nodeComplete = false;
};

// What the later steps of the lesson share.
class AttackStep : public MatchStep {
 protected:
  using MatchStep::MatchStep;

  // Empty when there is none.
  static Ref<TowerPod> FirstPod(const std::vector<Ref<TowerPod>>& pods, bool (*matches)(const TowerPod&));
  // Darkens all but the target.
  void Spotlight(Ref<SceneObject> target);
  void ClearScreen();
  // A message that is answered with a tap, and followed by the usual pause.
  void Explain();
  void MoveOn();
  // Points at a charged dragon until it is tapped or the battle ends.
  Routine AskToFire(Ref<TowerPod> pod);
};

class Tutorial_Step_Attack1_AttackCells : public AttackStep {
 public:
  Tutorial_Step_Attack1_AttackCells() : AttackStep("Cells marked with <sprite=0> are Attack Cells") {}

 private:
  void Begin() override;
};

class Tutorial_Step_Attack2_DragonActiveAbility : public AttackStep {
 public:
  Tutorial_Step_Attack2_DragonActiveAbility()
      : AttackStep("Dragons have Active Ability which only gets charged & triggered when placed on Attack Cell") {}

 private:
  void Begin() override;
};

// The player summons two dragons; the second is made to land on a support pod.
class Tutorial_Step_Attack3_SummonOnSupport : public AttackStep {
 public:
  Tutorial_Step_Attack3_SummonOnSupport() : AttackStep("Summon two dragons") {}

 private:
  void Begin() override;
};

// The player moves that dragon to a free attack pod.
class Tutorial_Step_Attack4_TapOnDragon : public AttackStep {
 public:
  Tutorial_Step_Attack4_TapOnDragon()
      : AttackStep("Oops!! The dragon is outside the Attack Cell. Tap on the dragon to change its position") {}

 private:
  void Begin() override;
  void Next(Ref<TowerPod> from);
  void ReactToClick();
};

// Explains the wait between swaps, with the clock stopped.
class Tutorial_Step_Attack5_Cooldown : public AttackStep {
 public:
  Ref<SceneObject> cooldownTimer;

  Tutorial_Step_Attack5_Cooldown()
      : AttackStep("Every Swap will result in a cooldown time during which dragons can't be swapped again") {}

 private:
  void Begin() override;
};

// Explains charging with the clock stopped, and then charges a dragon fully.
class Tutorial_Step_Attack6_ActiveAbility : public AttackStep {
 public:
  Tutorial_Step_Attack6_ActiveAbility() : AttackStep("Active Ability gets charged by dealing damage to the zombies") {}

 private:
  void Begin() override;
  void ReactToClick();
};

// The player fires the charged ability.
class Tutorial_Step_Attack7_1_TapOnDragon : public AttackStep {
 public:
  Tutorial_Step_Attack7_1_TapOnDragon()
      : AttackStep(" Looks like your Ability is charged. Tap on the dragon to execute the ability") {}

 private:
  void Begin() override;
  Routine Teach();
};

// Hands the battle to the player.
class Tutorial_Step_Attack7_GoodLuck : public AttackStep {
 public:
  Tutorial_Step_Attack7_GoodLuck()
      : AttackStep("As you progress in the game, you will unlock more attack cells. Good Luck!!") {}

 private:
  void Begin() override;
  void ReactToClick();
};

// Points at the next dragon to be charged, and pays when the battle is won.
class Tutorial_Step_Attack7_2_WaitForCharge : public AttackStep {
 public:
  std::vector<Reward> rewards;

 private:
  void Begin() override;
  Routine Teach();
};

// In a later battle, explains the healer's ability once it is charged.
class Tutorial_Step_Attack10_AbilityInfo : public AttackStep {
 public:
  Campaign_Node* node = nullptr;
  Unit* dragonToFind = nullptr;
  Ref<Tower> foundDragon;

  Tutorial_Step_Attack10_AbilityInfo()
      : AttackStep("Your new dragon has a healing ability. Use it to heal your dragons") {}
  bool CanStart() override;

 private:
  void Begin() override { StartRoutine(WatchDragon()); }
  Routine WatchDragon();
  void ReactToClick();
};
