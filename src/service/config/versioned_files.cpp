#include "service/config/versioned_files.h"

#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
constexpr const char* kNoVersionFile = "No Master Version File Found";

// Plain files come in no envelope, so an answer without a status is a success too.
void GetPlainFile(const std::string& url, ResponseCallback onAnswer) {
  PublicEventRequest().SetURL(url).Execute([onAnswer](const Response& answer) {
    onAnswer(answer.HasError || answer.status ? answer : Response::Success(answer.JsonData));
  });
}

bool HasVersionFile() {
  const auto& list = GameData::Instance()->versionFileData;
  return list && !list->files.empty();
}

// An entry that would lead out of its folder counts as none.
std::optional<GameData::File> FindEntry(const std::string& fileName) {
  const std::vector<GameData::File>& files = GameData::Instance()->versionFileData->files;
  const auto entry = std::ranges::find(files, fileName, &GameData::File::fileNameWithExtention);
  if (entry == files.end() || !StaysInside(entry->sunDirectory) || !StaysInside(fileName)) return std::nullopt;
  return *entry;
}

std::string PathUnder(const std::string& root, const GameData::File& entry) {
  return JoinPath({root, GameData::Instance()->balancingFileGroup, entry.sunDirectory, entry.fileNameWithExtention});
}

std::string KeptPath(const GameData::File& entry) { return PathUnder(Files::DataFolder().string(), entry); }
}  // namespace

VersionFileRequest& VersionFileRequest::SetSubDirectory(std::string directory) {
  subDirectory = std::move(directory);
  return *this;
}

void VersionFileRequest::Execute(ResponseCallback onResponse) const {
  const auto& config = GameData::Instance()->masterConfigData;
  if (!config || !config->server_environment)
    return Answer(onResponse, Response::BadRequest("No Master Config Data found"));
  const std::string& name = config->server_environment->build_space_modifier.VersionFileNameWithExtention;
  if (name.empty()) return Answer(onResponse, Response::BadRequest("Please Check Version FileName in master config"));

  const std::string url = JoinPath({ZarvixSetting::GameFilesRoot(), subDirectory, name});
  DebugLog("VersionFileRequest URL " + url);
  GetPlainFile(url, [onResponse](const Response& answer) {
    if (!onResponse) return;
    DebugLog("Response " + Text::Bool(answer.HasError));
    const bool unreadable = answer.Succeeded() && !GameData::Instance()->SetVersionFileData(answer.JsonData);
    onResponse(unreadable ? Response::Unreadable() : answer);
  });
}

void FileRequest::Execute(ResponseCallback onResponse) const {
  if (fileName.empty()) return Answer(onResponse, Response::BadRequest("Please Check FileName"));
  if (!HasVersionFile()) return Answer(onResponse, Response::BadRequest(kNoVersionFile));
  const std::optional<GameData::File> entry = FindEntry(fileName);
  if (!entry) return Answer(onResponse, Response::BadRequest("No Such File Found"));
  // Without a folder of their own, the server's files could replace the save.
  if (GameData::Instance()->balancingFileGroup.empty()) {
    return Answer(onResponse, Response::BadRequest("No balancing file group is set."));
  }

  const FileResponse local = Execute(fileName);
  DebugLog(fmt::format("local fileResponse Code {}", local.Code()));
  DebugLog("local fileResponse Error " + local.status->message);
  DebugLog("local fileResponse json " + local.JsonData);
  if (local.file && local.file->version >= entry->version) {
    Answer(onResponse, local);
    return DebugLog("Return From Cache ");
  }

  const std::string url = PathUnder(ZarvixSetting::GameFilesRoot(), *entry);
  DebugLog("File Request URL " + url);
  GetPlainFile(url, [copy = *entry, path = KeptPath(*entry), onResponse](const Response& answer) mutable {
    if (!onResponse) return;
    copy.Data = Text::Trim(Text::Replace(answer.JsonData, "\n", ""));
    if (answer.Succeeded()) Files::WriteAtomically(path, ToJson(copy));
    onResponse(answer);
  });
}

FileRequest::FileResponse FileRequest::Execute(const std::string& fileName) {
  if (!HasVersionFile()) return {Response::BadRequest(kNoVersionFile)};
  const std::optional<GameData::File> entry = FindEntry(fileName);
  if (!entry) return {Response::BadRequest("No Such File Found in Version File")};
  const auto kept = ReadRecord<GameData::File>(Files::Read(KeptPath(*entry)).value_or(""));
  if (!kept) return {{true, "", "No File Found in Local", Status{.code = ResopnseCode::BAD_REQUEST}}};
  return {Response::Success(kept->Data), kept};
}
}  // namespace Zarvix
