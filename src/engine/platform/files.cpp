#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace fs = std::filesystem;

namespace {
fs::path dataFolder;
[[maybe_unused]] const bool kKept = ProcessState::Keep(dataFolder);

class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags) : fd(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }

  const int fd;
};

constexpr std::string_view kTemporary = ".tmp";

// A temporary file of its own beside `file`, created exclusively under a name that no other writer,
// in this copy of the game or another, can have, and locked for as long as it is written.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& file) {
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      uint64_t name = 0;
      if (getrandom(&name, sizeof name, 0) != sizeof name) name ^= static_cast<uint64_t>(attempt) << 32 | getpid();
      path = fmt::format("{}.{:016x}{}", file.string(), name, kTemporary);
      fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0 && errno != EEXIST) return;
      if (fd < 0) continue;
      // Held until the file is renamed into place, so that no one takes it for a dead writer's. One
      // who already did and removed it is waited for; the file is then begun again under a new name.
      while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      struct stat status{};
      if (fstat(fd, &status) == 0 && status.st_nlink > 0) return;
      close(std::exchange(fd, -1));
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd < 0) return;
    if (!renamed) unlink(path.c_str());
    close(fd);
  }

  bool Write(std::string_view content, Files::Durability durability) const {
    if (fd < 0) return false;
    while (!content.empty()) {
      const ssize_t written = write(fd, content.data(), content.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) content.remove_prefix(written);
    }
    return durability == Files::Durability::Unsynced || fsync(fd) == 0;
  }
  bool RenameTo(const fs::path& file) {
    renamed = rename(path.c_str(), file.c_str()) == 0;
    return renamed;
  }

 private:
  fs::path path;
  int fd = -1;
  bool renamed = false;
};

// Removes the temporary files beside `file` that no writer holds any longer: those of writers that
// died in the middle of a write. One that is still being written is locked, and is left alone.
void RemoveWhatDeadWritersLeft(const fs::path& file) {
  const std::string prefix = file.filename().string() + '.';
  std::error_code failed;
  for (fs::directory_iterator entry(file.parent_path(), failed), end; !failed && entry != end;
       entry.increment(failed)) {
    const std::string name = entry->path().filename().string();
    if (name.size() <= prefix.size() + kTemporary.size() || !name.starts_with(prefix) || !name.ends_with(kTemporary)) {
      continue;
    }
    const Descriptor left(entry->path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (left.fd < 0 || flock(left.fd, LOCK_EX | LOCK_NB) != 0) continue;
    // Still the same file: a writer that has just finished renamed its own away.
    struct stat held{}, named{};
    if (fstat(left.fd, &held) != 0 || lstat(entry->path().c_str(), &named) != 0) continue;
    if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) unlink(entry->path().c_str());
  }
}

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "quorvale";
}
}  // namespace

const fs::path& Files::DataFolder() {
  if (dataFolder.empty()) SetDataFolder(DefaultDataFolder());
  return dataFolder;
}

void Files::SetDataFolder(fs::path folder) {
  dataFolder = std::move(folder);
  std::error_code reportedByTheFirstWrite;
  fs::create_directories(dataFolder, reportedByTheFirstWrite);
}

fs::path Files::ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool Files::Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::optional<std::string> Files::Read(const fs::path& file) {
  const Descriptor in(file, O_RDONLY);
  if (in.fd < 0) return std::nullopt;
  std::string content;
  char buffer[1 << 15];
  while (const ssize_t count = read(in.fd, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(buffer, count);
  }
  return content;
}

std::error_code Files::Replace(const fs::path& file, std::string_view content, Durability durability) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  errno = 0;
  TemporaryFile temporary(file);
  if (!temporary.Write(content, durability) || !temporary.RenameTo(file)) {
    return std::error_code(errno ? errno : EIO, std::generic_category());
  }
  // The rename itself is only durable once the folder is.
  if (durability == Durability::Synced) {
    if (const Descriptor folder(file.parent_path(), O_RDONLY); folder.fd >= 0) fsync(folder.fd);
  }
  RemoveWhatDeadWritersLeft(file);
  return {};
}

bool Files::WriteAtomically(const fs::path& file, std::string_view content) {
  const std::error_code failure = Replace(file, content, Durability::Synced);
  if (failure) Log::Error("[Files] Could not write {}: {}", file.string(), failure.message());
  return !failure;
}

bool Files::SetAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  if (rename(file.c_str(), aside.c_str()) != 0) {
    Log::Error("[Files] Could not set {} aside: {}", file.string(), std::strerror(errno));
    return false;
  }
  Log::Warning("[Files] Kept the damaged file as {}", aside.string());
  return true;
}
