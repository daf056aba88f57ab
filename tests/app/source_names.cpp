/*
 * Finds the names that source and content files ask for by searching their raw text, without a
 * parser. ForEachMention hands each hit to a callback, which cuts out one argument; for source
 * files NamesIn then turns that argument into names, so one call can yield none, one or several.
 * The text of the whole file travels along because constants, the receiver and the enclosing class
 * are all looked up in it.
 */
#include "app/source_names.h"

#include <regex>

#include "support/testing.h"

namespace {
using Visit = std::function<void(const std::string& text, size_t at, const std::string& place)>;

void ForEachMention(const std::string& folder, std::string_view phrase, const Visit& visit) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RepositoryPath(folder))) {
    const std::filesystem::path extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h" && extension != ".yaml") continue;
    const std::string text = Files::Read(entry.path()).value();
    for (size_t at = text.find(phrase); at != text.npos; at = text.find(phrase, at + 1)) {
      const auto line = std::count(text.begin(), text.begin() + at, '\n') + 1;
      visit(text, at, fmt::format("{}:{}", entry.path().filename().string(), line));
    }
  }
}

// `rest` begins after the call's opening bracket. Empty when there are not that many.
std::string Argument(std::string_view rest, int index) {
  // For `a, f(b, c), d)` and index 1, the first comma brings the index to 0, ` f(b, c)` is
  // gathered with its leading space, and the next outer comma makes the index -1, which ends the
  // gathering.
  std::string argument;
  int depth = 0;
  bool quoted = false;
  for (const char c : rest) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '(' || c == '{' || c == '[')) ++depth;
    // Depth drops below zero only at the call's own closing bracket.
    if (!quoted && (c == ')' || c == '}' || c == ']') && --depth < 0) break;
    if (!quoted && depth == 0 && c == ',') {
      --index;
    } else if (index == 0) {
      argument += c;
    }
  }
  return argument;
}

std::vector<std::string> NamesIn(const std::string& argument, const std::string& file) {
  static const std::regex kLiteralOrConstant(R"re("([^"]+)"|\b(k[A-Z]\w*))re");
  std::vector<std::string> names;
  if (Text::Contains(argument, " + ")) return names;
  for (std::sregex_iterator it(argument.begin(), argument.end(), kLiteralOrConstant), end; it != end; ++it) {
    if ((*it)[1].matched) {
      names.push_back((*it)[1]);
      continue;
    }
    // `kOpen[] = "Open"` gives `Open`: the value runs from the end of the definition text to the
    // next quote. A constant that the file does not define adds no name.
    for (const std::string& definition : {it->str() + " = \"", it->str() + "[] = \""}) {
      const size_t at = file.find(definition);
      if (at == file.npos) continue;
      const size_t first = at + definition.size();
      names.push_back(file.substr(first, file.find('"', first) - first));
    }
  }
  return names;
}

std::string WordBefore(const std::string& text, size_t at) {
  size_t first = at;
  while (first > 0 && (std::isalnum(static_cast<unsigned char>(text[first - 1])) || text[first - 1] == '_')) --first;
  return text.substr(first, at - first);
}

// Of the member function that is defined last before this place.
std::string EnclosingClass(const std::string& text, size_t at) {
  // In `void Shop::Open(int id)` this captures `Shop`. The match must start in the first column,
  // which passes over indented calls inside bodies.
  static const std::regex kDefinition(R"(^\w[^(]*?(\w+)::\w+\()");
  const std::vector<std::string> lines = Text::Split(text.substr(0, at), '\n');
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (std::smatch match; std::regex_search(*line, match, kDefinition)) return match[1];
  }
  return "";
}
}  // namespace

std::vector<NameUse> NamesInSource(const std::vector<NamingCall>& calls) {
  std::vector<NameUse> uses;
  for (const NamingCall& call : calls) {
    ForEachMention("src", call.opening, [&](const std::string& text, size_t at, const std::string& place) {
      const std::string argument = Argument(std::string_view(text).substr(at + call.opening.size()), call.argument);
      const std::string receiver = WordBefore(text, at);
      // In `shop->panel->Open(` the receiver is `panel` with `>` before it, so `panel` belongs to
      // `shop` and not to the class around the call.
      const bool reachedThroughAnother = text[at - receiver.size() - 1] == '>';
      for (const std::string& name : NamesIn(argument, text)) {
        uses.push_back({name, place, receiver, reachedThroughAnother ? "" : EnclosingClass(text, at)});
      }
    });
  }
  return uses;
}

std::vector<NameUse> NamesInBindings(std::string_view opening) {
  std::vector<NameUse> uses;
  ForEachMention("content", opening, [&](const std::string& text, size_t at, const std::string& place) {
    uses.push_back({.name = Argument(std::string_view(text).substr(at + opening.size()), 0), .place = place});
  });
  return uses;
}
