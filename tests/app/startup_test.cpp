/*
 * Starts the game on save folders and checks start-up, saving, scene changes and the menu through
 * taps, events and what is visible. A test that needs a restart puts its starts into InSeparateRun
 * over one SaveFolder, so that the second start finds what the first one left on disk. ReadSave
 * and WriteSave let a test inspect or spoil that file between runs. The menu tests call StartUp
 * before they look for menu objects, since these come with the loaded scenes.
 */
#include "app/example/byte_extensions.h"
#include "app/game_manager.h"
#include "battle/matchmaking/matchmaking_base.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_events.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/ui/toast_message.h"
#include "support/testing.h"
#include "tutorial/tutorial_system.h"

using Zv::TowerDefence::GameManager;

namespace {
Ref<GameManager> Root() { return FindInScene<GameManager>(); }

// A fatal assertion leaves only this function, so after a failed wait the calling test still runs
// on.
void StartUp(Pilot& game) {
  game.Launch();
  ASSERT_TRUE(game.WaitUntil([] { return FindInScene<AppRoot>()->FinishedLoadingScenes(); }));
}

bool IsCovered() { return Sight::IsVisible(FindObject("LoadingScreen")); }

Value ReadSave(const SaveFolder& folder) {
  // The JSON is the file's second line, after the header. A missing file or line throws here and
  // fails the test.
  return Json::Parse(Text::Split(Files::Read(folder.path / DEFAULT_SAVE).value(), '\n').at(1));
}

// Keeps the folder's header.
void WriteSave(const SaveFolder& folder, const Value& save) {
  const std::string header = Text::Split(Files::Read(folder.path / DEFAULT_SAVE).value(), '\n').at(0);
  Files::WriteAtomically(folder.path / DEFAULT_SAVE, header + '\n' + Json::Write(save) + '\n');
}

// An empty list or map counts as a leaf too. The pointers lead into the tree itself, so they hold
// only as long as the lists around them are not resized or replaced.
void CollectLeaves(Value& value, std::vector<Value*>& leaves) {
  if (value.items.empty()) leaves.push_back(&value);
  for (Value& item : value.items) CollectLeaves(item, leaves);
}
}  // namespace

TEST(Startup, AsksForConsentAtTheFirstStartOnly) {
  const SaveFolder folder;
  for (const bool first : {true, false}) {
    InSeparateRun([&] {
      TestGame game({.data = folder.path});
      const LogCapture log;
      int firstLaunches = 0;
      std::optional<bool> firstSplash;
      EventManager::AddListener<FIRST_LAUNCH>([&] { ++firstLaunches; });
      EventManager::AddListener<SPLASH_SCREEN>([&](const SPLASH_SCREEN& splash) { firstSplash = splash.fisrtTime; });
      game.Launch();
      if (first) {
        game.Wait(3);
        EXPECT_FALSE(IsCovered());
        const Ref<Button> accept = FindObject("Accept")->GetComponent<Button>();
        game.Tap("Accept");
        // A second click on the same button must not start a second load; the log count below has
        // to stay at one.
        accept->onClick();
        EXPECT_TRUE(Text::Contains(*Files::Read(folder.path / "preferences.json"), "_Consent"));
      }
      game.Expect("Loading");
      StartUp(game);
      EXPECT_FALSE(IsCovered());
      EXPECT_NE(Scenes::ActiveName(), "Startup");
      EXPECT_EQ(log.Count("[GameManager] Loading files..."), 1);
      EXPECT_EQ(firstLaunches, first);
      // An empty optional equals neither true nor false, so this also fails when the event was not
      // raised.
      EXPECT_EQ(firstSplash, first);
    });
  }
}

TEST(Startup, QuittingBeforeConsentWritesANewSave) {
  const SaveFolder folder;
  InSeparateRun([&] { TestGame({.data = folder.path}).Run("wait 1\nfocus off\nfocus on"); });
  // Reading throws if there is no save, so this line also checks that one exists.
  EXPECT_FALSE(ReadSave(folder)["timerData"]["hasStarted"].AsBool());
}

