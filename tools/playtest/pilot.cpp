/*
 * Drives the game as a player would, by feeding it input and stepping the engine frame by frame.
 * Waiting, tapping and dragging all advance the game through Step, which turns a quit or a counted
 * fault into a PlayFailure. Named targets are looked up until they hold still and are then used as
 * points on the screen. A registry of auto players lets other code add whole routines under a
 * name.
 */
#include "playtest/pilot.h"

#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "playtest/sight.h"

namespace {
constexpr int kFramesHeld = 3;
constexpr int kFramesDragging = 14;
// A target that is still sliding into place is given this long to settle.
constexpr float kSettleSeconds = 1;
// The farthest a target may move between two frames and still count as settled.
constexpr float kSettledMovement = 1.5f;

Engine::Settings SettingsFor(const Pilot::Options& options, const std::filesystem::path& temporary) {
  return {.dataFolder = options.data.empty() ? temporary : options.data,
          .extraContent = options.extraContent,
          .seed = options.seed,
          .scriptedClock = options.clock.value_or(Clock::UtcNow()),
          .audio = options.window ? AudioDevice::Kind::Speakers : options.audio,
          .display = {"Quorvale", "icons/app", options.size, options.window}};
}

// Reads a target such as "120,300" as pixels and converts it to the screen's own units. Anything
// else gives nullopt, and Locate then takes it for a name.
std::optional<Vec2> PixelTarget(std::string_view target) {
  const std::vector<std::string> numbers = Text::Split(target, ',');
  if (numbers.size() != 2) return std::nullopt;
  const std::optional<double> x = Text::ParseReal(numbers[0]);
  const std::optional<double> y = Text::ParseReal(numbers[1]);
  if (!x || !y) return std::nullopt;
  return Screen::ToPixels().Inverse() * Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// A static inside the function, because auto players register from global objects in other files,
// whose order of construction the language leaves open. A plain global might not exist yet when
// the first one registers.
std::map<std::string, std::function<void(Pilot&)>>& AutoPlayers() {
  static std::map<std::string, std::function<void(Pilot&)>> players;
  return players;
}
}  // namespace

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / ("quorvale-" + NewGuid())) {
  std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed deletion from throwing out of the destructor.
  std::filesystem::remove_all(path, ignored);
}

// The settings use temporary.path, so that member has to be declared ahead of engine. It then also
// outlives the engine, as members are destroyed in reverse order.
Pilot::Pilot(const Options& options)
    : engine(SettingsFor(options, temporary.path)), inWindow(options.window), monkeySeed(options.seed) {
  if (!inWindow) Device::SetLinkOpener([](const std::string& address) { Log::Info("[Playtest] Link: {}", address); });
}

void Pilot::Launch() {
  // A script that has opened a scene of its own keeps it.
  if (!launched) OpenScene("Startup");
}

void Pilot::OpenScene(const std::string& name) {
  launched = true;
  Scenes::Load(name);
  Step();
}

void Pilot::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    if (inWindow) engine.GetDisplay().PollEvents();
    if (Application::IsQuitting()) throw PlayFailure("the game has quit");
    engine.Step(kFrame);
    if (inWindow) {
      engine.Draw();
      // Only a window is held to real time; without one, frames run as fast as they can.
      std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrame));
    }
    if (Faults::Count() > 0) throw PlayFailure("the frame loop caught an exception in " + Faults::Last());
    onFrame();
  }
}

void Pilot::Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool Pilot::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first step and again after the last, so a limit of 0
  // seconds still gets one look without moving the game.
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

Vec2 Pilot::Await(std::string_view description, const std::function<std::optional<Vec2>()>& find) {
  std::optional<Vec2> point;
  float seenFor = 0;
  const bool found = WaitUntil([&] {
    // Compares the target's place in two successive frames, so a single sighting is not enough.
    // One that keeps moving is accepted after kSettleSeconds in view, and losing sight of it
    // starts that count again.
    const std::optional<Vec2> before = std::exchange(point, find());
    seenFor = point ? seenFor + kFrame : 0;
    return point && before && (Distance(*point, *before) < kSettledMovement || seenFor > kSettleSeconds);
  });
  if (!found) throw PlayFailure(fmt::format("{} is absent, hidden or covered", description));
  return *point;
}

Vec2 Pilot::Locate(std::string_view target, bool mustBeReachable) {
  if (const std::optional<Vec2> point = PixelTarget(target)) return *point;
  return Await(target, [&]() -> std::optional<Vec2> {
    const std::vector<Ref<SceneObject>> candidates = Sight::Find(target);
    for (const Ref<SceneObject>& candidate : candidates) {
      if (const std::optional<Vec2> point = Sight::PressPoint(candidate)) return point;
    }
    // The end of a drag may be covered, so it falls back on the centre of the first candidate. A
    // press may not.
    if (mustBeReachable || candidates.empty()) return std::nullopt;
    return Camera::ScreenRect(*candidates.front()).Center();
  });
}

void Pilot::Tap(Ref<SceneObject> object) {
  TapAt(Await(object->Path(), [&] { return Sight::PressPoint(object); }));
}

