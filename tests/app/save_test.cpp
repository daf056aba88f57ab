/*
 * Tests the save file from its exact bytes up to its behaviour under full disks, killed writers
 * and several processes writing at once. Most tests put a prepared text in the data folder, open a
 * save system on it, and then inspect the loaded save, the log or the files left behind. A save is
 * a header line followed by a line with the save itself. A write goes through a temporary file
 * beside the target, so readers should meet the old file or the new one and nothing between. Times
 * come from a scripted clock where the output must be predictable.
 */
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>

#include "app/save_file.h"
#include "core/save/cloud_saves.h"
#include "support/testing.h"

using namespace std::string_literals;
using Zv::TowerDefence::SaveFile;
using Zv::TowerDefence::SaveHeader;

namespace {
using Saves = LocalSaveSystem<SaveFile, SaveHeader>;

// The suffix is joined straight to the file name, so File(".damaged") is the save's name with
// ".damaged" at its end.
std::filesystem::path File(const std::string& suffix = "") { return Files::DataFolder() / (DEFAULT_SAVE + suffix); }
std::string Fixture() { return Files::Read(RepositoryPath("tests/saves/format/default.sav")).value(); }
// Split drops the line break, so it is put back to let tests join lines in any order.
std::string HeaderLine() { return Text::Split(Fixture(), '\n').front() + '\n'; }
std::string SaveLine() { return Text::Split(Fixture(), '\n').at(1) + '\n'; }

Saves Open(std::shared_ptr<ICompressor> compressor = nullptr) {
  return Saves(std::make_shared<JsonObjectSerializer>(), compressor, DEFAULT_SAVE);
}

// The temporary files of writes that have not finished.
std::vector<std::filesystem::path> HalfWritten() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
    if (entry.path().extension() == ".tmp") files.push_back(entry.path());
  }
  return files;
}
bool HasHalfWritten() { return !HalfWritten().empty(); }

// The text must be on disk before Open, because the save is loaded while the system is
// constructed.
Saves OpenWith(const std::string& content) {
  Files::WriteAtomically(File(), content);
  return Open();
}
}  // namespace

TEST(Save, ReadsAndWritesTheFormatToTheByte) {
  // Saving stamps the header with the current time, so the bytes can match the fixture only with
  // the clock fixed.
  Clock::Script(*DateTime::Parse("2026-02-02T18:30:15Z"));
  Saves saves = OpenWith(Fixture());
  ASSERT_TRUE(saves.HasValidSave());
  const SaveFile& save = *saves.LoadedSave();
  EXPECT_EQ(save.profile->coreProfile->name, "Zoë \"Z\" \\ 🐉");
  EXPECT_EQ(save.profile->currencies->Get(CurrenciesDataFields::Coins), 1500);
  EXPECT_EQ(save.cards.at(0)->SavedData->baseStats.fireRate, 0.8f);
  // The s suffix keeps the zero byte and the slash after it. A plain literal would end at the
  // zero.
  EXPECT_EQ(save.GetString("escapes", ""), "\a\b\f\n\r\t\0/"s);
  EXPECT_EQ(save.GetInt("MusicPrefs", 7), 7);

  // Deleting removes the file but not the loaded save, so the next write has to produce every byte
  // from memory.
  saves.Delete();
  ASSERT_FALSE(Files::Exists(File()));
  saves.Save();
  EXPECT_EQ(Files::Read(File()), Fixture());
}

