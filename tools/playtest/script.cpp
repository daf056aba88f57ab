// The commands of a playtest script.

#include "engine/engine.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

namespace {
using Words = std::vector<std::string>;

// Quoted words keep their quotes, which is how a text is told from a name.
Words SplitWords(std::string_view line) {
  // Words are cut from the front until nothing is left. A # starts a comment only where a word
  // would start, so `tap Slot#2` keeps its # while `back # home` is one word.
  Words words;
  for (line = Text::Trim(line); !line.empty() && line[0] != '#';) {
    // Quotes matter only at the start of a word. In `a"b c"` the space still splits, giving `a"b`
    // and `c"`.
    const size_t closing = line.find('"', 1);
    if (line[0] == '"' && closing == line.npos) throw PlayFailure("a quote is not closed");
    // Without a blank the search gives npos. It is cut to the rest of the line, because substr
    // below throws when it starts past the end.
    const size_t length = line[0] == '"' ? closing + 1 : std::min(line.find_first_of(" \t"), line.size());
    words.emplace_back(line.substr(0, length));
    line = Text::Trim(line.substr(length));
  }
  return words;
}

// SplitWords has refused unclosed quotes, so a word that starts with one has at least two
// characters and the subtraction cannot wrap. `""` gives an empty text.
std::string Unquoted(const std::string& word) { return word.starts_with('"') ? word.substr(1, word.size() - 2) : word; }

float Number(const std::string& word) {
  const std::optional<double> number = Text::ParseReal(word);
  if (!number) throw PlayFailure("'" + word + "' is no number");
  return static_cast<float>(*number);
}

void Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

struct Command {
  std::string_view name;
  // How many words must follow the name, which is not counted itself.
  size_t arguments;
  void (*run)(Pilot& pilot, const Words& words);
};

// A name may stand here once for each number of arguments, as expect does. Tap and drag pass their
// words on with the quotes, since a target needs them to be told from a name; the commands that
// want plain text strip them.
constexpr Command kCommands[] = {
    {"wait", 1, [](Pilot& p, const Words& w) { p.Wait(Number(w[1])); }},
    {"tap", 1, [](Pilot& p, const Words& w) { p.Tap(w[1]); }},
    {"drag", 2, [](Pilot& p, const Words& w) { p.Drag(w[1], w[2]); }},
    {"back", 0, [](Pilot& p, const Words&) { p.Back(); }},
    {"type", 1, [](Pilot& p, const Words& w) { p.Type(Unquoted(w[1])); }},
    {"focus", 1,
     [](Pilot& p, const Words& w) {
       if (w[1] != "on" && w[1] != "off") throw PlayFailure("focus is on or off");
       p.SetFocus(w[1] == "on");
     }},
    {"clock", 1, [](Pilot&, const Words& w) { Clock::Advance(TimeSpan::FromSeconds(Number(w[1]))); }},
    {"expect", 1, [](Pilot& p, const Words& w) { p.Expect(Unquoted(w[1])); }},
    {"expect", 2, [](Pilot& p, const Words& w) { p.Expect(Unquoted(w[1]), Number(w[2])); }},
    {"scene", 1, [](Pilot& p, const Words& w) { p.OpenScene(Unquoted(w[1])); }},
    {"auto", 1, [](Pilot& p, const Words& w) { AutoPlayer::Play(w[1], p); }},
    {"monkey", 1, [](Pilot& p, const Words& w) { p.Monkey(Number(w[1])); }},
    {"shot", 1, [](Pilot& p, const Words& w) { p.Shot(Unquoted(w[1])); }},
    {"tree", 0, [](Pilot&, const Words&) { Print(Sight::Tree()); }},
    {"stats", 0, [](Pilot& p, const Words&) { Print(p.Stats()); }},
};

// Needs at least one word; Run skips blank lines and comments before it gets here.
void Execute(Pilot& pilot, const Words& words) {
  // A script that begins by opening a scene gets that scene alone.
  if (words[0] != "scene") pilot.Launch();
  for (const Command& command : kCommands) {
    // Here `expect "Play" 3` is three words, so it passes over the entry with one argument and
    // takes the one with two.
    if (command.name == words[0] && command.arguments + 1 == words.size()) return command.run(pilot, words);
  }
  throw PlayFailure("there is no such command, or it takes other arguments");
}
}  // namespace

void Pilot::Run(std::string_view script) {
  for (int number = 0; const std::string& line : Text::Split(script, '\n')) {
    // Blank and comment lines count too, so the number agrees with what an editor shows.
    ++number;
    try {
      if (const Words words = SplitWords(line); !words.empty()) Execute(*this, words);
    } catch (const std::exception& failure) {
      // The first failure ends the script. The tree is taken here, before anything else runs, so
      // it shows the screen on which the command failed.
      throw PlayFailure(
          fmt::format("line {}: {}\n{}\nOn screen:\n{}", number, Text::Trim(line), failure.what(), Sight::Tree()));
    }
  }
}
