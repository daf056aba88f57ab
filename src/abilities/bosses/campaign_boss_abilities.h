#pragma once

#include "abilities/bosses/boss_ability.h"

// What the bosses of a campaign match do to the player's dragons from their row.

// Throws at one dragon.
class Boss_DamageUnits_Campaign : public CampaignBossAbility {
 public:
  int damage = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};

// Gives dragons a poison that kills them unless they are merged in time.
class Boss_Grassland : public CampaignBossAbility {
 public:
  float poisonKillTime = 0;
  int poisonCount = 0;

  void OnSpawnEffect(Ref<CampaignBoss> boss) override { Poison(boss); }
  void TriggerAbility(Ref<CampaignBoss> boss) override;

 private:
  void Poison(Ref<CampaignBoss> boss) const;
};

// Burns a merge level off every second dragon; one that has none to lose dies.
class Boss_VolcanoCampaign : public CampaignBossAbility {
 public:
  // Never heard: a boss in its row does not dash.
  std::string dashSFX = "SFX_AA_FireDragon_Hit";

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};

// Locks summon cells, lashes dragons and heals itself, by turns.
class CC_Boss_Grassland : public CampaignBossAbility {
 public:
  // The turn that comes next, kept from one match to another.
  int currentAbility = 0;
  // Shares of the boss's and of a dragon's full health.
  float percentHeal = 0;
  float percentHPDamage = 0;
  int numberOfTowerToDamage = 0;
  int gridCellsToLock = 0;
  float timeUntilCellsUnlock = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;

 private:
  void LockCells();
  void DirectAttack(Ref<CampaignBoss> boss) const;
  void Heal(Ref<CampaignBoss> boss) const;
};

// Throws a bolt at every dragon on an attack pod.
class GenericMB_Bolt : public CampaignBossAbility {
 public:
  // Has no say: every bolt deals the same.
  int damage = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};

// Stuns dragons with a look.
class GenericMB_Stunner : public CampaignBossAbility {
 public:
  float stunDuration = 0;
  int stunCount = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};

// Calls lightning down on several dragons.
class GenericMB_Thunderer : public CampaignBossAbility {
 public:
  int damage = 0;
  float targetCount = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};

// Spits venom, which later spreads from the bitten dragons to their neighbours.
class GenericMB_Viper : public CampaignBossAbility {
 public:
  int targetCount = 0;

  void TriggerAbility(Ref<CampaignBoss> boss) override;
};
