#include "playtest/auto_campaign.h"

#include "campaign/menu/campaign_buttons.h"
#include "campaign/menu/ui_campaign.h"
#include "campaign/menu/ui_campaign_battle_prep_menu.h"
#include "campaign/model/campaign_node.h"
#include "engine/engine.h"
#include "playtest/match_player.h"
#include "playtest/sight.h"

namespace {
constexpr int kMostGlances = 120;
constexpr float kGlanceSeconds = 0.25f;
constexpr float kLongestRest = 3600;

struct Stop {
  int chapter = 0;
  int node = 0;
};

// The first node that has not been won, or the very last.
Stop FurthestOpenNode(const UICampaign& screen) {
  Stop furthest;
  for (int chapter = 0; chapter < Count(screen.campaigns); ++chapter) {
    const std::vector<Campaign_Node*>& nodes = screen.campaigns[chapter]->nodes;
    for (int node = 0; node < Count(nodes); ++node) {
      furthest = {chapter, node};
      if (!nodes[node]->SaveData->completed) return furthest;
    }
  }
  return furthest;
}

// One tap nearer to that node's battle. False when something is in the way.
bool Approach(Pilot& pilot, MatchPlayer& player, const UICampaign& screen) {
  const Stop goal = FurthestOpenNode(screen);
  const Campaign_Config* chapter = screen.campaigns[goal.chapter];
  const Ref<UICampaignBattlePrepMenu> preparation = screen.battlePrepMenu;

  if (Sight::IsVisible(preparation->object)) {
    if (screen.selectedNode != chapter->nodes[goal.node]) return player.TapNamed("ClosePrep");
    // The last tap may have started the battle already and spent the energy; then its scene loads
    // while this waits.
    pilot.WaitUntil([&] { return !preparation || preparation->CanAfford(); }, kLongestRest);
    return preparation && player.TapNamed("StartBattle");
  }
  if (Sight::IsVisible(screen.nodesPanel)) {
    // Opening the chapter again also brings its furthest node into view.
    const bool rightMap = screen.selectedCampaign == chapter;
    return (rightMap && player.Tap(screen.instantiatedNodes.at(goal.node)->Find("Play"))) || player.TapNamed("MapBack");
  }
  if (Sight::IsVisible(screen.campaignPanel)) return player.Tap(screen.chapters[goal.chapter]->object);
  return player.TapNamed("CampaignTab");
}

void Dismiss(MatchPlayer& player) {
  for (const char* button : {"\"Continue\"", "\"OK\"", "Close", "SurveyLater", "CloseTip", "LadderClose"}) {
    if (player.TapNamed(button)) return;
  }
}

// From wherever the menu stands into the furthest open node and back.
void PlayCampaign(Pilot& pilot) {
  MatchPlayer player(pilot);
  EnterCampaignBattle(pilot, player);
  player.PlayMatch();
}

const AutoPlayer kCampaign("campaign", PlayCampaign);
}  // namespace

void ApproachCampaignBattle(Pilot& pilot, MatchPlayer& player) {
  const Ref<UICampaign> screen = FindInScene<UICampaign>();
  if (screen && !Approach(pilot, player, *screen)) Dismiss(player);
}

bool EnterCampaignBattle(Pilot& pilot, MatchPlayer& player) {
  for (int glance = 0; glance < kMostGlances && !MatchPlayer::InMatch(); ++glance) {
    ApproachCampaignBattle(pilot, player);
    pilot.Wait(kGlanceSeconds);
  }
  return MatchPlayer::InMatch();
}
