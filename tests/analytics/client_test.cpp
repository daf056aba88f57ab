/*
 * Runs the analytics client against a local server and checks what is posted, what is filed on
 * disk and what is sent again later. An event is posted at once and the session about five seconds
 * after the client starts; posts that fail go into four files, OfflineData0 to OfflineData3, and
 * are resent at a later start. Client tests connect the server and usually give consent before
 * logging, then call Settle so that replies have been handled before anything is counted. The
 * store tests work on the files directly.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

#include "analytics/analytics_server.h"
#include "analytics/client/save_analytics_data.h"
#include "analytics/harness/analytics_template.h"
#include "engine/assets/binary.h"
#include "service/zarvix_manager.h"

using namespace Zarvix;

namespace {
using Status = ZarvoAnalytics::SESSION_CREATION_STATUS;
using Fields = std::vector<std::pair<std::string, std::string>>;

void LogNamed(const std::string& name) {
  // A name and twenty parameters. A row of 20 columns is too short and is dropped, as a test below
  // shows.
  std::vector<std::string> row(21);
  row[0] = name;
  ZarvoAnalytics::Instance()->LogEvent(row, nullptr);
}

std::filesystem::path OfflineFile(int index) { return Files::DataFolder() / fmt::format("OfflineData{}.bin", index); }

// -1 for a file that cannot be read.
std::vector<int> StoredCounts() {
  // Gives one number for each file. A file whose posts were all delivered reads 0, which differs
  // from the -1 of a missing file.
  std::vector<int> counts;
  for (int index = 0; index < 4; ++index) {
    const auto list = SaveAnalyticsData::LoadLocalFile(fmt::format("OfflineData{}", index));
    counts.push_back(list ? Count(list->OfflineAnalyticConatainerObjectlist) : -1);
  }
  return counts;
}

const std::vector<int> kNoFiles = {-1, -1, -1, -1};
}  // namespace

TEST(AnalyticsClient, PostsTheEventFormAndFiveSecondsLaterTheSessionForm) {
  AnalyticsServer server;
  // The fixed clock is what makes the session id predictable: the start time written as
  // 20260304050607.
  TestGame game({.clock = DateTime::From({2026, 3, 4, 5, 6, 7})});
  server.Connect();
  GiveConsent();
  DeviceFacts& device = Device::Facts();
  // The parts in brackets are cut out and the spaces around them stay, hence the two spaces in the
  // expected "Linux  6.1".
  device.operatingSystem = "Linux (amd64) 6.1 (build 7)";
  ZarvixManager::Instance()->advertisingId = "ad-id";

  // Columns 21 and 22 keep this text, and the exact comparison below shows that they are not
  // posted.
  std::vector<std::string> row(23, "unsent");
  Fields params;
  for (int i = 1; i <= 20; ++i) {
    // The characters have a meaning in a form or lie outside ASCII, so they survive only if
    // properly escaped. Parameter 2 is empty, to show that its field is sent all the same.
    row[i] = i == 2 ? "" : fmt::format("a&b={} é|", i);
    params.emplace_back(fmt::format("param{}", i), row[i]);
  }
  row[0] = "HELLO";
  // Starts as true, so the false seen below proves that the callback already ran inside LogEvent,
  // before any reply.
  ZarvoAnalytics::Result told{.isSuccess = true};
  ZarvoAnalytics::Instance()->LogEvent(row, [&](const ZarvoAnalytics::Result& result) { told = result; });
  const std::string stamp = Text::Replace(Clock::LocalNow().ToString().substr(0, 19), "T", " ");
  EXPECT_FALSE(told.isSuccess);
  EXPECT_TRUE(told.message.starts_with("[event_name : HELLO]  [time_stamp : "));
  EXPECT_EQ(Json::Parse(told.json)["advid"].AsText(), "ad-id");

  // The session is due at 5 seconds: nothing has begun at 4.9, and by 5.1 it is under way.
  game.Wait(4.9f);
  EXPECT_EQ(ZarvoAnalytics::Instance()->sessionStatus, Status::NONE);
  game.Wait(0.2f);
  Settle(game);
  EXPECT_EQ(ZarvoAnalytics::Instance()->sessionStatus, Status::SESSION_CREATED);

  Fields event = {{"event_name", "HELLO"},          {"time_stamp", stamp}, {"device_id", device.uniqueId},
                  {"session_id", "20260304050607"}, {"user_code", "23"},   {"game_id", device.packageId},
                  {"game_version", device.version}};
  event.insert(event.end(), params.begin(), params.end());
  event.emplace_back("advid", "ad-id");
  const Form sent = server.Forms("/events").at(0);
  // Compared as a list of pairs, so the order of the fields counts as well as their values.
  EXPECT_EQ(Fields(sent.begin(), sent.end()), event);

  const Form session = server.Forms("/sessionstart").at(0);
  // Stamps in this format sort as text in order of time.
  EXPECT_GT(session.at("time_stamp"), stamp);
  EXPECT_EQ(Fields(session.begin(), session.end()), (Fields{{"time_stamp", session.at("time_stamp")},
                                                            {"device_id", device.uniqueId},
                                                            {"session_id", "20260304050607"},
                                                            {"user_code", "undefined"},
                                                            {"city", "Removed Facility"},
                                                            {"country", "Removed Facility"},
                                                            {"make_model", device.model},
                                                            {"os", device.platform},
                                                            {"language", device.language},
                                                            {"os_version", "Linux  6.1"},
                                                            {"game_id", device.packageId},
                                                            {"game_version", device.version},
                                                            {"source_of_acquisition", ""}}));
  for (const TestServer::Received& request : server.Requests()) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Authorization"), "key=first");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
  }
  EXPECT_EQ(StoredCounts(), kNoFiles);
}

TEST(AnalyticsClient, PostsAndStoresNothingWithoutAnAddressOrForAShortRow) {
  AnalyticsServer server;
  TestGame game;
  GiveConsent();
  server.Connect();
  // One column short of the 21 that a row needs.
  ZarvoAnalytics::Instance()->LogEvent(std::vector<std::string>(20, "short"), nullptr);
  // Production has no address, as it is shipped.
  ZarvoAnalyticsSetting::Instance().environment = ZarvoAnalyticsSetting::Environment::Production;
  LogNamed("NOWHERE");
  EXPECT_EQ(Http::PendingCount(), 0);
  // Longer than the five seconds after which a session would be posted.
  game.Wait(6);
  Settle(game);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(StoredCounts(), kNoFiles);
}

TEST(AnalyticsClient, APostThatIsNeverAnsweredTimesOutAndIsFiled) {
  AnalyticsServer server;
  TestGame game;
  server.Connect();
  GiveConsent();
  ZarvoAnalyticsSetting::Instance().requestTimeoutSeconds = 0.5f;
  server.Answer({.hold = true});
  LogNamed("UNANSWERED");
  Settle(game);
  EXPECT_EQ(server.Events("UNANSWERED").size(), 1u);
  // Compared with what the server received, because a session post may or may not have gone out by
  // then; whatever did is filed.
  EXPECT_EQ(StoredCounts()[0], Count(server.Requests()));
}

TEST(AnalyticsClient, SendsAndStoresNothingBeforeConsent) {
  AnalyticsServer server;
  TestGame game;
  server.Connect();
  // Makes each post that goes out after consent fail, so that it shows up in the files.
  server.Answer({.status = 500});
  ZarvoAnalytics::SaveOffLineAnalytic({.uniqueKey = "old", .formData = "old=1"});
  LogNamed("EARLY");
  game.Wait(6);
  Settle(game);
  EXPECT_TRUE(server.Requests().empty());
  // Only the old post is on file; the new event waits without touching the disk.
  EXPECT_EQ(StoredCounts()[0], 1);

  GiveConsent();
  Settle(game);
  EXPECT_EQ(server.Events("EARLY").size(), 1u);
  // One is the new session, the other the old post being sent again.
  EXPECT_EQ(server.Forms("/sessionstart").size(), 2u);
  // The old post, the event and the session. The old one failed again but is not filed twice.
  EXPECT_EQ(StoredCounts()[0], 3);
}

TEST(AnalyticsClient, FailedPostsAreStoredWithoutTheKeyAndDeliveredAtALaterStart) {
  const SaveFolder folder("graduate");
  // Each run has its own server and game and shares only the data folder, so whatever passes from
  // one run to the next went through the files.
  const auto run = [&](const std::function<void(TestGame&, AnalyticsServer&)>& play) {
    InSeparateRun([&] {
      AnalyticsServer server;
      TestGame game({.data = folder.path});
      play(game, server);
    });
  };

  run([](TestGame& game, AnalyticsServer& server) {
    // This server is gone by the end of the statement, so its address no longer answers and the
    // post fails without a reply.
    AnalyticsServer().Connect();
    LogNamed("DOWN");
    Settle(game);

    server.Connect();
    server.Answer({.status = 503});
    LogNamed("REFUSED");
    game.Wait(6);
    Settle(game);
    EXPECT_EQ(ZarvoAnalytics::Instance()->sessionStatus, Status::SESSION_NOT_CREATED);
    // The two events and the session.
    EXPECT_EQ(StoredCounts()[0], 3);
    EXPECT_FALSE(Text::Contains(*Files::Read(OfflineFile(0)), "key=first"));

    // The game plays on, and quits, while the server keeps it waiting.
    server.Answer({.hold = true});
    LogNamed("SLOW");
    ASSERT_TRUE(AwaitNetwork(game, [&] { return !server.Events("SLOW").empty(); }));
    game.Wait(2);
    // The run ends with this post still unanswered, yet the next run counts it among the four on
    // file.
    EXPECT_EQ(Http::PendingCount(), 1);
  });

  run([](TestGame& game, AnalyticsServer& server) {
    server.Connect();
    server.Answer({.drop = true});
    // Asking for the instance creates the client, which is what sets the resending going.
    ZarvoAnalytics::Instance();
    game.Step(5);
    Settle(game);
    EXPECT_EQ(server.Events("DOWN").size(), 1u);
    // Four posts were on file, one of them a session that is resent here. Taking that one off the
    // sessions received leaves the new ones, which failed too and were added.
    EXPECT_EQ(StoredCounts()[0], 4 + Count(server.Forms("/sessionstart")) - 1) << "a failed resend stays, once";
  });

  run([](TestGame& game, AnalyticsServer& server) {
    server.Connect("key=second");
    ZarvoAnalytics::Instance();
    game.Step(20);
    Settle(game);
    for (const char* name : {"DOWN", "REFUSED", "SLOW"}) EXPECT_EQ(server.Events(name).size(), 1u) << name;
    EXPECT_FALSE(server.Forms("/sessionstart").empty());
    for (const TestServer::Received& request : server.Requests()) {
      // Old posts go out under the key now in force, since the files do not hold one.
      EXPECT_EQ(request.Header("Authorization"), "key=second");
      EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(StoredCounts()[0], 0);
  });
}

TEST(AnalyticsStore, FillsTheFilesInOrderAndThenInTurn) {
  TestGame game;
  const auto store = [](int count) {
    for (int i = 0; i < count; ++i) ZarvoAnalytics::SaveOffLineAnalytic({.uniqueKey = "same"});
  };
  store(8);
  // The first file takes seven posts before the second gets its first.
  EXPECT_EQ(StoredCounts(), (std::vector{7, 1, -1, -1}));
  store(22);
  // Of 30 posts, 28 fill the four files with seven each, and the last two go to files 0 and 1 in
  // turn.
  EXPECT_EQ(StoredCounts(), (std::vector{8, 8, 7, 7}));
  // Names the file whose turn is next, so the three posts that follow go to files 2, 3 and 0.
  EXPECT_EQ(Prefs::GetInt("OfflineFileLastSaved"), 2);
  store(3);
  EXPECT_EQ(StoredCounts(), (std::vector{9, 8, 8, 8}));

  ZarvoAnalytics::RemoveOfflineEntry("unknown");
  ZarvoAnalytics::RemoveOfflineEntry("same");
  // Each file holds the key, but one call removes a single entry, here from file 0. The unknown
  // key removed nothing.
  EXPECT_EQ(StoredCounts(), (std::vector{8, 8, 8, 8}));

  // Outside the range 0 to 3; the next post is expected in file 0.
  Prefs::SetInt("OfflineFileLastSaved", 9);
  store(1);
  EXPECT_EQ(StoredCounts(), (std::vector{9, 8, 8, 8})) << "a turn outside the ring would never be sent";
}

TEST(AnalyticsStore, CopiesOfTheGameStoringOneFileLeaveItReadableAtEveryRead) {
  constexpr int kCopies = 4;
  constexpr int kWrites = 60;
  // Each copy's list is its own, and large enough that a write takes a while.
  const auto posts = [](int copy) {
    ZarvoAnalytics::OfflineAnalyticConatainerList list;
    for (int i = 0; i < 100; ++i) {
      list.OfflineAnalyticConatainerObjectlist.push_back(
          {.uniqueKey = fmt::format("{}-{}", copy, i), .formData = std::string(500, static_cast<char>('a' + copy))});
    }
    return list;
  };
  // Written before the fork, so that even the first read finds a file.
  ASSERT_TRUE(SaveAnalyticsData::StoreLocalFile("OfflineData0", posts(0)));

  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer > 0) continue;
    int failed = 0;
    for (int write = 0; write < kWrites; ++write)
      failed += !SaveAnalyticsData::StoreLocalFile("OfflineData0", posts(copy));
    // _exit skips the test framework's shutdown, which belongs to the parent. The number of failed
    // writes, at most 60, fits into an exit status.
    _exit(failed);
  }
  int reads = 0;
  int unreadable = 0;
  for (int running = kCopies; running > 0;) {
    const auto list = SaveAnalyticsData::LoadLocalFile("OfflineData0");
    // Each copy writes 100 posts, so any other number means that a read met a half-written file.
    unreadable += !list || Count(list->OfflineAnalyticConatainerObjectlist) != 100;
    ++reads;
    int status = -1;
    // WNOHANG returns at once when no copy has finished, so reading goes on while they write. The
    // loop collects several that end together.
    while (waitpid(-1, &status, WNOHANG) > 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writes failed: " << status;
      --running;
    }
  }
  EXPECT_EQ(unreadable, 0) << reads << " reads";
  const std::filesystem::directory_iterator folder(Files::DataFolder());
  // Just the stored file: the writers left no temporary ones behind.
  EXPECT_EQ(std::distance(begin(folder), end(folder)), 1);
}

TEST(AnalyticsStore, FullFilesGiveUpTheirOldestPosts) {
  TestGame game;
  LogCapture log;
  // Four files of 100 posts each, and three more that have to push something out.
  constexpr int kStored = 4 * 100 + 3;
  for (int i = 0; i < kStored; ++i) ZarvoAnalytics::SaveOffLineAnalytic({.uniqueKey = Text::Number(i)});
  EXPECT_EQ(StoredCounts(), (std::vector{100, 100, 100, 100}));

  // The first seven went to each file before they took turns, so each of the first three lost its first.
  std::set<std::string> kept;
  for (int index = 0; index < 4; ++index) {
    const auto list = SaveAnalyticsData::LoadLocalFile(fmt::format("OfflineData{}", index));
    for (const auto& post : list->OfflineAnalyticConatainerObjectlist) kept.insert(post.uniqueKey);
  }
  std::set<std::string> expected;
  for (int i = 0; i < kStored; ++i) expected.insert(Text::Number(i));
  // File 0 began with posts 0 to 6, file 1 with 7 to 13 and file 2 with 14 to 20. Posts 400 to 402
  // go to these three files in turn.
  for (const char* lost : {"0", "7", "14"}) expected.erase(lost);
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(log.Count("is full; dropped its oldest undelivered posts: 1"), 3);
}

TEST(AnalyticsStore, APostThatCannotBeFiledIsOnlyLost) {
  AnalyticsServer server;
  TestGame game;
  server.Connect();
  GiveConsent();
  // Stands in for a full disk: nothing can take the place of file 0.
  std::filesystem::create_directories(OfflineFile(0));
  // The refused post has to be filed, and that is the step that cannot succeed here.
  server.Answer({.status = 500});
  LogNamed("LOST");
  Settle(game);
  EXPECT_EQ(server.Events("LOST").size(), 1u);
  EXPECT_EQ(StoredCounts(), kNoFiles);
  for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
    // A write that fails at the last step must also clear away its temporary file.
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST(AnalyticsStore, AFileThatIsNoListOfPostsIsReplaced) {
  TestGame game;
  ZarvoAnalytics::SaveOffLineAnalytic({.uniqueKey = "whole", .formData = "a=1"});
  const std::string whole = *Files::Read(OfflineFile(0));
  // First the right length with a spoilt end, then well-formed data of the wrong shape: a list, a
  // map without the expected key, and a list whose entry is not a post.
  std::vector<std::string> damaged = {
      whole.substr(0, whole.size() - 6) + std::string(6, '\xff'),
      Binary::Write(Value::List({1, 2})),
      Binary::Write(Value::Map({{"coins", 1}})),
      Binary::Write(Value::Map({{"OfflineAnalyticConatainerObjectlist", Value::List({"text"})}})),
  };
  // Adds every shorter beginning of the file, from no bytes up to all but the last.
  for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

  for (const std::string& bytes : damaged) {
    Files::WriteAtomically(OfflineFile(0), bytes);
    ASSERT_EQ(StoredCounts(), kNoFiles);
    // Removing a post from a file that cannot be read must do no harm.
    ZarvoAnalytics::RemoveOfflineEntry("whole");
    ZarvoAnalytics::SaveOffLineAnalytic({.uniqueKey = "new"});
    // The new post takes the place of the damaged file and does not move on to the next one.
    ASSERT_EQ(StoredCounts(), (std::vector{1, -1, -1, -1}));
  }
}

TEST(AnalyticsHarness, TheBurstScenePostsFiftySamples) {
  AnalyticsServer server;
  TestGame game;
  server.Connect();
  GiveConsent();
  // A purchase event with a single value is refused with an exception.
  EXPECT_ANY_THROW(AnalyticsTemplate().LogEvent(AnalyticsTemplate::EventType::IAP_PURCHASE_EVE, {"one"}));
  game.OpenScene("AnalyticsBurst");
  Settle(game);

  EXPECT_EQ(server.Forms("/events").size(), 50u);
  EXPECT_EQ(server.Events("GAME_INSTALL_EVE").at(0).at("param19"), "CampgainType");
  EXPECT_EQ(server.Events("GAME_LAUNCH_EVE").at(0).at("param1"), Device::Facts().uniqueId);
  EXPECT_EQ(server.Events("POP_UP_CLICK_EVE").at(0).at("param1"), "yes");
  std::map<std::string, int> purchases;
  for (const Form& form : server.Events("IAP_PURCHASE_EVE")) {
    // Joins four of the parameters into one key, so that equal purchases add up whatever order the
    // posts arrived in.
    ++purchases[Text::Join({form.at("param1"), form.at("param2"), form.at("param3"), form.at("param20")}, " ")];
  }
  EXPECT_EQ(purchases.size(), 5u);
  EXPECT_EQ(purchases["Success5 com.coinpack 90000000 AvdId"], 43);
}