TEST(Startup, SettingsAndAFullSaveSurviveARestart) {
  const SaveFolder folder("veteran");
  InSeparateRun([&] {
    TestGame game({.data = folder.path});
    game.Run("tap SettingsButton\ntap Music/Switch\nback");
  });
  const Value before = ReadSave(folder);
  InSeparateRun([&] {
    TestGame game({.data = folder.path});
    game.Run("tap SettingsButton");
    EXPECT_FALSE(FindObject("Music/Switch")->GetComponent<Toggle>()->isOn);
    EXPECT_TRUE(FindObject("Sound/Switch")->GetComponent<Toggle>()->isOn);
  });
  const Value after = ReadSave(folder);
  // The loop follows the members of the earlier save, so one that the second run adds would go
  // unnoticed.
  for (const std::string& member : before.keys) {
    if (member == "header" || member == "timerData" || member == "timers") continue;
    EXPECT_EQ(Json::Write(after[member]), Json::Write(before[member])) << member;
  }
}

TEST(Startup, WritesTheSaveOnFocusLossAndPauseOnly) {
  const SaveFolder folder("graduate");
  TestGame game({.data = folder.path});
  StartUp(game);
  // Each call stores a new mark, 1, 2, 3 and so on, so a save left by an earlier action cannot
  // pass for a new one.
  auto isWrittenBy = [&, mark = 0](const Action& action) mutable {
    UserPrefs::SetInt("mark", ++mark);
    action();
    game.Wait(1);
    return ReadSave(folder)["ints"]["mark"].integer == mark;
  };
  EXPECT_FALSE(isWrittenBy([] { EventManager::Raise(BackToMainMenu_Event()); }));
  EXPECT_TRUE(isWrittenBy([&] { game.SetFocus(false); }));
  EXPECT_FALSE(isWrittenBy([&] { game.SetFocus(true); }));
  EXPECT_TRUE(isWrittenBy([&] { game.GetEngine().SetPaused(true); }));
  EXPECT_TRUE(isWrittenBy([&] { game.GetEngine().SetPaused(false); }));
}

TEST(Startup, TimersCountEachAbsenceOnce) {
  const SaveFolder folder("graduate");
  const DateTime quitAt = DateTime::From({2030, 1, 1});
  InSeparateRun([&] {
    TestGame game({.data = folder.path, .clock = quitAt});
    StartUp(game);
    Timers::Register("egg", 60);
  });

  TestGame game({.data = folder.path, .clock = quitAt + TimeSpan::FromSeconds(1000)});
  // The focus goes before the timers stand, so no absence is recorded for its return to add.
  game.Run("focus off");
  StartUp(game);
  game.Run("focus on");
  int expected = 1000;
  EXPECT_NEAR(Timers::GetElapsed("egg"), expected, 3);

  // From about 1000 the jump must lead to about 1090; an absence counted twice would give 1180.
  // Starting from the current reading keeps the earlier tolerance of 3 out of this check.
  expected = Timers::GetElapsed("egg") + 90;
  game.Run("focus off\nclock +90\nfocus on");
  EXPECT_NEAR(Timers::GetElapsed("egg"), expected, 1);

  // Here the ten seconds pass while the game runs, so adding both the frames and the absence would
  // give 20 instead of 10.
  expected = Timers::GetElapsed("egg") + 10;
  game.Run("focus off\nwait 10\nfocus on");
  EXPECT_NEAR(Timers::GetElapsed("egg"), expected, 1);
}

