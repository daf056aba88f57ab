#pragma once

#include <array>
#include <deque>
#include <mutex>

#include "engine/base/containers.h"
#include "service/content/checkpoints.h"
#include "service/content/singletons.h"

namespace Zarvix {
// Keeps the device's copy of the content server's files up to date, a checkpoint at a time. Files
// wait beside their final names until their whole checkpoint has arrived, so the old content stays
// usable whenever the game is closed.
class DownloadManager : public ComponentSingleton<DownloadManager> {
 public:
  // An entry of the content index.
  struct FileData {
    std::string name;
    float ver = 0;
    std::string url;
    int64_t size = 0;
    // "Texture" is stored as Base64, "merge" is appended to what is there, anything else is stored as it comes.
    std::string type;
    std::string fullpath;
    bool is_encrypted = false;
  };
  using FileList = std::vector<FileData>;
  using delCallbacks = std::function<void(bool succ)>;
  using delAssetDownloadCallback = std::function<void(const std::string& bytes, const std::string& error)>;

  // Progress, in words.
  static inline std::string mStatus;
  static const std::string& Status() { return mStatus; }

  int maxDownloadQ = 3;
  // By checkpoint name.
  OrderedMap<std::string, std::vector<std::string>> FileNameHolderDic;
  // Every file that the local index lists or this run has fetched.
  OrderedMap<std::string, FileData> mNameToFileData;

  // Fetches the remote index and sorts what is new into the checkpoints.
  static Routine StartSyncFiles(std::string url, delCallbacks onFinished);
  void _mStartSync(const std::string& json);
  void FillFileNameHolderList();
  void SeasonFileAdd(const std::vector<std::string>& fName);
  // A checkpoint asked for while another is being fetched waits its turn.
  void StartRequireFilesDownload(FileDownloadCheckPoint checkPoint);

  // Moves the waiting files over their final names, and then records them in the index.
  void MoveFilesIntoPlace();
  // Completes such a move that the last run did not live to finish.
  void FinishInterruptedMove();

  // The folder that a file is stored in.
  static std::string createPath(const FileData& fd);
  static std::string createPath(const std::string& aName, const std::string& aUrl);
  static Routine _DownloadOnDemand(std::string aURL, bool aSaveLocally, std::string savePath,
                                   delAssetDownloadCallback aOnFinished);

  static std::string ImageToString(const std::string& imgBytes);
  static std::string GetFileData(const std::string& path);
  static std::string GetFileDataBinary(const std::string& path) { return GetFileData(path); }
  static std::optional<std::string> GetFullPath(const std::string& name);
  static std::string Md5Sum(const std::string& path);
  static std::string GetUUID();
  static std::string persistentDataPath();
  static std::string WriteFromStreamingAssets(const std::string& fileName);

 private:
  struct Download {
    // The next file for a worker, or nothing when all are taken.
    std::optional<FileData> Take();

    FileDownloadCheckPoint checkPoint{};
    // Guards toDownload, from which every worker takes.
    std::mutex lock;
    std::deque<FileData> toDownload;
    int _toDownloadCount = 0;
    int filesDownloaded = 0;
  };

  FileList ParseVersionData(const std::string& jsonData);
  static FileList CheckLocalFiles();
  void SetFiles(FileList remoteFiles);
  void AddInDownloadList(const FileData& aFileData);
  void StartDownload(std::shared_ptr<Download> download);
  Routine _DownloadFileThread(std::shared_ptr<Download> download);
  Routine Fetch(FileData file);
  bool Stage(const FileData& file, const std::string& path, const std::string& bytes);
  void UpdateProgress(const std::shared_ptr<Download>& download);

  // What each checkpoint still has to fetch.
  std::array<FileList, kCheckPointCount> filesToFetch;
  FileList indexData;
  delCallbacks _OnFinished;
  // The first is running.
  std::deque<std::shared_ptr<Download>> downloads;
  // From where a file waits to where it belongs.
  OrderedMap<std::string, std::string> tempFilePaths;
};
}  // namespace Zarvix
