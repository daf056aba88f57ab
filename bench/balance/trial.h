#pragma once

#include <string>
#include <vector>

#include "playtest/pilot.h"

class Campaign_Node;
class UnitItemData;

// One match for the scripted player, and the kind of player it stands for.
struct Trial {
  std::vector<UnitItemData*> deck;
  // Of every card, counted from 0.
  int cardLevel = 0;
  // Null for a duel.
  Campaign_Node* node = nullptr;
  int arena = 0;
  // The record that the bots choose their difficulty by.
  int played = 20;
  int won = 12;
  int streak = 0;
  // Never touches the screen.
  bool idle = false;
  // The bot has this deck and never falls, so the match measures how long the player holds out.
  std::vector<UnitItemData*> sparringDeck;
  int seed = 0;
};

struct Outcome {
  bool ended = false;
  bool won = false;
  float seconds = 0;
  int hearts = 0;
  // How far along the player's path its zombies and its bosses got on average, from 0 to 1.
  float zombieReach = 0;
  float bossReach = 0;
  int bosses = 0;
};

// Plays each trial in a copy of this process, several at a time. The game must be at the menu, and stays there.
// Throws when a match crashes or fails.
std::vector<Outcome> PlayTrials(Pilot& pilot, const std::vector<Trial>& trials, int atOnce);
