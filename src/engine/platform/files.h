#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and writing. Nothing here throws.
namespace Files {
// Where the game keeps what it writes: $XDG_DATA_HOME/quorvale.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
// The folder that holds the running program.
std::filesystem::path ProgramFolder();

bool Exists(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);
// Leaves the old content or the new, whenever the process dies. Creates missing folders.
// A failure is logged.
bool WriteAtomically(const std::filesystem::path& file, std::string_view content);
// Renames a damaged file to "<name>.damaged", numbered so as never to replace an earlier one.
bool SetAside(const std::filesystem::path& file);
}  // namespace Files
