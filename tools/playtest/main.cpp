/*
 * Runs one playtest script against the game from the command line. The arguments become pilot
 * options and a script name, and the pilot plays the text found under that name. With a window,
 * the game then stays open in the engine's own loop. The exit code is 0 only if no exception
 * arrived here and no fault was counted.
 */
#include <iostream>
#include <iterator>

#include "engine/engine.h"
#include "playtest/pilot.h"

namespace {
constexpr const char* kUsage = "usage: playtest [--data DIR] [--seed N] [--size WxH] [--window] SCRIPT";

int WholeNumber(std::string_view text) {
  const std::optional<int> number = Text::ParseInt(text);
  if (!number) throw PlayFailure(kUsage);
  return *number;
}

// Returns the script's name.
std::string ReadArguments(const std::vector<std::string>& arguments, Pilot::Options& options) {
  std::string script;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option that ends the line without its value falls through to the last branch and brings
    // up the usage.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--window") {
      options.window = true;
    } else if (argument == "--data" && hasValue) {
      options.data = std::filesystem::absolute(arguments[++i]);
    } else if (argument == "--seed" && hasValue) {
      options.seed = WholeNumber(arguments[++i]);
    } else if (argument == "--size" && hasValue) {
      const std::vector<std::string> sides = Text::Split(arguments[++i], 'x');
      if (sides.size() != 2) throw PlayFailure(kUsage);
      options.size = {static_cast<float>(WholeNumber(sides[0])), static_cast<float>(WholeNumber(sides[1]))};
    } else if (script.empty() && !argument.starts_with("--")) {
      // Only one plain word is accepted. A lone "-" passes as well, having a single dash, and
      // makes ReadScript read standard input.
      script = argument;
    } else {
      throw PlayFailure(kUsage);
    }
  }
  if (script.empty()) throw PlayFailure(kUsage);
  return script;
}

std::string ReadScript(const std::string& name) {
  if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  const std::optional<std::string> text = Files::Read(name);
  if (!text) throw PlayFailure("cannot read " + name);
  return *text;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    Pilot::Options options;
    const std::string script = ReadScript(ReadArguments({argv + 1, argv + argc}, options));
    Pilot pilot(options);
    pilot.Run(script);
    if (options.window) {
      // Does nothing if the script has already opened a scene.
      pilot.Launch();
      pilot.GetEngine().Run();
    }
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
  return Faults::Count() == 0 ? 0 : 1;
}
