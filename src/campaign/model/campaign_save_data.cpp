/*
 * Registers every field of the chapter and node save records.
 */
#include "campaign/model/campaign_save_data.h"

#include "engine/engine.h"

REGISTER(CampaignConfigSaveData) { FIELDS(name, completed, unlocked, stars); }

REGISTER(CampaignNodeSaveData) { FIELDS(name, completed, winStars, claimedRewards); }
