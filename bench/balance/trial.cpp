/*
 * Plays each match in a forked child, so that all start from the same state in memory and none
 * changes the parent's. The parent limits how many children run at once and shares one block of
 * memory with them. A child deals the decks, enters the node or arena, plays until the match ends
 * or time runs out, and writes its result into its trial's slot. Its exit status tells the parent
 * whether that result counts.
 */
#include "balance/trial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/match_flow_events.h"
#include "campaign/campaign_events.h"
#include "campaign/campaign_manager.h"
#include "campaign/ladder/ladder.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "engine/engine.h"
#include "playtest/match_player.h"

namespace {
constexpr float kLongestMatch = 20 * 60;
constexpr int kTrophiesIntoArena = 50;

// Follows the zombies on the player's path to see where each one's walk ends.
class PathWatch {
 public:
  // Runs once a frame. The first sighting of an enemy fixes the length of its walk, and later ones
  // update what is left. An enemy that has gone from the path has finished: first seen at 10 and
  // last seen at 4, it adds 0.6. One still there at the last look adds nothing.
  void Look(const EnemySpawner& path) {
    std::map<const Enemy*, Walk> present;
    for (const Ref<Enemy>& enemy : path.enemies) {
      const auto known = walks.extract(&*enemy);
      const float length = known ? known.mapped().length : enemy->remainingDistance;
      present[&*enemy] = {length, enemy->remainingDistance, enemy->creepObject->isBoss || enemy->isCampaignMiniboss};
    }
    // Extracting took out those still present, so only the vanished remain. The enemy itself may
    // no longer exist, so only the copied values are read.
    for (const auto& [enemy, walk] : walks) (walk.isBoss ? bosses : zombies).Add(1 - walk.left / walk.length);
    walks = std::move(present);
  }

  // A running mean: the samples 0.2 and 0.6 bring it to 0.2 and then 0.4. Without samples it stays
  // 0.
  struct Mean {
    void Add(float sample) { value += (sample - value) / static_cast<float>(++count); }
    float value = 0;
    int count = 0;
  };
  Mean zombies;
  Mean bosses;

