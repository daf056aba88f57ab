#pragma once

class MatchPlayer;
class Pilot;

// In the menu, one tap nearer to the battle of the furthest open node.
void ApproachCampaignBattle(Pilot& pilot, MatchPlayer& player);
// Taps on until that battle has begun, or a while has passed. Short of energy, it waits.
bool EnterCampaignBattle(Pilot& pilot, MatchPlayer& player);