TEST(Save, ANewOneHoldsOnlyDefaults) {
  // The creation time in the expected text comes from this clock. The last modification keeps its
  // zero date, as nothing has been saved.
  Clock::Script(*DateTime::Parse("2026-01-01T00:00:00Z"));
  EXPECT_EQ(JsonObjectSerializer().Serialize(SaveFile(), false),
            R"({"timerData":{"hasStarted":false,"lastSavedDateTime":"0001-01-01T00:00:00.0000000"},"timers":[],)"
            R"("tutorialData":{"lastStep":0,"completed":false},"profile":{"coreProfile":{"name":"null name",)"
            R"("xp":0.0,"id":null,"onlineData":{"currencies":{}}},"currencies":{"currencies":{}},)"
            R"("playerStats":{"currencies":{}}},"selectedDeck":-1,"decks":[],"unitsData":[],)"
            R"("deckData":{"selectedDeckIndex":0,"decks":[]},"campaignDeckData":[],"materialsData":[],)"
            R"("boosterData":[],"rewardData":[],"bracketsData":[],"campaignConfigSaveData":[],)"
            R"("campaignNodeSaveData":[],"cards":[],"header":{"creationTime":"2026-01-01T00:00:00.0000000Z",)"
            R"("timePlayed":"00:00:00","lastModified":"0001-01-01T00:00:00.0000000"},)"
            R"("bools":{},"ints":{},"floats":{},"doubles":{},"strings":{}})");
}

TEST(Save, WhatJsonCannotSpellDoesNotCostTheSave) {
  Saves saves = OpenWith(Fixture());
  saves.LoadedSave()->SetString("control", "a\x01z");
  saves.LoadedSave()->SetDouble("nan", std::nan(""));
  saves.LoadedSave()->SetFloat("infinite", INFINITY);
  saves.Save();
  // The control character goes into the file as it is, without an escape, and the reader must
  // accept it in that form.
  EXPECT_TRUE(Text::Contains(*Files::Read(File()), "a\x01z"));
  const Saves again = Open();
  ASSERT_TRUE(again.HasValidSave());
  EXPECT_EQ(again.LoadedSave()->GetString("control", ""), "a\x01z");
}

TEST(Save, NullAndAbsentMembersKeepTheirDefaults) {
  // Covers a null member, a null list, an unknown member, a null list entry and a third line after
  // the save. None of them may cost the save.
  const Saves saves =
      OpenWith(HeaderLine() + R"({"profile":null,"cards":null,"bools":null,"unknown":[1],"campaignDeckData":[null],)"
                              R"("boosterData":[{"name":null}],"header":{"timePlayed":"00:00:01"}})"
                              "\nanything may follow");
  ASSERT_TRUE(saves.HasValidSave());
  const SaveFile& save = *saves.LoadedSave();
  EXPECT_EQ(save.profile->coreProfile->name, "null name");
  EXPECT_TRUE(save.cards.empty());
  EXPECT_TRUE(save.materialsData.empty());
  // The time comes from the header line. The one second given inside the save does not replace it.
  EXPECT_EQ(save.header->timePlayed.ToString(), "1.02:03:04.5000000");
}

