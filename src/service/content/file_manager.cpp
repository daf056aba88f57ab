#include "service/content/file_manager.h"

#include "engine/base/process_state.h"
#include "service/content/download_manager.h"
#include "service/kit.h"
#include "service/zarvix_setting.h"

REGISTER_ENUM(Zarvix::FileManager::ZvRuntimePlatform, Android, iOS);
REGISTER(Zarvix::FileManager) { FIELDS(mBaseURL, _Offline, _VersionString); }
REGISTER(Zarvix::LoadStartup) {}

namespace {
[[maybe_unused]] const bool kKept = ProcessState::Keep(
    Zarvix::FileManager::_BaseURL, Zarvix::FileManager::_GameName, Zarvix::FileManager::_GameVersion,
    Zarvix::FileManager::_IndexFilePath, Zarvix::FileManager::_baseBalancingPath, Zarvix::FileManager::_baseAssetPath,
    Zarvix::FileManager::_MainBalancingPath, Zarvix::FileManager::OnSyncCompleted);
}  // namespace

namespace Zarvix {
namespace {
constexpr const char* kGameName = "quorvale";
constexpr auto kLaunch = FileDownloadCheckPoint::eGameLaunchCheckPoint;

void LogMoment(std::string_view what) { Log::Info("<color=red> {}{}</color>", what, Text::Number(Time::RealNow())); }
}  // namespace

void FileManager::OnCreate() {
  Instance = this;
  object->KeepAcrossScenes();
  mPlatform = ZvRuntimePlatform::Android;
  _BaseURL = mBaseURL[ZarvixSetting::Instance().environment == ZarvixSetting::Environment::Production];
  InitFileManager();
}

void FileManager::InitFileManager() {
  std::fill_n(downloaded.begin(), static_cast<int>(FileDownloadCheckPoint::eSeasonCheckPoint), false);
  Init(_VersionString, kGameName, mPlatform);
}

void FileManager::DetectPlatformAndInitializeCMS() {
  const std::string& running = Device::Facts().platform;
  if (running == "IPhonePlayer") mPlatform = ZvRuntimePlatform::iOS;
  if (running == "Android") mPlatform = ZvRuntimePlatform::Android;
  Init(_VersionString, kGameName, mPlatform);
}

void FileManager::Init(std::string version, std::string gameName, ZvRuntimePlatform platform) {
  mPlatform = platform;
  _GameName = std::move(gameName);
  _GameVersion = std::move(version);
  LogMoment("FM Init");

  const std::string platformFolder = Text::Lower(EnumName(platform));
  _LocalPath = fmt::format("{}/{}/ver{}", _GameName, platformFolder, _GameVersion);
  _MainBalancingPath = fmt::format("{}/CMS/{}/", Files::DataFolder().string(), platformFolder);
  const std::string versionFolder = _MainBalancingPath + "ver" + _GameVersion;
  _IndexFilePath = versionFolder + "/Index.txt";
  _baseBalancingPath = versionFolder + "/BalancingFiles/";
  _baseAssetPath = versionFolder + "/Assets/";
  CreateLocalDestination(_baseBalancingPath);
  CreateLocalDestination(_baseAssetPath);
  if (!Files::Exists(_IndexFilePath)) Files::WriteAtomically(_IndexFilePath, ReadFileData("", "Index.txt").first);
  DownloadManager::Instance()->FinishInterruptedMove();

  LogMoment("Check for Internet");
  LogMoment("StartSyncFiles");
  StartRoutine(DownloadManager::StartSyncFiles(_BaseURL + _LocalPath + "/Index.txt", nullptr));
}

void FileManager::CreateLocalDestination(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Log::Error("[FileManager] Could not create {}: {}", path.string(), error.message());
}

void FileManager::OnHandleFileSetSuccess() {
  DownloadManager::Instance()->StartRequireFilesDownload(FileDownloadCheckPoint::eBeforeLaunchCheckPoint);
  DownloadManager::Instance()->StartRequireFilesDownload(kLaunch);
}

void FileManager::OnHanldeFileDownloadSuccess(bool aShouldReplace, FileDownloadCheckPoint aCheckPoint) {
  if (aShouldReplace) ReplaceOldFiles();
  SetDownloadStatus(aCheckPoint, true);
  HandleFileDownloadSuccess(aCheckPoint);
}

void FileManager::ReplaceOldFiles() {
  DownloadManager::Instance()->MoveFilesIntoPlace();
  OnSyncCompleted();
}

bool FileManager::GetDownloadStatus(FileDownloadCheckPoint aCheckPoint) const {
  const int index = static_cast<int>(aCheckPoint);
  return HasIndex(downloaded, index) && downloaded[index];
}

void FileManager::SetDownloadStatus(FileDownloadCheckPoint aCheckPoint, bool aIsStatus) {
  const int index = static_cast<int>(aCheckPoint);
  if (HasIndex(downloaded, index)) downloaded[index] = aIsStatus;
}

void LoadStartup::OnCreate() {
  const Ref<FileManager> files = FileManager::Instance;
  if (!files || files->GetDownloadStatus(kLaunch)) return HandleFileDownloadSuccess(kLaunch);
  files->RegisterFileEvents(this, &LoadStartup::HandleFileDownloadSuccess);
}

void LoadStartup::HandleFileDownloadSuccess(FileDownloadCheckPoint aCheckPoint) {
  if (aCheckPoint != kLaunch) return;
  if (FileManager::Instance) FileManager::Instance->UnRegisterFileEvents(this, &LoadStartup::HandleFileDownloadSuccess);
  isDowonloadCompleted = true;
}

void LoadStartup::OnUpdate() {
  if (!isDowonloadCompleted || std::exchange(loading, true)) return;
  LogMoment("Started loading Startup at ");
  Scenes::Load("Startup");
}

void LoadStartup::OnFocus(bool focused) { LogMoment("Focus " + Text::Bool(focused) + " at "); }
void LoadStartup::OnPause(bool paused) { LogMoment("Pause " + Text::Bool(paused) + " at "); }
}  // namespace Zarvix
