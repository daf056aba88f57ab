#pragma once

#include <array>
#include <filesystem>

#include "engine/assets/value.h"
#include "engine/base/containers.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "service/content/checkpoints.h"

namespace Zarvix {
// A downloaded picture. Its image is empty when the bytes were none.
struct Texture {
  std::string name;
  Bitmap image;
};

// The front of the content download: it sets the folders up, starts the sync, says which checkpoints
// have arrived, and reads content files, downloaded or shipped.
class FileManager : public Component {
 public:
  enum class ZvRuntimePlatform { Android = 0, iOS = 1 };
  using EventTypeFileStatus = Callback<FileDownloadCheckPoint>;
  // The text, and whether it is the shipped copy.
  using TextCallback = std::function<void(const std::string&, bool)>;
  using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

  static inline Ref<FileManager> Instance;
  static inline std::string _BaseURL;
  static inline std::string _GameName;
  static inline std::string _GameVersion;
  static inline std::string _IndexFilePath;
  static inline std::string _baseBalancingPath;
  static inline std::string _baseAssetPath;
  static inline std::string _MainBalancingPath;
  // After downloaded files have been moved into place.
  static inline Callback<> OnSyncCompleted;

  // Staging, then production.
  std::array<std::string, 2> mBaseURL;
  // Reads always take the shipped copy.
  bool _Offline = true;
  std::string _VersionString = "1.0.11";
  std::string _LocalPath;
  ZvRuntimePlatform mPlatform = ZvRuntimePlatform::Android;
  OrderedMap<std::string, std::shared_ptr<Texture>> _LoadedTexures;
  EventTypeFileStatus HandleFileDownloadSuccess;

  void InitFileManager();
  void DetectPlatformAndInitializeCMS();
  void Init(std::string version, std::string gameName, ZvRuntimePlatform platform);
  static void CreateLocalDestination(const std::filesystem::path& path);

  // The downloader calls these.
  void OnHandleFileSetSuccess();
  void OnHanldeFileDownloadSuccess(bool aShouldReplace, FileDownloadCheckPoint aCheckPoint);
  void ReplaceOldFiles();

  template <class Owner, class Method>
  void RegisterFileEvents(Owner* owner, Method callBackFunction) {
    HandleFileDownloadSuccess.Add(owner, callBackFunction);
  }
  template <class Owner, class Method>
  void UnRegisterFileEvents(Owner* owner, Method callBackFunction) {
    HandleFileDownloadSuccess.Remove(owner, callBackFunction);
  }
  bool GetDownloadStatus(FileDownloadCheckPoint aCheckPoint) const;
  void SetDownloadStatus(FileDownloadCheckPoint aCheckPoint, bool aIsStatus);

  // What GetFileData gives, at once and as stored.
  std::pair<std::string, bool> ReadFileData(const std::string& filePath, const std::string& fileName) const;
  Routine GetFileData(std::string filePath, std::string fileName, bool isEncrypted, TextCallback responseCallBack);
  // Ends with a DataError when the bytes are no object.
  Routine GetFileDataBinary(std::string filePath, std::string fileName,
                            std::function<void(const Value&)> responseCallBack);
  Routine GetTexture(std::string filePath, std::string fileName, TextureCallback callback);
  // From memory, else from the device, else from the server, else the default image.
  Routine DownloadImageAsset(std::string aName, bool saveLocally, TextureCallback callback);
  // Gives null when there is no such image.
  Routine GetDefaultImage(std::string name, TextureCallback callback, std::string aPath = "");

  // Reads one serialized text; no cipher is involved.
  static std::string Decrypt(const std::filesystem::path& fs);
  static void SaveData(const std::string& aFileName, const Value& data);
  static std::optional<Value> LoadData(const std::string& aFileName);

  // Before the start-up loader, which looks for it.
  int ExecutionOrder() const override { return -1; }
  void OnCreate() override;

 private:
  std::array<bool, kCheckPointCount> downloaded{};
};

// Holds the game on a first scene until the launch checkpoint has arrived, then opens "Startup".
class LoadStartup : public Component {
 public:
  void HandleFileDownloadSuccess(FileDownloadCheckPoint aCheckPoint);

  void OnCreate() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

 private:
  bool isDowonloadCompleted = false;
  bool loading = false;
};
}  // namespace Zarvix
