#include "service/content/download_manager.h"

#include "engine/base/base64.h"
#include "engine/base/process_state.h"
#include "service/content/file_manager.h"
#include "service/content/json_helper.h"
#include "service/content/security.h"
#include "service/kit.h"
#include "service/zarvix_setting.h"

namespace {
// Written before any file is moved and removed after the index is, so that a run which dies in
// between can be finished by the next.
struct PendingMove {
  OrderedMap<std::string, std::string> files;
  std::string index;
};
}  // namespace

REGISTER(PendingMove) { FIELDS(files, index); }
REGISTER(Zarvix::DownloadManager::FileData) { FIELDS(name, ver, url, size, type, fullpath, is_encrypted); }
REGISTER(Zarvix::DownloadManager) { FIELDS(PrintTrace); }

namespace {
[[maybe_unused]] const bool kKept = ProcessState::Keep(Zarvix::DownloadManager::mStatus);
}  // namespace

namespace Zarvix {
namespace {
using FileData = DownloadManager::FileData;

constexpr float kWaitBeforeSync = 1;
constexpr float kPauseAfterFile = 0.5f;
// Files are larger than the backend's answers.
constexpr int kTimeOutFactor = 6;
constexpr const char* kWaitingSuffix = "@#$$@###";
constexpr const char* kWaitingTextureSuffix = "temp";

HttpCall Get(std::string url) {
  return Http::Send(
      {.url = std::move(url), .timeoutSeconds = 1.f * kTimeOutFactor * ZarvixSetting::Instance().TimeOut});
}

std::optional<DownloadManager::FileList> ReadIndex(std::string_view json) {
  try {
    return JsonHelper::FromJson<FileData>(json).value_or(DownloadManager::FileList());
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string PendingMovePath() { return FileManager::_IndexFilePath + ".pending"; }

// The remote index chooses the path, so it must be held to the content folder and off our own books.
bool IsContentPath(const std::string& path) {
  const std::string folder = Files::DataFolder().string() + "/CMS/";
  return path.starts_with(folder) && StaysInside(path.substr(folder.size())) &&
         !std::filesystem::path(path).filename().string().starts_with("Index.txt");
}

void Perform(const PendingMove& move) {
  bool allMoved = true;
  for (const auto& [waiting, place] : move.files) {
    std::error_code error;
    if (Files::Exists(waiting)) std::filesystem::rename(waiting, place, error);
    if (error) Log::Error("[DownloadManager] Could not replace {}: {}", place, error.message());
    allMoved &= !error;
  }
  Log::Info("<color=red><b>New index file:  {}</b></color>", move.index);
  std::error_code ignored;
  if (!allMoved || Files::WriteAtomically(FileManager::_IndexFilePath, move.index)) {
    std::filesystem::remove(PendingMovePath(), ignored);
  }
}
}  // namespace

Routine DownloadManager::StartSyncFiles(std::string url, delCallbacks onFinished) {
  Instance()->_OnFinished = std::move(onFinished);
  mStatus = "Getting Latest File..";
  co_await Seconds(kWaitBeforeSync);

  const HttpCall call = Get(url);
  co_await call;
  const HttpResponse& answer = call.Response();
  if (answer.Failed()) Log::Info(answer.error);
  Instance()->_mStartSync(!answer.Failed() && ReadIndex(answer.body) ? answer.body : "");
  co_await NextFrame();
}

void DownloadManager::_mStartSync(const std::string& json) {
  FillFileNameHolderList();
  mStatus = "Veryfing files..";
  FileList remote = ParseVersionData(json);
  indexData = CheckLocalFiles();
  SetFiles(std::move(remote));
  FileManager::Instance->OnHandleFileSetSuccess();
}

void DownloadManager::FillFileNameHolderList() {
  if (!FileNameHolderDic.empty()) return;
  for (const InventoryItem& item : InventoryItemList::Instance().CheckPointsList) {
    FileNameHolderDic[item.name] = item.CheckpointFiles;
  }
}

void DownloadManager::SeasonFileAdd(const std::vector<std::string>& fName) {
  FillFileNameHolderList();
  FileNameHolderDic[EnumName(FileDownloadCheckPoint::eSeasonCheckPoint)] = fName;
}

DownloadManager::FileList DownloadManager::ParseVersionData(const std::string& jsonData) {
  if (!jsonData.empty()) return ReadIndex(jsonData).value_or(FileList());
  Log::Info("No files to download, aborting.");
  if (_OnFinished) _OnFinished(true);
  return {};
}

DownloadManager::FileList DownloadManager::CheckLocalFiles() {
  return ReadIndex(GetFileData(FileManager::_IndexFilePath)).value_or(FileList());
}

void DownloadManager::SetFiles(FileList remoteFiles) {
  // The first entry stands for the index itself: its version is taken over without a fetch.
  const bool hadIndex = !indexData.empty();
  if (hadIndex && !remoteFiles.empty() && remoteFiles.front().name == indexData.front().name) {
    indexData.front().ver = std::max(indexData.front().ver, remoteFiles.front().ver);
  }
  mNameToFileData.clear();
  for (const FileData& local : indexData) {
    if (!mNameToFileData.contains(local.name)) mNameToFileData[local.name] = local;
  }
  if (!hadIndex && !remoteFiles.empty()) indexData.push_back(remoteFiles.front());

  std::ranges::stable_sort(remoteFiles, {}, &FileData::name);
  for (const FileData& remote : remoteFiles) {
    const FileData* local = mNameToFileData.Find(remote.name);
    if (!local || local->ver < remote.ver) AddInDownloadList(remote);
  }
}

void DownloadManager::AddInDownloadList(const FileData& aFileData) {
  for (int checkPoint = 0; checkPoint < kCheckPointCount; ++checkPoint) {
    const auto* names = FileNameHolderDic.Find(EnumName(static_cast<FileDownloadCheckPoint>(checkPoint)));
    if (!names || !Contains(*names, aFileData.name)) continue;
    FileList& files = filesToFetch[checkPoint];
    std::erase_if(files, [&](const FileData& listed) { return listed.name == aFileData.name; });
    return files.push_back(aFileData);
  }
}

void DownloadManager::StartRequireFilesDownload(FileDownloadCheckPoint checkPoint) {
  if (!HasIndex(filesToFetch, static_cast<int>(checkPoint))) return;
  if (std::ranges::count(downloads, checkPoint, &Download::checkPoint) > 0) return;
  const FileList files = std::exchange(filesToFetch[static_cast<int>(checkPoint)], {});
  if (files.empty()) return FileManager::Instance->OnHanldeFileDownloadSuccess(false, checkPoint);

  const auto download = std::make_shared<Download>();
  download->checkPoint = checkPoint;
  download->toDownload.assign(files.begin(), files.end());
  download->_toDownloadCount = Count(files);
  downloads.push_back(download);
  if (downloads.size() == 1) StartDownload(download);
}

void DownloadManager::StartDownload(std::shared_ptr<Download> download) {
  for (int worker = 0; worker < maxDownloadQ; ++worker) StartRoutine(_DownloadFileThread(download));
}

std::optional<FileData> DownloadManager::Download::Take() {
  const std::lock_guard<std::mutex> hold(lock);
  if (toDownload.empty()) return std::nullopt;
  FileData next = std::move(toDownload.front());
  toDownload.pop_front();
  return next;
}

Routine DownloadManager::_DownloadFileThread(std::shared_ptr<Download> download) {
  while (const std::optional<FileData> file = download->Take()) {
    co_await Fetch(*file);
    ++download->filesDownloaded;
    co_await Seconds(kPauseAfterFile);
    UpdateProgress(download);
  }
}

// A file that fails keeps its old index entry, so the next sync tries it again.
Routine DownloadManager::Fetch(FileData file) {
  const auto fail = [&](const std::string& why) { Log::Info(">>>>>>>>>>>>>>>>>>>>>{}{}", why, file.url); };
  const std::string path = createPath(file) + file.name;
  if (!file.url.starts_with(FileManager::_BaseURL) || !IsContentPath(path))
    co_return fail("Outside the content folder: ");

  Log::Info("<color=green><b>Downloading from {}</b></color>", file.url);
  const HttpCall call = Get(file.url);
  co_await call;
  if (call.Response().Failed()) co_return fail(call.Response().error);
  if (!Stage(file, path, call.Response().body)) co_return fail("Could not be stored: ");

  const auto listed = std::ranges::find(indexData.rbegin(), indexData.rend(), file.name, &FileData::name);
  if (listed == indexData.rend()) {
    indexData.push_back(file);
  } else {
    listed->ver = file.ver;
  }
  mNameToFileData[file.name] = file;
}

bool DownloadManager::Stage(const FileData& file, const std::string& path, const std::string& bytes) {
  const bool isTexture = file.type == "Texture";
  std::string content = isTexture ? ImageToString(bytes) : bytes;
  if (file.type == "merge") {
    content = (Files::Exists(path) ? GetFileData(path) : WriteFromStreamingAssets(file.name)) + "\n" + bytes;
  }
  const std::string waiting = path + (isTexture ? kWaitingTextureSuffix : kWaitingSuffix);
  if (!Files::WriteAtomically(waiting, content)) return false;
  tempFilePaths[waiting] = path;
  return true;
}

void DownloadManager::UpdateProgress(const std::shared_ptr<Download>& download) {
  if (downloads.empty() || downloads.front() != download) return;
  const int total = download->_toDownloadCount;
  mStatus = fmt::format("Downloading {}/{}", total - Count(download->toDownload), total);
  if (download->filesDownloaded < total) return;

  mStatus = "Completed";
  downloads.pop_front();
  // The next one stages nothing before a later frame, so the move below is this checkpoint's alone.
  if (!downloads.empty()) StartDownload(downloads.front());
  FileManager::Instance->OnHanldeFileDownloadSuccess(true, download->checkPoint);
}

void DownloadManager::MoveFilesIntoPlace() {
  const PendingMove move{std::exchange(tempFilePaths, {}), JsonHelper::ToJson(indexData)};
  if (!move.files.empty() && Files::WriteAtomically(PendingMovePath(), ToJson(move))) Perform(move);
}

void DownloadManager::FinishInterruptedMove() {
  if (const auto move = ReadRecord<PendingMove>(GetFileData(PendingMovePath()))) Perform(*move);
}

// The folder mirrors the file's place on the server, with the game's own folder called "CMS". Only
// the ends of the URL are cut, so a file whose name also names one of its folders stays where
// FileManager looks for it.
std::string DownloadManager::createPath(const FileData& fd) {
  std::string_view relative = fd.url;
  if (relative.starts_with(FileManager::_BaseURL)) relative.remove_prefix(FileManager::_BaseURL.size());
  if (relative.ends_with(fd.name)) relative.remove_suffix(fd.name.size());
  std::string folder(relative);
  const std::string& game = FileManager::_GameName;
  if (!game.empty() && folder.starts_with(game + "/")) folder.replace(0, game.size(), "CMS");
  return JoinPath({persistentDataPath(), folder});
}

std::string DownloadManager::createPath(const std::string& aName, const std::string& aUrl) {
  return Text::Replace(aUrl, aName, "");
}

Routine DownloadManager::_DownloadOnDemand(std::string aURL, bool aSaveLocally, std::string savePath,
                                           delAssetDownloadCallback aOnFinished) {
  const HttpCall call = Get(aURL);
  co_await call;
  const HttpResponse& answer = call.Response();
  if (answer.Failed()) {
    Log::Info(answer.error + aURL);
    co_return aOnFinished("", answer.error);
  }
  if (aSaveLocally) Files::WriteAtomically(savePath, answer.body);
  aOnFinished(answer.body, "");
}

std::string DownloadManager::ImageToString(const std::string& imgBytes) { return Base64::Encode(imgBytes); }
std::string DownloadManager::GetFileData(const std::string& path) { return Files::Read(path).value_or(""); }

std::optional<std::string> DownloadManager::GetFullPath(const std::string& name) {
  if (!Instance()->mNameToFileData.contains(name)) return std::nullopt;
  return FileManager::_baseBalancingPath + name;
}

std::string DownloadManager::Md5Sum(const std::string& path) {
  const std::optional<std::string> bytes = Files::Read(path);
  return bytes ? Encryptor::Md5(*bytes) : "";
}

std::string DownloadManager::GetUUID() { return Device::Facts().uniqueId; }
std::string DownloadManager::persistentDataPath() { return Files::DataFolder().string(); }

std::string DownloadManager::WriteFromStreamingAssets(const std::string& fileName) {
  return FileManager::Instance->ReadFileData("", fileName).first;
}
}  // namespace Zarvix
