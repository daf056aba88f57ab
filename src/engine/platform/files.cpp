#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {
fs::path dataFolder;

class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags) : fd(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }

  const int fd;
};

bool WriteAndSync(const fs::path& file, std::string_view content) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (out.fd < 0) return false;
  while (!content.empty()) {
    const ssize_t written = write(out.fd, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return fsync(out.fd) == 0;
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

bool Files::WriteAtomically(const fs::path& file, std::string_view content) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  // Its own for each write, so that another copy of the game, or another thread, never renames a
  // half-written one into place.
  static std::atomic<int> writes = 0;
  const fs::path temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++writes);
  if (!WriteAndSync(temporary, content) || rename(temporary.c_str(), file.c_str()) != 0) {
    Log::Error("[Files] Could not write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself is only durable once the folder is.
  if (const Descriptor folder(file.parent_path(), O_RDONLY); folder.fd >= 0) fsync(folder.fd);
  return true;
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
