/*
 * Tests the download of game content from a fake content server, and the tools it uses for files,
 * JSON, binary data and ciphers. ContentRun publishes a list of files, starts a game with a
 * FileManager and lets it fetch them up to the launch checkpoint. A test that needs several starts
 * of the game goes through RunOnce with one SaveFolder, so only what is on disk passes from one
 * run to the next. Files that were fetched, failed or interrupted in one run therefore decide what
 * the next one requests.
 */
#include "engine/assets/binary.h"
#include "engine/base/base64.h"
#include "service/content/download_manager.h"
#include "service/content/file_manager.h"
#include "service/content/json_helper.h"
#include "service/content/security.h"
#include "support/test_server.h"
#include "support/testing.h"

using namespace Zarvix;

namespace {
constexpr auto kLaunch = FileDownloadCheckPoint::eGameLaunchCheckPoint;

struct Published {
  std::string name;
  float version = 1;
  std::string content;
  std::string type;
  std::string folder = "BalancingFiles/";
  // Sent in place of the content when that is empty, so a file with neither gets a default reply.
  TestServer::Reply trouble;
};

// One run of the game against a content server. The file "early" belongs before the launch, all
// others to the launch.
class ContentRun {
 public:
  ContentRun(const SaveFolder& data, const std::vector<Published>& files) : game({.data = data.path}) {
    const std::string root = "/quorvale/android/ver1.0.11/";
    // The first entry has a name only. The fetch counts in the tests show that it is never
    // requested.
    DownloadManager::FileList index{{"header"}};
    auto& table = InventoryItemList::Instance().CheckPointsList;
    for (const Published& file : files) {
      index.push_back({file.name, file.version, server.Url() + root + file.folder + file.name, 0, file.type});
      // The comparison gives the index: "early" is false and goes to checkpoint 0, any other name
      // is true and goes to 1. The table is shared, so a second ContentRun in the same run would
      // add to the names of the first.
      table.at(file.name != "early").CheckpointFiles.push_back(file.name);
    }
    // The files are copied because the handler runs after the constructor has returned, when a
    // list passed as a temporary is already gone.
    server.Answer([files, index = JsonHelper::ToJson(index)](const TestServer::Received& request) {
      for (const Published& file : files) {
        if (!request.target.ends_with("/" + file.name)) continue;
        return file.content.empty() ? file.trouble : TestServer::Reply{file.content};
      }
      // A request that matches no file is taken for the index.
      return TestServer::Reply{index};
    });
    const std::string yaml = "{name: Files, 'Zarvix::FileManager': {_Offline: false, mBaseURL: ['HOST/', '']}}";
    manager = game.Spawn(Text::Replace(yaml, "HOST", server.Url()))->GetComponent<FileManager>();
    manager->HandleFileDownloadSuccess.Add([this](FileDownloadCheckPoint done) { completed.push_back(done); });
  }

  void Finish() {
    ASSERT_TRUE(AwaitNetwork(game, [&] { return manager->GetDownloadStatus(kLaunch); }));
  }
  std::string Text(const std::string& name) const { return manager->ReadFileData("", name).first; }
  // Leaves out the request for the index, so only requests for files count.
  int Fetches() const { return Count(server.Requests()) - 1; }

  TestServer server;
  TestGame game;
  Ref<FileManager> manager;
  std::vector<FileDownloadCheckPoint> completed;
};

// Gives the body a game whose singletons and static state start anew, as after a restart; the
// files in data remain.
void RunOnce(const SaveFolder& data, const std::vector<Published>& files,
             const std::function<void(ContentRun&)>& body) {
  InSeparateRun([&] {
    ContentRun run(data, files);
    body(run);
  });
}
}  // namespace

TEST(ContentDownload, FetchesWhatIsNewOnceAndTriesFailuresAgainNextTime) {
  const SaveFolder data;
  // The list has one file for each special treatment: a name that also occurs as a folder in the
  // URL, a merged log, a texture whose bytes are not valid text, and a file the server fails to
  // give.
  std::vector<Published> files = {{"early", 1, "first"},
                                  {"a.txt", 1, "a1"},
                                  {"android", 1, "named like its folder"},
                                  {"log.txt", 1, "one", "merge"},
                                  {"picture", 1, "\x89 bytes", "Texture", "Assets/"},
                                  {.name = "b.txt", .trouble = {.status = 500}}};
  RunOnce(data, files, [](ContentRun& run) {
    run.Finish();
    // Time for a checkpoint to be reported twice by mistake; the list of completed ones must still
    // hold each just once.
    run.game.Wait(2);
    EXPECT_EQ(run.completed, (std::vector{FileDownloadCheckPoint::eBeforeLaunchCheckPoint, kLaunch}));
    EXPECT_EQ(DownloadManager::mStatus, "Completed");
    // A merged piece is put after a line break, hence "\none". The failed b.txt reads as empty and
    // does not stop the launch checkpoint.
    EXPECT_EQ(run.Text("early") + run.Text("a.txt") + run.Text("log.txt") + run.Text("b.txt"), "firsta1\none");
    EXPECT_EQ(run.Text("android"), "named like its folder");
    // Textures are kept on disk as Base64 text, not as the bytes that were sent.
    EXPECT_EQ(Files::Read(FileManager::_baseAssetPath + "picture"), Base64::Encode("\x89 bytes"));
  });

  files[3] = {"log.txt", 2, "two", "merge"};
  files[5].content = "b1";
  RunOnce(data, files, [](ContentRun& run) {
    run.Finish();
    // Only log.txt, with its higher version, and b.txt, which failed before, are requested. The
    // new log piece is added to the old one instead of replacing it.
    EXPECT_EQ(run.Fetches(), 2);
    EXPECT_EQ(run.Text("log.txt") + run.Text("b.txt"), "\none\ntwob1");
  });
}

