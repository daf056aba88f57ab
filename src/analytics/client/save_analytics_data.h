#pragma once

#include <optional>
#include <string>

#include "analytics/client/zarvo_analytics.h"

// The offline files, each read and written whole. A failure is only ever a debug line.
namespace Zarvix::SaveAnalyticsData {
bool StoreLocalFile(const std::string& _fileName,
                    const ZarvoAnalytics::OfflineAnalyticConatainerList& _serializableObj);
// Nothing for a file that is missing, damaged or no list of posts.
std::optional<ZarvoAnalytics::OfflineAnalyticConatainerList> LoadLocalFile(const std::string& _fileName);
void DeleteLocalFile(const std::string& _fileName);
}  // namespace Zarvix::SaveAnalyticsData
