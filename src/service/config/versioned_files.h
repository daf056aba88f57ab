#pragma once

#include "service/config/game_data.h"

namespace Zarvix {
// Fetches the list of published data files that the master configuration names.
class VersionFileRequest {
 public:
  VersionFileRequest& SetSubDirectory(std::string directory);
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string subDirectory;
};

// Gives one data file: the kept copy unless the list knows a newer one, which is then fetched and kept.
class FileRequest {
 public:
  struct FileResponse : Response {
    std::optional<GameData::File> file;
  };

  explicit FileRequest(std::string fileName) : fileName(std::move(fileName)) {}

  void Execute(ResponseCallback onResponse) const;
  // Looks only among the kept copies.
  static FileResponse Execute(const std::string& fileName);

 private:
  std::string fileName;
};
}  // namespace Zarvix
