// The client's ring of files for posts that could not be delivered.

#include "analytics/client/save_analytics_data.h"
#include "analytics/client/zarvo_analytics_setting.h"
#include "core/startup/gdpr_panel.h"
#include "service/kit.h"

namespace Zarvix {
namespace {
using Posts = std::vector<ZarvoAnalytics::OfflineAnalyticConatainerObject>;

constexpr std::string_view kNextFileKey = "OfflineFileLastSaved";
// Once every file is full they take turns and grow, for as long as the server stays out of reach.
// Past this many posts a file gives up its oldest for each new one, so that a long time offline
// neither fills the disk nor makes every store rewrite a large file. Taking turns keeps the front
// of each file among the oldest posts of all.
constexpr int kMostPostsPerFile = 100;

int FileCount() { return ZarvoAnalyticsSetting::OffLineDataFileyLimit(); }
std::string FileName(int index) { return ZarvoAnalyticsSetting::OffLineFileName() + Text::Number(index); }

Posts Load(int index) {
  auto list = SaveAnalyticsData::LoadLocalFile(FileName(index));
  return list ? std::move(list->OfflineAnalyticConatainerObjectlist) : Posts();
}

void Store(int index, Posts posts) { SaveAnalyticsData::StoreLocalFile(FileName(index), {std::move(posts)}); }

int MostPostsPerFile() { return std::max(kMostPostsPerFile, ZarvoAnalyticsSetting::OffLineDataEntryLimit()); }

// The first file with room. Once all are full they take turns, and grow.
int ChooseFile() {
  for (int index = 0; index < FileCount(); ++index) {
    if (Count(Load(index)) < ZarvoAnalyticsSetting::OffLineDataEntryLimit()) return index;
  }
  // A turn left over from a larger ring would name a file that is never sent.
  const int stored = Prefs::GetInt(kNextFileKey);
  const int index = stored >= 0 && stored < FileCount() ? stored : 0;
  Prefs::SetInt(kNextFileKey, index + 1 == FileCount() ? 0 : index + 1);
  return index;
}
}  // namespace

void ZarvoAnalytics::SaveOffLineAnalytic(const Post& post) {
  const int index = ChooseFile();
  Posts posts = Load(index);
  const int dropped = Count(posts) - (MostPostsPerFile() - 1);
  if (dropped > 0) {
    posts.erase(posts.begin(), posts.begin() + dropped);
    Log::Warning("Analytics: {} is full; dropped its oldest undelivered posts: {}", FileName(index), dropped);
  }
  posts.push_back(post);
  Store(index, std::move(posts));
}

void ZarvoAnalytics::RemoveOfflineEntry(const std::string& guid_) {
  for (int index = 0; index < FileCount(); ++index) {
    Posts posts = Load(index);
    const auto delivered = std::ranges::find(posts, guid_, &Post::uniqueKey);
    if (delivered == posts.end()) continue;
    posts.erase(delivered);
    Store(index, std::move(posts));
    return DebugLog("<color=red>   RemoveOfflineEntry 22222  guid_ ::" + guid_ + "</color>");
  }
}

// One post a frame, without waiting for the answers.
Routine ZarvoAnalytics::UpdateOfflineAnalyticRequest() {
  co_await Until(GdprPanel::HasConsent);
  for (int index = 0; index < FileCount(); ++index) {
    for (const Post& post : Load(index)) {
      SendWWWRequest(post, true);
      co_await EndOfFrame();
    }
  }
}
}  // namespace Zarvix
