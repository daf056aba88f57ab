#include "analytics/client/save_analytics_data.h"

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

void LogFailure(std::string_view operation, std::string_view failure, const std::string& fileName) {
  DebugLog(fmt::format("SaveAnalyticsData {} :- {} _fileName :- {}", operation, failure, fileName));
}
}  // namespace

// Through a temporary file of its own, as every whole file is, so that another copy of the game
// never renames a half-written one into place. Unlike the save, these are written in the middle of
// play, so they do not wait for the disk.
bool SaveAnalyticsData::StoreLocalFile(const std::string& _fileName, const PostList& _serializableObj) {
  const std::error_code failure =
      Files::Replace(PathOf(_fileName), Binary::Write(WriteValue(_serializableObj)), Files::Durability::Unsynced);
  if (failure) LogFailure("StoreLocalFile", failure.message(), _fileName);
  return !failure;
}

std::optional<PostList> SaveAnalyticsData::LoadLocalFile(const std::string& _fileName) {
  const std::optional<std::string> bytes = Files::Read(PathOf(_fileName));
  if (!bytes) return std::nullopt;
  try {
    const Value value = Binary::Parse(*bytes);
    if (!value["OfflineAnalyticConatainerObjectlist"].IsList()) throw DataError("the data is no list of records");
    return FromValue<PostList>(value);
  } catch (const DataError& failure) {
    LogFailure("LoadLocalFile", failure.what(), _fileName);
    return std::nullopt;
  }
}

void SaveAnalyticsData::DeleteLocalFile(const std::string& _fileName) {
  std::error_code ignored;
  std::filesystem::remove(PathOf(_fileName), ignored);
}
}  // namespace Zarvix