void Pilot::Drag(std::string_view from, std::string_view to) {
  const Vec2 start = Locate(from, true);
  DragBetween(start, Locate(to, false));
}

void Pilot::TapAt(Vec2 point) {
  Input::FeedButton(point, true);
  Step(kFramesHeld);
  Input::FeedButton(point, false);
  Step();
  // Step throws once the game is quitting, so a tap that quits the game returns normally instead.
  if (!Application::IsQuitting()) Step();
}

void Pilot::DragBetween(Vec2 from, Vec2 to) {
  Input::FeedButton(from, true);
  Step(kFramesHeld);
  for (int frame = 1; frame <= kFramesDragging; ++frame) {
    // The last round gives 14 / 14 = 1, which puts the pointer exactly on the end point before it
    // is held and released there.
    Input::FeedMove(Lerp(from, to, Eased(Ease::InOutSine, static_cast<float>(frame) / kFramesDragging)));
    Step();
  }
  Step(kFramesHeld);
  Input::FeedButton(to, false);
  Step(2);
}

void Pilot::Back() {
  Input::FeedBack();
  Step(2);
}

void Pilot::Type(const std::string& text) {
  Input::FeedText(text);
  Step(2);
}

void Pilot::SetFocus(bool focused) {
  engine.SetFocus(focused);
  Step(kFramesHeld);
}

// It leaves two buttons alone, known by their names: the one that confirms quitting, and the way to
// the cheats, which players do not have.
void Pilot::Monkey(float seconds) {
  // Each call moves the seed on, so calls differ but a run can be repeated: from seed 2 the first
  // uses 3 * 7919 = 23757, the next 4 * 7919 = 31676.
  RandomStream dice(++monkeySeed * 7919);
  const auto anywhere = [&] { return Screen::Size() * Vec2{dice.Range(0.f, 1.f), dice.Range(0.f, 1.f)}; };
  const auto somethingToPress = [&] {
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<Collider>& collider : FindAllInScene<Collider>()) targets.push_back(collider->object);
    // Colliders are aimed at whether or not they can be reached. One time in three, or when there
    // are none, the choice is among reachable controls.
    if (targets.empty() || dice.Range(0, 3) == 0) targets = Sight::ReachableControls();
    return targets.empty() ? anywhere() : Camera::ScreenRect(*targets[dice.Range(0, Count(targets))]).Center();
  };

  for (const float end = Time::RealNow() + seconds; Time::RealNow() < end; Step(dice.Range(0, 20))) {
    // Of 100 possible rolls, 72 tap, 20 drag, 6 go back and 2 take the focus away and return it.
    const int roll = dice.Range(0, 100);
    const Vec2 point = roll % 3 == 0 ? anywhere() : somethingToPress();
    const Ref<SceneObject> pressed = Pointer::PressTarget(Pointer::Raycast(point));
    // The loop's own Step still runs after continue, so a skipped target does not hold up the
    // clock.
    if (pressed && (pressed->name == "ConfirmQuit" || Text::Contains(pressed->Path(), "/Developer/"))) continue;
    if (roll < 72) {
      TapAt(point);
    } else if (roll < 92) {
      DragBetween(point, somethingToPress());
    } else if (roll < 98) {
      Back();
    } else {
      SetFocus(false);
      SetFocus(true);
    }
  }
}

void Pilot::Expect(std::string_view text, float seconds) {
  if (!WaitUntil([&] { return Sight::Shows(text); }, seconds))
    throw PlayFailure(fmt::format("no label shows \"{}\"", text));
}

void Pilot::Shot(const std::string& file) {
  if (!engine.Screenshot().SavePng(file.c_str())) throw PlayFailure("cannot write " + file);
}

double Pilot::ResidentMegabytes() {
  const std::vector<std::string> pages = Text::Split(Files::Read("/proc/self/statm").value_or("0 0"), ' ');
  // The second field of statm counts resident pages: 25600 pages of 4096 bytes make 100 MB. If the
  // file cannot be read, the "0 0" above leads to 0.
  return Text::ParseReal(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

std::string Pilot::Stats() {
  // Measured before the Draw call among the arguments below, so what that drawing allocates is not
  // included.
  const double resident = ResidentMegabytes();
  return fmt::format(
      "scene: {}\ngame_seconds: {:.2f}\nframes: {}\nlive_objects: {}\nresident_mb: {:.0f}\ndraw_calls: {}\n",
      Scenes::ActiveName(), Time::Now(), Time::Frame(), World::Get().LiveObjectCount(), resident, engine.Draw());
}

// Registering a name again replaces the earlier player.
AutoPlayer::AutoPlayer(std::string name, std::function<void(Pilot&)> play) { AutoPlayers()[name] = std::move(play); }

void AutoPlayer::Play(const std::string& name, Pilot& pilot) {
  const auto player = AutoPlayers().find(name);
  if (player == AutoPlayers().end()) throw PlayFailure("there is no auto player '" + name + "'");
  player->second(pilot);
}