TEST(ContentDownload, AnInterruptedDownloadLeavesTheOldContentAndCompletesNextTime) {
  const SaveFolder data;
  RunOnce(data, {{"a.txt", 1, "old"}, {"log.txt", 1, "one", "merge"}}, [](ContentRun& run) { run.Finish(); });

  // The held reply of "slow" never comes, so this run ends with the other files already downloaded
  // but its checkpoint unfinished.
  std::vector<Published> files = {
      {"a.txt", 2, "new"}, {"log.txt", 2, "two", "merge"}, {.name = "slow", .trouble = {.hold = true}}};
  RunOnce(data, files, [](ContentRun& run) {
    // A download waits under its final name plus this suffix until it may replace the old content.
    const std::string staged = FileManager::_baseBalancingPath + "log.txt@#$$@###";
    // Once the staged log exists and one request is pending, only "slow" is still missing. A
    // further second must not bring the new content into use.
    ASSERT_TRUE(AwaitNetwork(run.game, [&] { return Files::Exists(staged) && Http::PendingCount() == 1; }));
    run.game.Wait(1);
    EXPECT_EQ(run.Text("a.txt") + run.Text("log.txt"), "old\none");
  });

  // This time the files get moved, but the index cannot be written: once it has been read, a
  // folder stands in its place.
  files[2].content = "late";
  const std::filesystem::path index = data.path / "CMS/android/ver1.0.11/Index.txt";
  const std::string oldIndex = Files::Read(index).value();
  RunOnce(data, files, [&](ContentRun& run) {
    ASSERT_TRUE(AwaitNetwork(run.game, [] { return DownloadManager::mStatus == "Veryfing files.."; }));
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    const LogCapture log;
    run.Finish();
    EXPECT_TRUE(log.Has("Could not write " + index.string()));
  });
  std::filesystem::remove(index);
  Files::WriteAtomically(index, oldIndex);

  // The restored index is the one from before the files were moved. Even so nothing may be fetched
  // again, and "two" may stand in the log only once.
  RunOnce(data, files, [](ContentRun& run) {
    run.Finish();
    EXPECT_EQ(run.Fetches(), 0);
    EXPECT_EQ(run.Text("a.txt") + run.Text("log.txt") + run.Text("slow"), "new\none\ntwolate");
  });
}

TEST(ContentDownload, TheRemoteIndexCannotWriteOutsideTheContentFolder) {
  const SaveFolder data;
  // A damaged index from an earlier run must not keep the next one from downloading.
  Files::WriteAtomically(data.path / "CMS/android/ver1.0.11/Index.txt", "{\"Items\": [damaged");
  // The first file tries to climb out through the folder in its URL, the second through its name.
  // Three steps up from CMS/android/ver1.0.11 already lead to the save folder. Neither is even
  // requested, so the one fetch is "good".
  ContentRun run(data,
                 {{"default.sav", 1, "evil", "", "../../../"}, {"../../../../x", 1, "evil"}, {"good", 1, "fine"}});
  run.Finish();
  EXPECT_EQ(run.Fetches(), 1);
  EXPECT_EQ(run.Text("good"), "fine");
  EXPECT_FALSE(Files::Exists(data.path / "default.sav") || Files::Exists(data.path / "x"));
}

TEST(ContentDownload, ImagesComeFromTheServerThenFromMemoryElseTheDefault) {
  const SaveFolder data;
  ContentRun run(data, {});
  run.Finish();
  // Waits for the callback to deliver a texture, so every request here must end in some image, if
  // only the default.
  const auto image = [&](const char* name) {
    std::shared_ptr<Texture> texture;
    run.manager->StartRoutine(run.manager->DownloadImageAsset(name, true, [&](auto loaded) { texture = loaded; }));
    EXPECT_TRUE(AwaitNetwork(run.game, [&] { return texture != nullptr; }));
    return texture;
  };
  // This replaces the handler that serves the index, so Finish has to come first.
  run.server.Answer(TestServer::Reply{Content::Read("art/icons/coin.png").value()});
  EXPECT_EQ(image("coin.png")->image.width, Sprite::Get("icons/coin").size.x);
  EXPECT_TRUE(Files::Exists(FileManager::_baseAssetPath + "coin.png"));
  // From here the server has nothing to give: coin.png must come from what was kept, and
  // absent.png falls back to nofile.png.
  run.server.Answer(TestServer::Reply{.status = 404});
  EXPECT_EQ(image("coin.png")->name, "coin.png");
  EXPECT_EQ(image("absent.png")->name, "nofile.png");
  EXPECT_GT(image("../up.png")->image.width, 0);
  // The requests were for coin.png and absent.png. The second coin.png and the name with "../"
  // sent none.
  EXPECT_EQ(run.Fetches(), 2);
}