TEST(Startup, AnUnfinishedTutorialResumesAtItsCheckpoint) {
  // With checkpoints at 12, 24 and 29, a step resumes at the highest one that is not above it: 26
  // goes to 24 and 40 to 29. None lies at or below -5, so the first checkpoint, 12, is used.
  for (const auto& [lastStep, resumed] : {std::pair{26, 24}, {24, 24}, {40, 29}, {-5, 12}}) {
    const SaveFolder folder("graduate");
    Value save = ReadSave(folder);
    save.Set("tutorialData", Value::Map({{"lastStep", lastStep}, {"completed", false}}));
    WriteSave(folder, save);
    InSeparateRun([&] {
      TestGame game({.data = folder.path});
      game.Launch();
      const auto menu = TutorialCheckpoint::SceneLocation::Menu;
      Root()->tutorialCheckpoints = {{12, menu}, {24, menu}, {29, menu}};
      // The tutorial may move on as soon as its scene stands.
      std::optional<int> stepAtLoad;
      // `value_or` keeps the first reading, so later unloads cannot overwrite it.
      Scenes::onUnloaded.Add([&] { stepAtLoad = stepAtLoad.value_or(Root()->saveFile().tutorialData->lastStep); });
      StartUp(game);
      EXPECT_EQ(stepAtLoad, resumed);
      EXPECT_EQ(Scenes::ActiveName(), "Main-UI");
      EXPECT_EQ(Root()->runtimeMatchData->matchID.size(), 36u);
    });
  }
}

TEST(Startup, NoValueInASaveStopsIt) {
  // Two billion fits a 32-bit int, while twice that does not, so code that adds such values is put
  // to the test as well.
  const std::vector<Value> numbers = {-1, 0, 77, 2'000'000'000, -2'000'000'000};
  const SaveFolder played("veteran");
  InSeparateRun([&] {
    TestGame game({.data = played.path});
    StartUp(game);
    // Gives every wallet an entry to spoil for each key.
    const ProfileData& player = *Root()->profileData;
    for (Wallet* wallet : {&player.Currencies(), &player.OnlineData(), &player.PlayerStats()}) {
      for (int key = 0; key <= ProfileDataFields::Campaign_Matches; ++key) wallet->Add(key, 0);
    }
  });
  for (int round = 0; round < 8; ++round) {
    const SaveFolder folder("veteran");
    // Each round starts again from the played save, so the damage does not add up.
    Value save = ReadSave(played);
    const Value graduated = save["tutorialData"];
    std::vector<Value*> leaves;
    CollectLeaves(save, leaves);
    // The round is both the seed and the trace below, so a failure names the dice sequence to
    // repeat.
    RandomStream dice(round);
    for (Value* leaf : leaves) {
      // The upper bound is excluded, as the index in the next step needs, so the roll is 0, 1 or 2
      // and about one leaf in three is changed.
      if (dice.Range(0, 3) > 0) continue;
      if (leaf->IsNumber()) *leaf = numbers[dice.Range(0, Count(numbers))];
      if (leaf->kind == Value::Kind::Bool) *leaf = !leaf->AsBool();
      // Texts that parse as a date or a time span keep their value; the other chosen ones get
      // characters that mean something to formatting, markup and paths.
      if (leaf->IsText() && !DateTime::Parse(leaf->text) && !TimeSpan::Parse(leaf->text)) *leaf = "{0}<b>../?";
    }
    // Put back only after the loop: its leaves were collected too, and replacing it earlier could
    // leave their pointers dangling.
    save.Set("tutorialData", graduated);
    WriteSave(folder, save);
    SCOPED_TRACE(round);
    InSeparateRun([&] {
      TestGame game({.data = folder.path});
      const LogCapture log;
      StartUp(game);
      game.Wait(1);
      EXPECT_FALSE(log.Has("Could not load"));
    });
  }
}

TEST(Startup, AnUnreadableSaveGivesANewGame) {
  const SaveFolder folder("veteran");
  // A text stands where the list of cards belongs. The start must set this file aside and go on
  // with a new game.
  WriteSave(folder, Value::Map({{"cards", "many"}}));
  TestGame game({.data = folder.path});
  StartUp(game);
  EXPECT_EQ(Root()->saveFile().cards.size(), 5u);
  EXPECT_TRUE(Files::Exists(folder.path / "default.sav.damaged"));
}