TEST(Save, AnUnreadableFileIsSetAsideBesideEarlierOnes) {
  const std::string badHeader = "SaveSystem error: Could not load SaveFileHeader: " + File().string() + ".\n";
  const std::string badSave = "FileSaveSystem error: Could not load SaveFile: " + File().string() + ".\n";
  // Each text is paired with the error it must log, which tells whether the header line or the
  // save line was refused.
  const std::pair<std::string, std::string> cases[] = {
      {"", badHeader},
      {"not json\n{}\n", badHeader},
      {"{\"timePlayed\":5}\n{}\n", badHeader},
      {HeaderLine(), badSave},
      {HeaderLine() + "null", badSave},
      {HeaderLine() + R"({"cards":[null]})", badSave},
      {HeaderLine() + R"({"selectedDeck":"one"})", badSave},
      {HeaderLine() + R"({"materialsData":[99999999999]})", badSave},
      {HeaderLine() + R"({"timers":)" + std::string(100'000, '['), badSave},
      // Lines that hold some other record, or none.
      {SaveLine() + HeaderLine(), badHeader},
      {HeaderLine() + HeaderLine(), badSave},
      {"{}\n" + SaveLine(), badHeader},
      {HeaderLine() + R"({"Cards":[],"Header":null})", badSave},
      {HeaderLine() + "{}", badSave},
  };
  for (const auto& [content, error] : cases) {
    // A fresh capture for each case, so that an error logged by an earlier one cannot satisfy this
    // check.
    const LogCapture log;
    EXPECT_FALSE(OpenWith(content).HasValidSave()) << content;
    EXPECT_TRUE(log.Has(error)) << content;
  }
  // All cases share one folder, so each refused file needs a free name. The first becomes
  // ".damaged", the second ".damaged2" and the last of the fourteen ".damaged14", each with its
  // own content intact.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Files::Read(File(i == 0 ? ".damaged" : fmt::format(".damaged{}", i + 1))), cases[i].first);
  }
}

TEST(Save, NoTruncatedFileIsTakenForASave) {
  const LogCapture quiet;
  const std::string whole = Fixture();
  // Tries lengths 0, 23, 46 and so on. The bound leaves out the text that lacks only its last
  // byte, since losing just a final line break would still leave a whole save.
  for (size_t length = 0; length < whole.size() - 1; length += 23) {
    EXPECT_FALSE(OpenWith(whole.substr(0, length)).HasValidSave()) << length;
  }
}

TEST(Save, CountsOutOfAllReachAreBroughtBackAndOthersKept) {
  const Saves saves = OpenWith(HeaderLine() + R"({"materialsData":[2147483647,-5,20],"profile":{"currencies":)"
                                              R"({"currencies":[{"Key":0,"Value":1e308},{"Key":3,"Value":7.5}]}}})");
  SaveFile& save = *saves.LoadedSave();
  // 2147483647 comes down to 1'000'000'000, -5 comes up to 0 and 20 stays. Currencies have the
  // same ceiling, so 1e308 becomes 1e9, but 7.5 keeps its fraction.
  save.CapCounts();
  EXPECT_EQ(save.materialsData, (std::vector{1'000'000'000, 0, 20}));
  EXPECT_EQ(save.profile->currencies->Get(CurrenciesDataFields::Coins), 1e9);
  EXPECT_EQ(save.profile->currencies->Get(CurrenciesDataFields::Dust), 7.5);
}

TEST(Save, PlayTimeGrowsFromWriteToWrite) {
  Clock::Script(*DateTime::Parse("2026-03-01T00:00:00Z"));
  Saves saves = OpenWith(Fixture());
  const TimeSpan before = saves.Header()->timePlayed;
  // Two writes show that each adds only the time since the one before: 10 + 5 = 15 seconds.
  // Counting from the opening each time would give 10 + 15 = 25.
  for (const int seconds : {10, 5}) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    saves.Save();
  }
  const Saves again = Open();
  EXPECT_EQ(again.Header()->timePlayed, before + TimeSpan::FromSeconds(15));
  EXPECT_EQ(again.Header()->lastModified, Clock::UtcNow());
}

TEST(Save, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Saves saves = OpenWith(Fixture());
  // Every file stops growing after a few bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // With the signal ignored, a write past 16 bytes returns an error instead of ending the process.
  // The hard limit stays, so the old soft limit can be put back.
  const rlimit full{16, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const LogCapture log;
  saves.Save();
  // Restored before the checks, because the limit also applies to anything else this process
  // writes to a file.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_TRUE(log.Has("Could not write"));
  EXPECT_EQ(Files::Read(File()), Fixture());
  EXPECT_FALSE(HasHalfWritten());
}

TEST(Save, AKillDuringAWriteLosesNothingThatWasSaved) {
  constexpr int kKills = 200;
  // A larger save takes longer to write, which gives a kill more chance to land in the middle.
  constexpr size_t kBallast = 50'000;
  Saves first = OpenWith(Fixture());
  first.LoadedSave()->SetString("ballast", std::string(kBallast, 'x'));
  first.Save();
  // The writers count their finished writes where this process can see it.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // A shared mapping stays common to both sides of a fork, while ordinary memory is copied. The
  // counter therefore has to be constructed inside it.
  std::atomic<int>& finished = *new (shared) std::atomic<int>(0);

  int leftHalfDone = 0;
  // One round more than there are kills: the last only checks what the final kill left, then
  // stops.
  for (int round = 0; round <= kKills; ++round) {
    Saves saves = Open();
    ASSERT_TRUE(saves.HasValidSave()) << round;
    ASSERT_EQ(saves.LoadedSave()->GetString("ballast", "").size(), kBallast);
    // The save may be one ahead of the counter, when a writer died after its file was in place but
    // before it counted. It may never be behind, as that would be a finished write lost.
    ASSERT_GE(saves.LoadedSave()->GetInt("writes", 0), finished);
    if (round == kKills) break;

    const int before = finished;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child enters this loop, and it leaves only by being killed. The parent sees the
    // child's id here and goes on.
    while (writer == 0) {
      saves.LoadedSave()->SetInt("writes", finished + 1);
      saves.Save();
      ++finished;
    }
    // Most kills wait for a write to be under way.
    while (finished == before) usleep(100);
    while (round % 4 != 0 && !HasHalfWritten()) usleep(10);
    // Varies the moment of the kill, from no delay at all in round 20 to 19 * 199 = 3781
    // microseconds in round 199.
    usleep(round % 20 * round);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that no file can still appear or vanish while the
    // leftovers are counted.
    waitpid(writer, nullptr, 0);
    // The writes that finished took away what the writer killed before had left.
    const size_t left = HalfWritten().size();
    ASSERT_LE(left, 1u) << round;
    leftHalfDone += static_cast<int>(left);
  }
  // If no kill had left a temporary file, none would have been shown to strike during a write, and
  // the test would prove little.
  EXPECT_GT(leftHalfDone, 0);
  RecordProperty("leftHalfDone", leftHalfDone);
  Open().Save();
  EXPECT_FALSE(HasHalfWritten());
}

TEST(Save, AWriteRemovesWhatDeadWritersLeftButNotWhatALiveOneIsWriting) {
  Saves saves = OpenWith(Fixture());
  // Left by writers that died: this game's, and one of an older game's, which named them otherwise.
  const std::filesystem::path dead[] = {File(".0123456789abcdef.tmp"), File(".4242-7.tmp")};
  for (const auto& file : dead) std::ofstream(file) << "half a save";
  // Being written by a copy that lives: it holds the file locked.
  const std::filesystem::path live = File(".fedcba9876543210.tmp");
  const int writing = open(live.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(writing, 0);
  // The lock belongs to this opening of the file, not to the process, so it also holds against the
  // save below, which runs in the same process.
  ASSERT_EQ(flock(writing, LOCK_EX), 0);
  // Another file's, which only a write of that file looks after.
  const std::filesystem::path other = Files::DataFolder() / "prefs.json.0123456789abcdef.tmp";
  // Nobody locks this one, so it survives because of its name alone.
  std::ofstream(other) << "{";

  saves.Save();
  for (const auto& file : dead) EXPECT_FALSE(Files::Exists(file)) << file;
  EXPECT_TRUE(Files::Exists(live));
  EXPECT_TRUE(Files::Exists(other));
  EXPECT_EQ(Open().LoadedSave()->GetInt("MusicPrefs", 7), 7);

  // Once its writer is gone, the next write takes it away too.
  close(writing);
  // Closing the last descriptor released the lock, which makes the file look like any other dead
  // writer's.
  saves.Save();
  EXPECT_FALSE(Files::Exists(live));
}

namespace {
// Runs `play` in a process of its own and yields its id; its exit status is what `play` returns. In
// a process-id namespace of its own, as a sandboxed launcher starts a game, it is process 1, like
// any other copy started so.
pid_t StartCopy(bool ownNamespace, const std::function<int()>& play) {
  // The parent returns at once with the id. The child never returns from here: it leaves through
  // _exit, which skips the destructors and exit handlers it inherited from the test process.
  const pid_t copy = fork();
  if (copy != 0) return copy;
  if (!ownNamespace) _exit(play());
  // The new namespace applies to children made afterwards and not to the caller, hence the second
  // fork. Codes 100 to 102 mark failures of this set-up.
  if (unshare(CLONE_NEWPID) != 0) _exit(100);
  const pid_t first = fork();
  if (first == 0) _exit(getpid() == 1 ? play() : 101);
  int status = -1;
  // The process in the middle waits for the game and passes its exit status on, so the caller sees
  // the same result with or without a namespace.
  waitpid(first, &status, 0);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 102);
}

bool MayMakeProcessNamespaces() {
  int status = -1;
  // Finds out by trying, since the right to make a namespace depends on the system and the user.
  waitpid(StartCopy(true, [] { return 0; }), &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST(Save, CopiesOfTheGameWritingOneFolderLeaveAWholeSaveAtEveryRead) {
  constexpr int kCopies = 4;
  constexpr int kWrites = 60;
  // Each copy fills its save with its own letter, so a file mixed from two writers matches none of
  // the whole ones.
  const auto ballast = [](int copy) { return std::string(50'000, static_cast<char>('a' + copy)); };
  for (const bool ownNamespaces : {false, true}) {
    if (ownNamespaces && !MayMakeProcessNamespaces()) {
      std::cout << "[ SKIPPED  ] no process-id namespaces may be made here\n";
      continue;
    }
    // With the clock at a stand, each copy writes the same file every time.
    Clock::Script(*DateTime::Parse("2026-03-01T00:00:00Z"));
    Saves saves = OpenWith(Fixture());
    // Holds every text a reader may meet. A missing file reads as an empty optional, which is not
    // in the set, so a moment without a save counts as partial too.
    std::set<std::optional<std::string>> whole;
    for (int copy = 0; copy < kCopies; ++copy) {
      saves.LoadedSave()->SetString("ballast", ballast(copy));
      saves.Save();
      whole.insert(Files::Read(File()));
    }

    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
      copies.push_back(StartCopy(ownNamespaces, [&, copy] {
        // The capture lives in the child, whose memory the parent cannot see. The number of failed
        // writes therefore travels back as the exit status, where 0 means none.
        const LogCapture log;
        saves.LoadedSave()->SetString("ballast", ballast(copy));
        for (int write = 0; write < kWrites; ++write) saves.Save();
        return log.Count("Could not write");
      }));
    }
    int reads = 0;
    int partial = 0;
    // Reads as fast as it can while any copy runs, and polls the copies without blocking between
    // reads.
    for (size_t running = copies.size(); running > 0;) {
      partial += !whole.contains(Files::Read(File()));
      ++reads;
      for (pid_t& copy : copies) {
        int status = -1;
        if (copy <= 0 || waitpid(copy, &status, WNOHANG) != copy) continue;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy's writes failed: " << status;
        // A finished copy is set to 0 and skipped from then on. Its id must not be waited for
        // again, and 0 would mean any child of the process group.
        copy = 0;
        --running;
      }
    }
    EXPECT_EQ(partial, 0) << reads << " reads, own namespaces: " << ownNamespaces;
    EXPECT_TRUE(whole.contains(Files::Read(File())));
    const std::filesystem::directory_iterator folder(Files::DataFolder());
    // Only the save itself may remain: no temporary file and no copy set aside as damaged.
    EXPECT_EQ(std::distance(begin(folder), end(folder)), 1) << ownNamespaces;
  }
}

TEST(Save, PassesThroughEitherCompressor) {
  const std::shared_ptr<SaveFile> original = OpenWith(Fixture()).LoadedSave();
  const std::shared_ptr<ICompressor> compressors[] = {std::make_shared<GZipCompressor>(),
                                                      std::make_shared<LZ4Compressor>()};
  for (const auto& compressor : compressors) {
    // The plain or differently packed file has to go first, or opening with this compressor would
    // try to read it.
    std::filesystem::remove(File());
    Saves saves = Open(compressor);
    saves.SetLoadedSave(original);
    saves.Save();
    EXPECT_FALSE(Text::Contains(*Files::Read(File()), "{"));
    const JsonObjectSerializer json;
    // Loading makes a new object, so the two are compared by their JSON text and not by pointer.
    EXPECT_EQ(json.Serialize(*Open(compressor).LoadedSave(), false), json.Serialize(*original, false));
  }
}

TEST(Save, CompressorsFrameTheirDataAndRefuseWrongLengths) {
  const GZipCompressor gzip;
  const std::string packed = gzip.Compress("abc");
  // 03 00 00 00 1f 8b
  EXPECT_TRUE(packed.starts_with("AwAAAB+L"));
  EXPECT_EQ(gzip.Decompress(gzip.Compress("")), "");
  // Lengths of 2, 4, -1 and 2^31 - 1.
  for (const char* head : {"AgAAAB+L", "BAAAAB+L", "/////x+L", "////fx+L"}) {
    // The eight characters replaced stand for six bytes: the length and the first two bytes of the
    // packed data. Those two stay the same, so only the length is wrong.
    EXPECT_THROW(gzip.Decompress(head + packed.substr(8)), DataError) << head;
  }

  const LZ4Compressor lz4;
  // The expected texts are exact, so a change of the framing fails here even if both directions
  // still agree with each other.
  EXPECT_EQ(lz4.Compress(""), "AAAAAAAAAAA=");
  EXPECT_EQ(lz4.Compress("abc"), "AwAAAAMAAABhYmM=");
  EXPECT_EQ(lz4.Decompress("AwAAAAMAAABhYmM="), "abc");
  for (const char* bad :
       {"", "AwAA", "not base64!", "AwAAAAQAAABhYmM=", "AgAAAAMAAABhYmM=", "CQAAAAMAAABhYmM=", "/////wMAAABhYmM="}) {
    EXPECT_THROW(lz4.Decompress(bad), DataError) << bad;
  }
}

namespace {
// Answers every load at once with the same save, so a sync is over when the call returns. Saving
// and deleting never report back.
struct OneSaveCloud : ICloudSaves<SaveFile> {
  void Load(Loaded onFinished) override { onFinished(kept); }
  void Load(Conflict, Loaded onFinished) override { onFinished(kept); }
  void Save(std::shared_ptr<SaveFile>, Finished) override {}
  void Save(std::shared_ptr<SaveFile>, Conflict, Finished) override {}
  void Delete(Finished) override {}

  std::shared_ptr<SaveFile> kept = std::make_shared<SaveFile>();
};

struct OlderHeader : SaveHeader {
  int CompareTo(const SaveFileHeader&) const override { return -1; }
};
}  // namespace

TEST(Save, TheCloudWinsOnlyOverAnOlderHeader) {
  Saves saves = OpenWith(Fixture());
  OneSaveCloud cloud;
  CloudSaveSync<SaveFile, SaveHeader> sync(saves, cloud);
  bool finished = false;
  sync.Sync([&](bool success) { finished = success; });
  EXPECT_TRUE(finished);
  // The headers decide, and the local one is not older here, so the loaded save stays although the
  // cloud has one.
  EXPECT_NE(saves.LoadedSave(), cloud.kept);

  const auto older = std::make_shared<SaveFile>();
  // This header calls itself older than whatever it is compared with, which forces the other
  // outcome without any dates.
  older->header = std::make_shared<OlderHeader>();
  saves.SetLoadedSave(older);
  sync.Sync(nullptr);
  // The cloud's own object becomes the loaded save, so comparing pointers is enough. The sync also
  // has to do without a callback here.
  EXPECT_EQ(saves.LoadedSave(), cloud.kept);
}