TEST(ContentDownload, TheLoaderOpensTheGameWithNoServerOrNoFileManager) {
  for (const bool withManager : {true, false}) {
    InSeparateRun([&] {
      TestGame game;
      if (withManager) game.OpenScene("ContentDownload");
      // A loader by itself, with no FileManager in the scene, must still move on to Startup.
      if (!withManager) game.Spawn("{name: Loader, 'Zarvix::LoadStartup': }");
      EXPECT_TRUE(AwaitNetwork(game, [] { return Scenes::ActiveName() == "Startup"; }));
    });
  }
}

TEST(ContentTools, TheDownloaderIsMadeOnceAndIsGoneForGoodOnceDestroyed) {
  TestGame game;
  const Ref<DownloadManager> downloader = DownloadManager::Instance();
  EXPECT_EQ(downloader->object->name, "__DownloadManager (Singleton)");
  const Ref<SceneObject> second = game.Spawn("{name: Second, 'Zarvix::DownloadManager': }");
  game.Step();
  // Only the surplus component goes; the object that carried it stays.
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->GetComponent<DownloadManager>());
  game.Run("scene Startup");
  EXPECT_EQ(DownloadManager::Instance(), downloader);

  const LogCapture log;
  downloader->PrintLog("quiet {0}", 1);
  downloader->PrintError("x={0}", 5);
  EXPECT_FALSE(log.Has("quiet"));
  EXPECT_TRUE(log.Has(fmt::format("<b>[{}][DOWNLOADMANAGER] x=5 </b>", Time::Frame())));

  Destroy(downloader->object);
  game.Step();
  // Asking for the instance after its end must not create a new one, for example while the game
  // shuts down.
  EXPECT_FALSE(DownloadManager::Instance());
  EXPECT_FALSE(FindInScene<DownloadManager>());
}

TEST(ContentTools, BinaryObjectsRoundTripAndDamagedOnesAreRefused) {
  const Value object = Json::Parse(R"({"list":[1,2.5,true,null],"text":"é"})");
  FileManager::SaveData("object", object);
  EXPECT_EQ(Json::Write(FileManager::LoadData("object").value()), Json::Write(object));
  EXPECT_FALSE(FileManager::LoadData("absent"));

  const std::string bytes = Binary::Write(object);
  // Every proper prefix has to throw, from the empty string to all but the last byte, so no cut
  // goes unnoticed.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(Binary::Parse(bytes.substr(0, size)), DataError);
  EXPECT_THROW(Binary::Parse("QVB1\x05\xff\xff\xff\xff"), DataError);
}

TEST(ContentTools, ObjectsAreCutOutOfJsonOnlyWhenTheirBracesBalance) {
  const char* json = R"({"a" : {"b":{"c":1}}, "list": [ {"x":1}, {"a":{}} ], "after":{}})";
  EXPECT_EQ(JsonHelper::GetJsonObject(json, "a"), R"({"b":{"c":1}})");
  // The key occurs twice: at the top, with a space before its colon, and inside the second element
  // of the list.
  EXPECT_EQ(JsonHelper::GetJsonObjects(json, "a").value().size(), 2u);
  EXPECT_EQ(JsonHelper::GetJsonObjectArray(json, "list").value(),
            (std::vector<std::string>{R"({"x":1})", R"({"a":{}})"}));
  // The value of this key is an array, which the search for an object must not accept.
  EXPECT_FALSE(JsonHelper::GetJsonObject(json, "list"));
  // Two braces open and one closes, so no end can be found and nothing is returned.
  EXPECT_FALSE(JsonHelper::GetJsonObject(R"("a":{{})", "a"));
  EXPECT_FALSE(JsonHelper::GetJsonObjectArray(R"("a":[{},)", "a"));
}

TEST(ContentTools, CiphersAndDigests) {
  const std::string secret = ZarvoSecurity::Encrypt("dragon", "password");
  EXPECT_EQ(ZarvoSecurity::Decrypt(secret, "password"), "dragon");
  // A wrong password gives no value at all, rather than unreadable text that a caller might use.
  EXPECT_FALSE(ZarvoSecurity::Decrypt(secret, "guess"));
  EXPECT_FALSE(ZarvoSecurity::Decrypt("AAAA", "password"));
  // These are the well-known digests of "abc", so they check the algorithms against the standards
  // and not just against themselves.
  EXPECT_EQ(Encryptor::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Encryptor::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