TEST(Startup, ASaveThatLostItsDecksKeepsItsCardsAndWalletsAndPlays) {
  const SaveFolder folder("graduate");
  Value save = ReadSave(folder);
  Value cards = save["cards"];
  // With one card and no decks left, the five decks of five found afterwards must have been filled
  // in by the game.
  cards.items.resize(1);
  save.Set("cards", cards);
  save.Set("deckData", Value::Map({{"decks", Value::List()}}));
  WriteSave(folder, save);
  InSeparateRun([&] {
    TestGame game({.data = folder.path});
    // Losing the focus at the end is what writes the save that is read below.
    game.Run("tap DragonsTab\ntap BattleTab\ntap PlaySlot/Play\nexpect \"WAVE 1\"\nfocus off");
  });

  const Value after = ReadSave(folder);
  EXPECT_EQ(Json::Write(after["profile"]["currencies"]), Json::Write(save["profile"]["currencies"]));
  EXPECT_EQ(Json::Write(after["cards"].items.at(0)), Json::Write(cards.items[0]));
  ASSERT_EQ(after["deckData"]["decks"].items.size(), 5u);
  for (const Value& deck : after["deckData"]["decks"].items) EXPECT_EQ(deck["dragonNames"].items.size(), 5u);
}

TEST(SceneFlow, EventsOpenTheirScenesOnceStartUpIsOver) {
  const SaveFolder folder("graduate");
  TestGame game({.data = folder.path});
  game.Launch();
  // Raised before the scenes have loaded, this must have no effect: the menu and not a match is
  // active afterwards.
  EventManager::Raise(QuickGame_Event());
  StartUp(game);
  EXPECT_EQ(Scenes::ActiveName(), "Main-UI");

  std::string opened;
  bool wasCovered = false;
  const ListenerId watch = Scenes::onLoaded.Add([&](const std::string& name) {
    opened = name;
    wasCovered = IsCovered();
  });
  const auto expectOpens = [&](const GameEvent& event, const std::string& scene, bool covered) {
    // Without this, the reload of `Campaign` would pass on the name left by the step before, even
    // if nothing loaded.
    opened.clear();
    EventManager::Raise(event);
    game.Wait(1);
    EXPECT_EQ(opened, scene);
    EXPECT_EQ(wasCovered, covered) << scene;
    EXPECT_FALSE(IsCovered());
  };
  expectOpens(QuickGame_Event(), "Prototype", true);
  expectOpens(BackToMainMenu_Event(), "Main-UI", true);
  expectOpens(EnterCampaignMode(), "Campaign", true);
  expectOpens(ReloadScene_Event(), "Campaign", false);
  // The listener refers to locals that are destroyed before `game`, so it has to be gone before
  // the test ends.
  Scenes::onLoaded.Remove(watch);
}

TEST(SceneFlow, ACoverCalledBackWhileLeavingStays) {
  TestGame game;
  const Ref<LoadingCanvas> loading = game.Spawn("use: startup/loading_screen")->GetComponent<LoadingCanvas>();
  loading->FadeIn(nullptr);
  loading->SetProgress(0.5f);
  game.Wait(1);
  // A lower value must not move the bar back: 0.05 after 0.5 leaves 0.5, even after the second
  // FadeIn.
  loading->SetProgress(0.05f);
  loading->FadeOut(nullptr);
  // The second FadeIn comes while the cover is still fading out, and the interrupted fade must not
  // hide it later.
  game.Step(3);
  loading->FadeIn(nullptr);
  game.Wait(1);
  EXPECT_TRUE(IsCovered());
  EXPECT_EQ(loading->Percentage(), 0.5f);
}

