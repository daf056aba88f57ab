// How FileManager reads texts, objects and pictures.

#include "engine/assets/binary.h"
#include "engine/base/base64.h"
#include "service/content/download_manager.h"
#include "service/content/file_manager.h"
#include "service/content/security.h"
#include "service/kit.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
constexpr const char* kDefaultImageFolder = "platform_android/Asset";
constexpr const char* kDefaultImage = "nofile.png";

// Nothing is put between the folder and filePath, so filePath must be empty or bring its own
// leading slash: "/a" with "b.txt" reads "balancingfiles/a/b.txt". A missing file gives an empty
// text and an error in the log, so callers cannot tell it from an empty one.
std::string ReadShipped(const std::string& filePath, const std::string& fileName) {
  const std::string path = "balancingfiles" + filePath + "/" + fileName;
  Log::Info(path);
  const std::optional<std::string> content = Content::Read(path);
  if (!content) Log::Error("File Read :{} is not there", path);
  return content.value_or("");
}

std::optional<std::string> ReadShippedImage(const std::string& folder, const std::string& name) {
  const std::string path = "art/" + folder + "/" + name;
  Log::Info("<color=blue>{}</color>", path);
  return Content::Read(path);
}

// Bytes that do not decode still give a Texture, with an empty Bitmap, so the result is never
// null.
std::shared_ptr<Texture> MakeTexture(std::string name, std::string_view bytes) {
  return std::make_shared<Texture>(Texture{std::move(name), Bitmap::Decode(bytes).value_or(Bitmap())});
}

// Asks the downloader's index, not the disk, so a caller must still cope with an indexed file that
// cannot be read.
bool IsIndexed(const std::string& fileName) { return DownloadManager::Instance()->mNameToFileData.contains(fileName); }

std::filesystem::path SavedObjectPath(const std::string& name) { return Files::DataFolder() / (name + ".dat"); }
}  // namespace

std::pair<std::string, bool> FileManager::ReadFileData(const std::string& filePath, const std::string& fileName) const {
  Log::Info(std::to_string(DownloadManager::Instance()->mNameToFileData.size()));
  // A downloaded file that cannot be read falls back to the shipped copy, just as _Offline does.
  const auto fetched = _Offline ? std::nullopt : Files::Read(JoinPath({_baseBalancingPath + filePath, fileName}));
  if (!fetched) return {ReadShipped(filePath, fileName), true};
  Log::Info(filePath);
  return {*fetched, false};
}

Routine FileManager::GetFileData(std::string filePath, std::string fileName, bool isEncrypted,
                                 TextCallback responseCallBack) {
  auto [text, shipped] = ReadFileData(filePath, fileName);
  // Only the shipped copy costs a frame here; a downloaded text goes to the callback without this
  // wait.
  if (shipped) co_await NextFrame();
  if (isEncrypted) {
    Log::Info(fileName);
    // Scramble undoes itself, so the call that hid the text also reveals it. It runs on both
    // sources, so shipped and downloaded files must be scrambled with the same key.
    text = Scramble(text, ZarvixSetting::Instance().contentSecretKey);
  }
  if (responseCallBack) responseCallBack(text, shipped);
}

Routine FileManager::GetFileDataBinary(std::string filePath, std::string fileName,
                                       std::function<void(const Value&)> responseCallBack) {
  std::string bytes;
  // The source is settled by the index before anything is read. An indexed file that cannot be
  // read is parsed as empty bytes, with no turn to the shipped copy.
  if (_Offline || !IsIndexed(fileName)) {
    bytes = ReadShipped(filePath, fileName);
    co_await NextFrame();
  } else {
    const std::string path = JoinPath({_baseBalancingPath + filePath, fileName});
    Log::Info(path);
    bytes = Files::Read(path).value_or("");
  }
  // Parsing comes before the callback test, so bad bytes throw even without a callback, and a
  // given callback is then not run.
  const Value read = Binary::Parse(bytes);
  if (responseCallBack) responseCallBack(read);
}

Routine FileManager::GetTexture(std::string filePath, std::string fileName, TextureCallback callback) {
  std::optional<std::string> bytes;
  if (IsIndexed(fileName)) {
    // Downloaded pictures read here are stored as Base64 text, while the shipped image is raw
    // bytes, so only this branch decodes.
    bytes = Base64::Decode(Files::Read(JoinPath({_baseAssetPath + filePath, fileName})).value_or(""));
  } else {
    bytes = ReadShippedImage(kDefaultImageFolder + filePath, kDefaultImage);
    co_await NextFrame();
  }
  if (callback) callback(MakeTexture("", bytes.value_or("")));
}

Routine FileManager::DownloadImageAsset(std::string aName, bool saveLocally, TextureCallback callback) {
  // The callback is used without a test throughout this routine, so it must be set.
  if (_LoadedTexures.contains(aName)) co_return callback(_LoadedTexures.at(aName));

  const std::string path = _baseAssetPath + aName;
  const std::string url = _BaseURL + _LocalPath + "/Assets/" + aName;
  // A name that StaysInside rejects is neither read from the device nor requested from the server;
  // it goes straight to the default image.
  std::optional<std::string> bytes = StaysInside(aName) ? Files::Read(path) : std::nullopt;
  Log::Info("<color=blue><b>Downloading from {}</b></color>", bytes ? path : url);
  if (!bytes && StaysInside(aName)) {
    // The lambda writes into this routine's own local, so it must run before the routine ends. On
    // an error bytes stays empty and the default image is used.
    co_await DownloadManager::_DownloadOnDemand(url, saveLocally, path,
                                                [&](const std::string& got, const std::string& error) {
                                                  if (error.empty()) bytes = got;
                                                });
  }

  std::shared_ptr<Texture> texture;
  if (bytes) {
    texture = MakeTexture(aName, *bytes);
  } else {
    co_await GetDefaultImage(kDefaultImage, [&](std::shared_ptr<Texture> fallback) { texture = fallback; });
  }
  // The key is the texture's own name. A fallback is named "nofile.png" and is kept under that, so
  // the next request for the missing asset tries the device and the server again.
  if (texture && !_LoadedTexures.contains(texture->name)) _LoadedTexures[texture->name] = texture;
  callback(texture);
}

Routine FileManager::GetDefaultImage(std::string name, TextureCallback callback, std::string aPath) {
  const std::optional<std::string> bytes = ReadShippedImage(aPath.empty() ? kDefaultImageFolder : aPath, name);
  co_await NextFrame();
  callback(bytes ? MakeTexture(kDefaultImage, *bytes) : nullptr);
}

std::string FileManager::Decrypt(const std::filesystem::path& fs) {
  Log::Info(fs.string());
  try {
    // An unreadable file is parsed as empty bytes. A DataError from the parse or from AsText is
    // logged and passed on, so callers must handle it.
    const std::string text = Binary::Parse(Files::Read(fs).value_or("")).AsText();
    Log::Info(MaskTokens(text));
    return text;
  } catch (const DataError& error) {
    Log::Info("Failed to deserialize. Reason: {}", error.what());
    throw;
  }
}

void FileManager::SaveData(const std::string& aFileName, const Value& data) {
  Files::WriteAtomically(SavedObjectPath(aFileName), Binary::Write(data));
}

std::optional<Value> FileManager::LoadData(const std::string& aFileName) {
  const std::optional<std::string> bytes = Files::Read(SavedObjectPath(aFileName));
  // Nothing means the file could not be read; a DataError from damaged bytes is not caught here
  // and reaches the caller.
  return bytes ? std::optional(Binary::Parse(*bytes)) : std::nullopt;
}
}  // namespace Zarvix
