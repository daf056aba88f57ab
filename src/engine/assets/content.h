#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/value.h"

// The read-only files that the game ships with: what is written in content/, and what the build
// renders from it. Paths are relative to that folder.
namespace Content {
// Later folders are searched first, so that tests can add scenes of their own.
void SetFolders(std::vector<std::filesystem::path> folders);
std::optional<std::filesystem::path> Locate(const std::string& path);
// The files under a folder with this extension, sorted, named without the folder and extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension);
std::optional<std::string> Read(const std::string& path);
// A text resource: content/text/<name>.txt, .json or .csv. Nothing for a name that leaves the folder.
std::optional<std::string> ReadText(const std::string& name);
Value ParseYaml(const std::string& path);

// The names of all scenes.
std::vector<std::string> SceneNames();
// A scene with its templates filled in, as one object whose children are the scene's roots.
const Value& SceneBlueprint(const std::string& name);
// Builds every scene and template without running it, and returns what is wrong.
std::vector<std::string> Validate();
}  // namespace Content
