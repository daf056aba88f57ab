/*
 * Makes the disk fail under a running game, either by capping file size or by taking write
 * permission from the save folder, and checks that files survive and that the missed writes happen
 * later. Each test sets the trouble, drives the game through scripted steps, lifts the trouble and
 * then looks at the folder and the log. Losing focus is the step that makes the game write again.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/prefs/user_prefs.h"
#include "core/save/save_system.h"
#include "support/testing.h"

namespace fs = std::filesystem;

namespace {
// Every file stops growing after a few bytes.
void FillDisk(const fs::path&, bool full) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves, because a process may raise it again up to the hard one. The limit
  // holds for the whole process, which is why the folder is not needed.
  limit.rlim_cur = full ? 16 : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void LockFolder(const fs::path& folder, bool locked) {
  // Root writes anywhere until it gives up the right to.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of this interface splits the capability bits over two records, and the kernel fills
  // both. The one cleared below lies in the first.
  __user_cap_data_struct rights[2]{};
  syscall(SYS_capget, &header, rights);
  rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, rights);
  // Without write permission on the folder no entry can be created, renamed or removed, though the
  // files in it can still be read.
  fs::permissions(folder, fs::perms::owner_write, locked ? fs::perm_options::remove : fs::perm_options::add);
}

std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const fs::path& file : fs::directory_iterator(folder)) files[file] = Files::Read(file).value();
  return files;
}

struct Trouble {
  const char* name;
  void (*set)(const fs::path& folder, bool on);
};

class DiskTrouble : public testing::TestWithParam<Trouble> {};
INSTANTIATE_TEST_SUITE_P(Kinds, DiskTrouble,
                         testing::Values(Trouble{"Full", FillDisk}, Trouble{"ReadOnly", LockFolder}),
                         [](const auto& info) { return info.param.name; });
}  // namespace

TEST_P(DiskTrouble, IsLoggedHarmsNoFileAndIsMadeUpForOnceItPasses) {
  const SaveFolder folder("veteran");
  // Taken before the game starts, and keyed by path, so the later comparison also catches a file
  // that was added or left behind.
  const auto before = Contents(folder.path);
  const LogCapture log;
  TestGame game({.data = folder.path});
  GetParam().set(folder.path, true);
  game.Run("tap RanksTab\ntap BattleTab");
  // Both marks are set while writing fails. Finding them in the files at the end proves that the
  // changes were kept in memory and written later.
  UserPrefs::SetInt("mark", 1);
  Prefs::SetInt("mark", 1);
  game.Run("focus off\nfocus on\ntap DragonsTab\ntap BattleTab");
  GetParam().set(folder.path, false);
  // Compared before the game loses focus again, since that write is meant to change the files.
  EXPECT_EQ(Contents(folder.path), before);

  game.Run("focus off");
  for (const std::string& file : {DEFAULT_SAVE, std::string("preferences.json")}) {
    EXPECT_TRUE(log.Has("Could not write " + (folder.path / file).string())) << file;
    EXPECT_TRUE(Text::Contains(*Files::Read(folder.path / file), "\"mark\"")) << file;
  }
}

TEST_P(DiskTrouble, ANewPlayerCanStillConsentPlayAndQuit) {
  const SaveFolder folder;
  const LogCapture log;
  GetParam().set(folder.path, true);
  {
    // The inner scope ends the game while the trouble still lasts, so quitting is tested under it
    // too.
    TestGame game({.data = folder.path});
    game.Run("tap Accept");
    EXPECT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Campaign"; }));
    game.Monkey(5);
  }
  GetParam().set(folder.path, false);
  EXPECT_TRUE(log.Has("Could not write " + (folder.path / DEFAULT_SAVE).string()));
  EXPECT_TRUE(fs::is_empty(folder.path));
}

TEST(DiskTrouble, ADamagedSaveIsSetAsideOnceTheFolderOpensAndNeverWrittenOver) {
  const SaveFolder folder("veteran");
  const fs::path file = folder.path / DEFAULT_SAVE;
  // The first 400 bytes of a real save, which no longer make a whole one.
  const std::string damaged = Files::Read(file)->substr(0, 400);
  Files::WriteAtomically(file, damaged);
  LockFolder(folder.path, true);
  const LogCapture log;
  TestGame game({.data = folder.path});
  game.Run("wait 1\nfocus off\nfocus on");
  EXPECT_TRUE(log.Has("Could not set " + file.string() + " aside"));
  // As the file could not be moved away, it must stay untouched, even though the game has lost
  // focus and would have saved.
  EXPECT_EQ(Files::Read(file), damaged);

  LockFolder(folder.path, false);
  // This one loss of focus does both steps: the damaged file moves aside, then a new save takes
  // its name.
  game.Run("focus off");
  EXPECT_EQ(Files::Read(folder.path / "default.sav.damaged"), damaged);
  EXPECT_TRUE(Text::Contains(Files::Read(file).value(), "\"cards\":[{"));
}
