#include "analytics/client/save_analytics_data.h"

#include <fstream>

#include "engine/assets/binary.h"
#include "service/kit.h"

REGISTER_ENUM(Zarvix::ZarvoAnalytics::WebRequestType, SESSION, EVENT);
REGISTER(Zarvix::ZarvoAnalytics::OfflineAnalyticConatainerObject) {
  FIELDS(uniqueKey, webRequestType, formData, headers);
}
REGISTER(Zarvix::ZarvoAnalytics::OfflineAnalyticConatainerList) { FIELDS(OfflineAnalyticConatainerObjectlist); }

namespace Zarvix {
namespace {
using PostList = ZarvoAnalytics::OfflineAnalyticConatainerList;

std::filesystem::path PathOf(const std::string& fileName) { return Files::DataFolder() / (fileName + ".bin"); }

void LogFailure(std::string_view operation, const std::exception& failure, const std::string& fileName) {
  DebugLog(fmt::format("SaveAnalyticsData {} :- {} _fileName :- {}", operation, failure.what(), fileName));
}
}  // namespace

// Unlike the save, these are written in the middle of play, so they do not wait for the disk.
bool SaveAnalyticsData::StoreLocalFile(const std::string& _fileName, const PostList& _serializableObj) {
  const std::filesystem::path temporary = PathOf(_fileName) += ".tmp";
  try {
    std::filesystem::create_directories(temporary.parent_path());
    std::ofstream file(temporary, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << Binary::Write(WriteValue(_serializableObj));
    file.close();
    std::filesystem::rename(temporary, PathOf(_fileName));
    return true;
  } catch (const std::exception& failure) {
    // On a full disk the part that was written would only take more room.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    LogFailure("StoreLocalFile", failure, _fileName);
    return false;
  }
}

std::optional<PostList> SaveAnalyticsData::LoadLocalFile(const std::string& _fileName) {
  const std::optional<std::string> bytes = Files::Read(PathOf(_fileName));
  if (!bytes) return std::nullopt;
  try {
    const Value value = Binary::Parse(*bytes);
    if (!value["OfflineAnalyticConatainerObjectlist"].IsList()) throw DataError("the data is no list of records");
    return FromValue<PostList>(value);
  } catch (const DataError& failure) {
    LogFailure("LoadLocalFile", failure, _fileName);
    return std::nullopt;
  }
}

void SaveAnalyticsData::DeleteLocalFile(const std::string& _fileName) {
  std::error_code ignored;
  std::filesystem::remove(PathOf(_fileName), ignored);
}
}  // namespace Zarvix
