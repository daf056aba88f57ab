// How the game treats the scripted player, each figure beside its target.
//
//   bench_balance [--jobs N] [--times N] [first] [ladder] [campaign] [dragons] [rewards]
//
// With no section named it runs them all. `--times` multiplies the number of matches.

#include <thread>

#include "balance/supply.h"
#include "balance/trial.h"
#include "battle/match/match_config.h"
#include "campaign/ladder/ladder.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"
#include "report.h"

namespace {
using Deck = std::vector<UnitItemData*>;
using Outcomes = std::vector<Outcome>;

// The card level of a levelled deck, counted from 0: five short of the cap.
constexpr int kLevelled = 14;
constexpr int kTutorialNodes = 3;
// With fewer, neighbouring nodes fall within each other's noise.
constexpr int kSeedsPerNode = 24;
constexpr float kMinute = 60;

template <class Measure>
float Mean(const Outcomes& outcomes, Measure measure) {
  float sum = 0;
  for (const Outcome& outcome : outcomes) sum += static_cast<float>(std::invoke(measure, outcome));
  return sum / static_cast<float>(std::max(Count(outcomes), 1));
}

float WinRate(const Outcomes& outcomes) { return 100 * Mean(outcomes, &Outcome::won); }
float Longest(const Outcomes& outcomes) { return std::ranges::max(outcomes, {}, &Outcome::seconds).seconds; }

float MedianSeconds(Outcomes outcomes) {
  std::ranges::sort(outcomes, {}, &Outcome::seconds);
  return outcomes.at(outcomes.size() / 2).seconds;
}

std::string Summary(Outcomes outcomes) {
  const std::string text =
      fmt::format("wins {:3.0f}% of {:2}, {:.1f} hearts, median {:3.0f} s, longest {:3.0f} s, zombies get {:2.0f}%",
                  WinRate(outcomes), outcomes.size(), Mean(outcomes, &Outcome::hearts), MedianSeconds(outcomes),
                  Longest(outcomes), 100 * Mean(outcomes, &Outcome::zombieReach));
  std::erase_if(outcomes, [](const Outcome& outcome) { return outcome.bosses == 0; });
  if (outcomes.empty()) return text + " of the way";
  return text + fmt::format(" of the way, bosses {:2.0f}%", 100 * Mean(outcomes, &Outcome::bossReach));
}

void ReportNone(std::string_view what, const std::vector<std::string>& offenders) {
  Report(what, offenders.empty() ? "none" : Text::Join(offenders, ", "), "none", offenders.empty());
}

std::string Percent(float value) { return fmt::format("{:.0f}%", value); }

class Study {
 public:
  Study(Pilot& pilot, int jobs, int times) : pilot(pilot), jobs(jobs), times(times) {}

  void FirstArena();
  void Ladder();
  void Campaign();
  void Dragons();
  void Rewards();
  void ReportEndings() const;
  void ReportBots() const;

 private:
  static const Deck& Roster() { return Assets::Get<UnitsInventory>("units_inventory").items; }
  // The tutorial leaves the duelling deck as a new game deals it.
  static Deck Starters() { return {Roster().begin(), Roster().begin() + kDeckSize}; }
  // In the campaign's it puts the healer, in second place.
  static Deck CampaignStarters();

  Outcomes Play(const std::vector<Trial>& trials);
  // The outcomes of each trial over so many seeds.
  std::vector<Outcomes> Repeat(const std::vector<Trial>& trials, int seeds);
  Outcomes Row(std::string_view title, const Trial& trial, int seeds);

