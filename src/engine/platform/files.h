#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reading and writing. Nothing here throws.
namespace Files {
// Where the game keeps what it writes: $XDG_DATA_HOME/quorvale.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
// The folder that holds the running program.
std::filesystem::path ProgramFolder();

bool Exists(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);
// Whether a write is done only once the disk holds it.
enum class Durability { Synced, Unsynced };
// Leaves the old content or the new, whenever the process dies: the new goes to a temporary file of
// its own beside the old, which is then renamed into place, and the temporary files that writers
// which died in the middle left beside it are removed. Creates missing folders. Logs nothing, and
// tells what went wrong.
std::error_code Replace(const std::filesystem::path& file, std::string_view content, Durability durability);
// The same, waiting for the disk. A failure is logged.
bool WriteAtomically(const std::filesystem::path& file, std::string_view content);
// Renames a damaged file to "<name>.damaged", numbered so as never to replace an earlier one.
bool SetAside(const std::filesystem::path& file);
}  // namespace Files