 private:
  struct Walk {
    float length;
    float left;
    bool isBoss;
  };
  std::map<const Enemy*, Walk> walks;
};

void DealDecks(const Trial& trial) {
  UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
  std::vector<std::string>& deck = collection.GetCurrentDeck(/*campaign=*/trial.node != nullptr);
  deck.clear();
  for (UnitItemData* type : trial.deck) {
    const std::shared_ptr<Card> card = collection.AddCard(type);
    card->SavedData->level = trial.cardLevel;
    deck.push_back(card->ID);
  }
  // Must come before the loop, which overwrites the bot's slots. With no sparring deck the loop
  // changes nothing.
  collection.InitOpponentUnits();
  for (int i = 0; i < Count(trial.sparringDeck); ++i) {
    UnitItemData* type = collection.opponentSelectedUnits.at(i) = trial.sparringDeck[i];
    collection.opponentSelectedCards.at(i) = Card::Create(*type, IndexOf(collection.items, type));
  }
}

// The nodes before it count as won, for the attack pods that they unlock.
void EnterNode(Campaign_Node* goal) {
  for (Campaign_Config* chapter : Assets::Get<CampaignsContainer>("campaigns").campaigns) {
    for (Campaign_Node* node : chapter->nodes) {
      // The goal itself is set back to not completed. Nodes after it keep the state they had,
      // since the walk stops there.
      node->SaveData->completed = node != goal;
      if (node != goal) continue;
      CampaignManager::Instance->SetCampaignChapter(chapter);
      CampaignManager::Instance->SetCampaignNode(node, true);
      CampaignManager::Instance->nodeIndex = IndexOf(chapter->nodes, node);
      return EventManager::Raise(EnterCampaignMode());
    }
  }
}

void EnterArena(const Trial& trial) {
  const ProfileData& profile = Assets::Get<ProfileData>("profile");
  const int trophies = Assets::Get<ProgressionSystem>("ladder").brackets.at(trial.arena).required + kTrophiesIntoArena;
  profile.OnlineData().Set(OnlineDataFields::Trophies, trophies);
  profile.OnlineData().Set(OnlineDataFields::Arena, trial.arena);
  profile.PlayerStats().Set(ProfileDataFields::MatchesPlayed, trial.played);
  profile.PlayerStats().Set(ProfileDataFields::MatchesWon, trial.won);
  profile.PlayerStats().Set(ProfileDataFields::CurrentWinStreak, trial.streak);
  EventManager::Raise(QuickGame_Event());
}

Outcome Play(Pilot& pilot, const Trial& trial) {
  // Seeded before anything is dealt, so that the dealing and the match both draw from the trial's
  // seed.
  Random::Seed(trial.seed);
  DealDecks(trial);
  trial.node ? EnterNode(trial.node) : EnterArena(trial);
  if (!pilot.WaitUntil(MatchPlayer::InMatch)) throw PlayFailure("no match has begun");

  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  PathWatch watch;
  pilot.onFrame.Add([&] {
    if (match->matchEnded) return;
    watch.Look(*match->player->enemySpawner);
    // Refilled every frame, so that damage cannot add up over the match.
    if (!trial.sparringDeck.empty()) match->opponent->castleHealth = std::numeric_limits<short>::max();
  });
  MatchPlayer player(pilot);
  while (MatchPlayer::InMatch() && match->matchTime < kLongestMatch) trial.idle ? pilot.Step() : player.Play();

  const int hearts = match->player->castleHealth;
  // Hearts alone do not prove a win, because a match cut off at the time limit can leave some.
  return {.ended = match->matchEnded,
          .won = match->matchEnded && hearts > 0,
          .seconds = match->matchTime,
          .hearts = hearts,
          .zombieReach = watch.zombies.value,
          .bossReach = watch.bosses.value,
          .bosses = watch.bosses.count};
}

// Leaves without quitting the game, whose save belongs to the first process.
[[noreturn]] void PlayAndExit(Pilot& pilot, const Trial& trial, Outcome& outcome) {
  try {
    outcome = Play(pilot, trial);
    _exit(0);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}, seed {}: {}\n", trial.node ? trial.node->nodeName : fmt::format("arena {}", trial.arena),
               trial.seed, failure.what());
    _exit(1);
  }
}
}  // namespace

// Results come back in the order of the trials, whichever match ends first. The limit must be at
// least 1, and an empty list throws, because mmap refuses a length of zero.
std::vector<Outcome> PlayTrials(Pilot& pilot, const std::vector<Trial>& trials, int atOnce) {
  const size_t bytes = trials.size() * sizeof(Outcome);
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw PlayFailure("no memory to share with the matches");
  Outcome* slots = static_cast<Outcome*>(shared);

  int running = 0;
  int failed = 0;
  const auto awaitOne = [&] {
    int status = 0;
    // A status other than 0 covers both a child that caught an exception and one killed by a
    // signal.
    failed += wait(&status) < 0 || status != 0;
    --running;
  };
  // Text still in the buffer would be copied into each child, which could print it again.
  std::fflush(stdout);
  for (size_t i = 0; i < trials.size(); ++i) {
    if (running == atOnce) awaitOne();
    const pid_t child = fork();
    if (child == 0) PlayAndExit(pilot, trials[i], slots[i]);
    // A failed fork returns -1 and leaves no child to wait for, so it only counts as a failure.
    ++(child > 0 ? running : failed);
  }
  while (running > 0) awaitOne();

  // Copied out before the memory is released. One failure discards all the outcomes, but only once
  // the children have been awaited.
  const std::vector<Outcome> outcomes(slots, slots + trials.size());
  munmap(shared, bytes);
  if (failed > 0) throw PlayFailure(fmt::format("{} of {} matches failed", failed, trials.size()));
  return outcomes;
}
