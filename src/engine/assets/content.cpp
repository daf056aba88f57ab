/*
 * Finds content files in a stack of folders and delivers them as text, parsed YAML or expanded
 * scene blueprints. File contents are read through Read, which asks Locate for the folder that
 * wins. The table of scene names and each scene's blueprint are made on first request and kept
 * until SetFolders replaces the folders. Validate builds scenes and templates through the same
 * path and gathers the errors as messages.
 */
#include "engine/assets/content.h"

#include <map>
#include <ranges>
#include <set>

#include "engine/assets/blueprint.h"
#include "engine/assets/builder.h"
#include "engine/base/process_state.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {
std::vector<fs::path> contentFolders;
std::map<std::string, std::string> sceneFiles;
std::map<std::string, Value> sceneBlueprints;
// Nothing reads this constant; it exists for the call. It has to follow the three containers, as
// variables in one file are initialised in order of declaration.
[[maybe_unused]] const bool kKept = ProcessState::Keep(contentFolders, sceneFiles, sceneBlueprints);

// Reads only each scene's "name:" line, so that opening one scene does not parse them all.
const std::map<std::string, std::string>& SceneFiles() {
  // An empty table counts as not yet read, so without any scenes the folders are listed again on
  // each call.
  if (!sceneFiles.empty()) return sceneFiles;
  for (const std::string& file : Content::List("scenes", ".yaml")) {
    const std::string path = "scenes/" + file + ".yaml";
    // The added newline lets the key match on the very first line too. Matching from a line's
    // start skips the indented `name:` of a child object.
    const std::string text = "\n" + Content::Read(path).value_or("");
    constexpr std::string_view kKey = "\nname:";
    const size_t key = text.find(kKey);
    if (key == text.npos) throw DataError("content/" + path + ":1: the scene has no name");
    const size_t start = key + kKey.size();
    // For "\nname: Shop\n" the text from index 6 up to the next newline is " Shop", trimmed to
    // "Shop". If two files give the same name, emplace keeps the first in List's sorted order.
    sceneFiles.emplace(Text::Trim(text.substr(start, text.find('\n', start) - start)), path);
  }
  return sceneFiles;
}
}  // namespace

void Content::SetFolders(std::vector<fs::path> folders) {
  contentFolders = std::move(folders);
  // Everything derived from the old folders goes; references returned by SceneBlueprint are
  // invalid after this.
  sceneFiles.clear();
  sceneBlueprints.clear();
  detail::ForgetTemplates();
}

std::optional<fs::path> Content::Locate(const std::string& path) {
  // Searched from the back, so a file in a later folder replaces the one at the same path in an
  // earlier folder.
  for (const fs::path& folder : std::views::reverse(contentFolders)) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& extension) {
  // The set lists a file found in several folders once, and puts the names in order.
  std::set<std::string> names;
  for (const fs::path& root : contentFolders) {
    std::error_code absent;
    // With the error code, a root that lacks this folder yields an empty range instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      if (entry.path().extension() != extension) continue;
      names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
    }
  }
  return {names.begin(), names.end()};
}

std::optional<std::string> Content::Read(const std::string& path) {
  const std::optional<fs::path> file = Locate(path);
  return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::string> Content::ReadText(const std::string& name) {
  if (Text::Contains(name, "..")) return std::nullopt;
  for (const char* extension : {".txt", ".json", ".csv"}) {
    // The extension counts before the folder: a .txt in any folder is preferred to a .json in a
    // later one.
    if (std::optional<std::string> text = Read("text/" + name + extension)) return text;
  }
  return std::nullopt;
}

Value Content::ParseYaml(const std::string& path) {
  const std::optional<std::string> text = Read(path);
  if (!text) throw DataError("content/" + path + " cannot be read");
  return Yaml::Parse(*text, "content/" + path);
}

std::vector<std::string> Content::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, file] : SceneFiles()) names.push_back(name);
  return names;
}

const Value& Content::SceneBlueprint(const std::string& name) {
  if (const auto known = sceneBlueprints.find(name); known != sceneBlueprints.end()) return known->second;
  const auto file = SceneFiles().find(name);
  if (file == SceneFiles().end()) throw DataError("there is no scene '" + name + "'");
  // Inserting into a std::map does not move its elements, so references handed out earlier stay
  // valid. If parsing or expanding throws, nothing is stored and the next call tries again.
  return sceneBlueprints.emplace(name, detail::ExpandObject(ParseYaml(file->second))).first->second;
}

std::vector<std::string> Content::Validate() {
  std::vector<std::string> problems;
  const auto attempt = [&](const auto& step) {
    try {
      step();
    } catch (const std::exception& error) {
      // One broken template can fail everything that uses it, so a message already noted is not
      // added again.
      if (!std::ranges::count(problems, error.what())) problems.push_back(error.what());
    }
  };

  for (const std::string& name : SceneNames()) {
    attempt([&] { World::Get().DestroyTrees({&detail::Build(SceneBlueprint(name))}); });
  }
  const std::vector<std::string> templates = List("templates", ".yaml");
  for (const std::string& name : templates) attempt([&] { detail::BlueprintOf(detail::GetTemplate(name)); });
  // A template that is only ever a piece of others may refer to its surroundings, and is checked
  // there. Building one can show that a field names another, hence the second round.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& name : templates) {
      detail::TemplateData& data = detail::GetTemplate(name);
      // Models that were built are kept, so the second round returns them at once. One that failed
      // is tried again, and `attempt` drops the repeated message.
      if (data.namedByField || !data.usedByOthers) attempt([&] { detail::ModelOf(&data); });
    }
  }
  return problems;
}