TEST(MenuFrame, TheProfileBarFollowsThePurse) {
  const SaveFolder folder("graduate");
  TestGame game({.data = folder.path});
  StartUp(game);
  const Ref<Label> coins = FindObject("ProfileBar/Coins/Value")->GetComponent<Label>();
  // From 10000 up, the label shows thousands with one decimal, cut off and not rounded: 10950 is
  // 10.95 thousand and shows 10.9K, and 99999 does not become 100.0K.
  const std::pair<int, const char*> amounts[] = {
      {9999, "9999"}, {10000, "10.0K"}, {10950, "10.9K"}, {99999, "99.9K"}, {1234567, "1234.5K"}};
  for (const auto& [amount, text] : amounts) {
    Root()->profileData->Currencies().Set(CurrenciesDataFields::Coins, amount);
    EXPECT_EQ(coins->text, text);
  }
}

TEST(MenuFrame, BackAsksBeforeQuitting) {
  const SaveFolder folder("graduate");
  TestGame game({.data = folder.path});
  StartUp(game);
  // With the settings open, back closes them and must not ask about leaving as well.
  game.Run("tap SettingsButton\nback\nwait 0.5");
  EXPECT_FALSE(Sight::Shows("Settings") || Sight::Shows("Leave Quorvale?"));
  for (const std::string answer : {"back", "tap Stay"}) {
    game.Run("back\nexpect \"Leave Quorvale?\"\nwait 0.5\n" + answer + "\nwait 0.5");
    EXPECT_FALSE(Sight::Shows("Leave Quorvale?")) << answer;
  }
  game.Run("back\nwait 0.5\ntap ConfirmQuit");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST(MenuFrame, BackDoesNothingDuringTheSearch) {
  const SaveFolder folder("graduate");
  TestGame game({.data = folder.path});
  StartUp(game);
  EventManager::Raise(SearchForOpponent_Event(true));
  game.Run("wait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(Sight::Shows("Leave Quorvale?"));
}

TEST(MenuFrame, AToastHidesItself) {
  TestGame game;
  game.Spawn("use: core/toast");
  for (const char* text : {"Not enough coins!", "Materials missing!"}) {
    ToastMessage::Instance->ShowToast(text);
    // After one second the toast is up and after three it is gone. The second text checks that the
    // same instance can be shown again.
    game.Wait(1);
    EXPECT_TRUE(Sight::Shows(text));
    game.Wait(2);
    EXPECT_FALSE(Sight::Shows(text));
  }
}

TEST(ExampleGame, RunsWithoutTouchingThePlayersSave) {
  const SaveFolder folder("veteran");
  const std::optional<std::string> before = Files::Read(folder.path / DEFAULT_SAVE);
  InSeparateRun([&] {
    TestGame game({.data = folder.path});
    const LogCapture log;
    game.OpenScene("Example");
    game.Expect("Example game");
    // A fatal assertion in the lambda ends only the lambda; the file checks after the run still
    // take place.
    ASSERT_TRUE(game.WaitUntil([] { return FindInScene<TutorialSystem>()->isPlaying; }));
    EventManager::Raise(QuickGame_Event());
    EXPECT_TRUE(game.WaitUntil([&] { return log.Has("[GameManager] Start quick match"); }));
  });
  EXPECT_EQ(Files::Read(folder.path / DEFAULT_SAVE), before);
  EXPECT_TRUE(Files::Exists(folder.path / "example.sav"));
}

TEST(ExampleGame, BytesRememberTheirClass) {
  const AppDerived app;
  static_cast<ProfileDerived&>(*app.profile).B = 7;
  const ByteExtensions::Bytes bytes = ByteExtensions::ToByteArray(*app.profile);
  // The bytes were made through a base reference and still come back as the derived class;
  // otherwise `dynamic_cast` to a reference would throw. Asking for Profile instead is refused
  // with a DataError.
  EXPECT_EQ(dynamic_cast<ProfileDerived&>(*ByteExtensions::ToObject<ProfileBase>(bytes)).B, 7);
  EXPECT_THROW(ByteExtensions::ToObject<Profile>(bytes), DataError);
}
