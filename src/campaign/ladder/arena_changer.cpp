/*
 * Replaces the default background with that of one arena, chosen at start from the campaign's
 * index or the player's saved one.
 */
#include "campaign/ladder/arena_changer.h"

#include "campaign/campaign_manager.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(ArenaChanger::ArenaObjects) { FIELDS(arenaBackground, bossTimerBackground); }
REGISTER(ArenaChanger) { FIELDS(profile, defaultArena, arenas, bossTimerBackgroundImage, isCampaign, loopArenas); }

void ArenaChanger::OnStart() {
  arenaIndex =
      isCampaign ? CampaignManager::Instance->arenaIndex : profile->OnlineData().GetInt(OnlineDataFields::Arena);
  ChangeArena(arenaIndex);
}

void ArenaChanger::ChangeArena(int index) {
  // With looping and 3 arenas, index 7 becomes 1.
  if (loopArenas && !arenas.empty()) index %= Count(arenas);
  if (!HasIndex(arenas, index)) return;

  // Switching off comes first, so an arena that shares the default's object still ends up visible.
  defaultArena.arenaBackground->SetActive(false);
  arenas[index].arenaBackground->SetActive(true);
  if (bossTimerBackgroundImage) bossTimerBackgroundImage->sprite = arenas[index].bossTimerBackground;
}