  Pilot& pilot;
  int jobs;
  int times;
  Outcomes everything;
  // The duels against a bot that plays to win.
  Outcomes duels;
};

Deck Study::CampaignStarters() {
  Deck deck = Starters();
  deck.at(1) = Assets::Get<UnitsInventory>("units_inventory").FindType("Halo");
  return deck;
}

Outcomes Study::Play(const std::vector<Trial>& trials) {
  const Outcomes outcomes = PlayTrials(pilot, trials, jobs);
  everything.insert(everything.end(), outcomes.begin(), outcomes.end());
  return outcomes;
}

std::vector<Outcomes> Study::Repeat(const std::vector<Trial>& trials, int seeds) {
  seeds *= times;
  std::vector<Trial> seeded;
  for (const Trial& trial : trials) {
    for (int seed = 1; seed <= seeds; ++seed) seeded.emplace_back(trial).seed = seed;
  }
  const Outcomes outcomes = Play(seeded);
  std::vector<Outcomes> byTrial;
  for (auto first = outcomes.begin(); first != outcomes.end(); first += seeds)
    byTrial.emplace_back(first, first + seeds);
  return byTrial;
}

Outcomes Study::Row(std::string_view title, const Trial& trial, int seeds) {
  const Outcomes outcomes = Repeat({trial}, seeds).front();
  if (!trial.idle) duels.insert(duels.end(), outcomes.begin(), outcomes.end());
  fmt::print("  {:<28} {}\n", title, Summary(outcomes));
  return outcomes;
}

// The bot depends on the player's record, so the figure is taken over the records that a newcomer goes through.
void Study::FirstArena() {
  Outcomes all;
  const auto add = [&](std::string_view title, int played, int won, int streak) {
    const Outcomes row = Row(title, {.deck = Starters(), .played = played, .won = won, .streak = streak}, 32);
    all.insert(all.end(), row.begin(), row.end());
  };
  add("first match", 1, 0, 0);
  add("early matches", 3, 2, 0);
  add("has won 60%", 10, 6, 0);
  add("has won 70%", 10, 7, 0);
  add("on a streak", 10, 8, 3);
  const Outcomes idle = Row("idle, first match", {.deck = Starters(), .played = 1, .won = 0, .idle = true}, 24);

  const float wins = WinRate(all);
  const float median = MedianSeconds(all) / kMinute;
  Report("First arena, starter deck: wins", Percent(wins), "55% to 80%", wins >= 55 && wins <= 80);
  Report("First arena: median match", fmt::format("{:.1f} min", median), "2 to 5 min", median >= 2 && median <= 5);
  Report("First arena, doing nothing: wins", Percent(WinRate(idle)), "0%", WinRate(idle) == 0);
}

void Study::Ladder() {
  const std::vector<TDBracket>& arenas = Assets::Get<ProgressionSystem>("ladder").brackets;
  const int last = Count(arenas) - 1;
  for (int arena = 1; arena < last; ++arena) {
    const int level = kLevelled * arena / last;
    Row(fmt::format("{}, level {}", arenas[arena].name, level + 1),
        {.deck = Starters(), .cardLevel = level, .arena = arena}, 16);
  }
  const auto inLast = [&](int level) {
    return WinRate(Row(fmt::format("{}, level {}", arenas[last].name, level + 1),
                       {.deck = Starters(), .cardLevel = level, .arena = last}, 32));
  };
  const float unlevelled = inLast(0);
  const float levelled = inLast(kLevelled);
  Report("Last arena, unlevelled starter deck: wins", Percent(unlevelled), "under 35%", unlevelled < 35);
  Report("Last arena, levelled starter deck: wins", Percent(levelled), "over 50%", levelled > 50);
}

// How hard a node was for a deck, from 0 to 1: half from the hearts it cost, half from how far its zombies got.
float Hardness(const Outcomes& outcomes, const Campaign_Node& node) {
  const auto hearts = static_cast<float>(node.matchConfig->playerHealth);
  return (1 - Mean(outcomes, &Outcome::hearts) / hearts + Mean(outcomes, &Outcome::zombieReach)) / 2;
}

void Study::Campaign() {
  const std::vector<Campaign_Node*>& nodes = Assets::Get<CampaignsContainer>("campaigns").nodes;
  const auto tour = [&](int level) {
    std::vector<Trial> trials;
    for (Campaign_Node* node : nodes) trials.push_back({.deck = CampaignStarters(), .cardLevel = level, .node = node});
    const std::vector<Outcomes> byNode = Repeat(trials, kSeedsPerNode);
    for (int i = 0; i < Count(nodes); ++i) {
      fmt::print("  {:<28} {}\n", fmt::format("node {}, level {}", i + 1, level + 1), Summary(byNode[i]));
    }
    return byNode;
  };
  const std::vector<Outcomes> unlevelled = tour(0);
  const std::vector<Outcomes> halfway = tour(kLevelled / 2);
  const std::vector<Outcomes> levelled = tour(kLevelled);

  std::string hardness;
  float previous = -1;
  std::vector<std::string> easier;
  std::vector<std::string> failedEarly;
  std::vector<std::string> neverCleared;
  for (int i = 0; i < Count(nodes); ++i) {
    // A deck at each end of the way and one between, so that every node ranks by what it costs some deck: the
    // early ones by how close the zombies came, the last ones by the hearts that they take from the levelled deck.
    const Campaign_Node& at = *nodes[i];
    const float node = (Hardness(unlevelled[i], at) + Hardness(halfway[i], at) + Hardness(levelled[i], at)) / 3;
    hardness += fmt::format(" {:.2f}", node);
    if (node <= previous) easier.push_back(Text::Number(i + 1));
    previous = node;
    if (i < kTutorialNodes && WinRate(unlevelled[i]) < 100) failedEarly.push_back(Text::Number(i + 1));
    if (WinRate(levelled[i]) == 0) neverCleared.push_back(Text::Number(i + 1));
  }
  fmt::print("  hardness, node by node:{}\n", hardness);
  ReportNone("Campaign: nodes no harder than the one before", easier);
  ReportNone("Campaign, unlevelled: of the first three, ever lost", failedEarly);
  const float lastNode = WinRate(unlevelled.back());
  Report("Campaign, unlevelled: wins in the last node", Percent(lastNode), "0%", lastNode == 0);
  ReportNone("Campaign, levelled: nodes never cleared", neverCleared);
}

// The roster is dealt out into decks again and again, so that every dragon plays equally often and in ever new
// company. Its worth is how long its decks hold out, against the average deck.
void Study::Dragons() {
  constexpr int kDeals = 96;
  constexpr int kArena = 4;
  constexpr int kLevel = kLevelled / 2;
  constexpr float kTolerance = 15;
  RandomStream dice(1);
  std::vector<Trial> trials;
  for (int deal = 0; deal < kDeals * times; ++deal) {
    for (Deck pile = Roster(); Count(pile) >= kDeckSize;) {
      Trial trial{.cardLevel = kLevel, .arena = kArena, .sparringDeck = Starters(), .seed = Count(trials)};
      while (Count(trial.deck) < kDeckSize) {
        trial.deck.push_back(pile[dice.Range(0, Count(pile))]);
        std::erase(pile, trial.deck.back());
      }
      trials.push_back(trial);
    }
  }
  const Outcomes outcomes = Play(trials);

  std::vector<std::string> useless;
  std::vector<std::string> alwaysBest;
  const float average = Mean(outcomes, &Outcome::seconds);
  const float median = MedianSeconds(outcomes);
  for (UnitItemData* dragon : Roster()) {
    Outcomes own;
    for (int i = 0; i < Count(trials); ++i) {
      if (Contains(trials[i].deck, dragon)) own.push_back(outcomes[i]);
    }
    const float edge = 100 * (Mean(own, &Outcome::seconds) / average - 1);
    const float above = 100 * Mean(own, [median](const Outcome& outcome) { return outcome.seconds > median; });
    fmt::print("  {:<12} {:<10} its decks last {:+3.0f}% against {:.0f} s; {:3.0f}% of them are in the better half\n",
               dragon->name, EnumName(dragon->category), edge, average, above);
    if (edge < -kTolerance || above == 0) useless.push_back(dragon->name);
    if (edge > kTolerance || above == 100) alwaysBest.push_back(dragon->name);
  }
  ReportNone("Dragons that cost a deck 15%, or never do well", useless);
  ReportNone("Dragons that gain a deck 15%, or always do well", alwaysBest);
}

void Study::Rewards() {
  ReportNone("Dragons that cannot be obtained", Supply::UnobtainableDragons());
  ReportNone("Materials too few to rank every dragon to its top", Supply::ShortMaterials());
}

void Study::ReportEndings() const {
  if (everything.empty()) return;
  const auto endless = std::ranges::count(everything, false, &Outcome::ended);
  Report(fmt::format("Matches that did not end, of {}", everything.size()),
         fmt::format("{} (longest {:.0f} s)", endless, Longest(everything)), "0", endless == 0);
}

// A bot that falls in the first minute gave the player no match. A deck of five dragons drawn from the whole roster
// is sometimes too weak to hold the opening, so a few such duels remain.
void Study::ReportBots() const {
  if (duels.empty()) return;
  const float quick =
      100 * Mean(duels, [](const Outcome& outcome) { return outcome.won && outcome.seconds < kMinute; });
  Report(fmt::format("Duels that the bot loses within a minute, of {}", duels.size()), Percent(quick), "under 5%",
         quick < 5);
}

// Takes an option and its number out of the arguments.
int TakeOption(std::vector<std::string>& arguments, const std::string& name, int fallback) {
  const int at = IndexOf(arguments, name);
  if (at < 0) return fallback;
  const int number = HasIndex(arguments, at + 1) ? Text::ParseInt(arguments[at + 1]).value_or(0) : 0;
  if (number < 1) throw PlayFailure(name + " takes a number above 0");
  arguments.erase(arguments.begin() + at, arguments.begin() + at + 2);
  return number;
}

void Run(std::vector<std::string> arguments) {
  const int jobs = TakeOption(arguments, "--jobs", std::max<int>(std::thread::hardware_concurrency(), 1));
  const int times = TakeOption(arguments, "--times", 1);
  // Rewards come last, because they are really paid.
  const std::vector<std::pair<std::string, void (Study::*)()>> sections = {{"first", &Study::FirstArena},
                                                                           {"ladder", &Study::Ladder},
                                                                           {"campaign", &Study::Campaign},
                                                                           {"dragons", &Study::Dragons},
                                                                           {"rewards", &Study::Rewards}};
  for (const std::string& name : arguments) {
    if (!std::ranges::count(sections, name, [](const auto& section) { return section.first; }))
      throw PlayFailure("there is no section '" + name + "'");
  }

  const TemporaryFolder save;
  std::filesystem::copy(Files::ProgramFolder() / QUORVALE_ROOT / "tests/saves/graduate", save.path);
  Log::SetSink([](Log::Level, std::string_view) {});
  Pilot pilot({.data = save.path});
  pilot.Launch();
  if (!pilot.WaitUntil([] { return Scenes::ActiveName() == "Main-UI" && !FindObject("LoadingScreen/Cover"); }))
    throw PlayFailure("the menu did not open");

  Study study(pilot, jobs, times);
  for (const auto& [name, section] : sections) {
    if (arguments.empty() || Contains(arguments, name)) (study.*section)();
  }
  study.ReportBots();
  study.ReportEndings();
}
}  // namespace

int main(int argc, char** argv) {
  try {
    Run({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench_balance: {}\n", failure.what());
    return 1;
  }
}
