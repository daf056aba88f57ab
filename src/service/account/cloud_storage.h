#pragma once

#include "engine/assets/value.h"
#include "service/requests/response.h"

namespace Zarvix {
// Writes a JSON object's members to the player's storage on the server.
class SetStorageRequest {
 public:
  SetStorageRequest& SetJsonData(std::string body);
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string jsonData;
};

// Reads one key from the player's storage on the server.
class GetStorageRequest {
 public:
  // Takes the key.
  GetStorageRequest& SetJsonData(std::string key);
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string jsonData;
};

// Stores a value in the preferences, and then on the server.
class SaveDataRequest {
 public:
  SaveDataRequest(std::string key, Value value) : key(std::move(key)), value(std::move(value)) {}

  SaveDataRequest& SetDoNotSaveToServer(bool localOnly);
  void Save(ResponseCallback onResponse = nullptr) const;

 private:
  std::string key;
  Value value;
  bool doNotSaveToServer = false;
};

class LoadDataRequest {
 public:
  explicit LoadDataRequest(std::string key) : key(std::move(key)) {}

  // From the preferences.
  void Load(ResponseCallback onResponse) const;
  // From the server. The whole answer becomes the local copy, as one JSON string.
  void LoadAsync(ResponseCallback onResponse) const;

 private:
  std::string key;
};
}  // namespace Zarvix
