#pragma once

class MatchPlayer;
class Pilot;

// In the menu, one tap nearer to the battle of the furthest open node.
void ApproachCampaignBattle(Pilot& pilot, MatchPlayer& player);
