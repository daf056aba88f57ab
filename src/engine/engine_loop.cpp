#include "engine/engine_loop.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

using detail::frameClock;

namespace {
// A longer hitch slows the game down rather than making it leap.
constexpr float kLongestFrame = 0.1f;
// The cap for displays that do not make a frame wait.
constexpr int kHighestFrameRate = 144;

Engine* running = nullptr;
volatile std::sig_atomic_t quitting = false;
bool hasFocus = true;
bool keepAwake = false;
int targetFrameRate = 0;
[[maybe_unused]] const bool kKept = ProcessState::Keep(hasFocus, keepAwake, targetFrameRate);

// Decoding a background takes tens of megabytes for a moment. Handing them back to the system and
// faulting them in again for the next one costs more than the decoding does.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void SavePreferences() {
  Clock::Remember();
  Prefs::Save();
}
}  // namespace

void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }
bool Application::HasFocus() { return hasFocus; }
bool Application::IsDebugBuild() { return QUORVALE_DEBUG_BUILD; }
void Application::SetKeepScreenAwake(bool awake) { keepAwake = awake; }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return targetFrameRate; }

Engine::Engine(Settings given) : settings(std::move(given)) {
  running = this;
  quitting = false;
  hasFocus = true;
  frameClock = {};
  KeepFreedMemory();
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
  // A closed connection or a limit on file size fails the one write, and must not end the game.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);

  std::vector<std::filesystem::path> folders{QUORVALE_CONTENT_SOURCE, QUORVALE_CONTENT_BUILT};
  folders.insert(folders.end(), settings.extraContent.begin(), settings.extraContent.end());
  for (std::filesystem::path& folder : folders) folder = Files::ProgramFolder() / folder;
  Content::SetFolders(std::move(folders));
  if (settings.display.visible) {
    GetDisplay();
  } else {
    Screen::SetWindowSize(settings.display.size);
  }

  if (!settings.dataFolder.empty()) Files::SetDataFolder(settings.dataFolder);
  Prefs::Load();
  if (settings.scriptedClock) Clock::Script(*settings.scriptedClock);
  Clock::Restore();
  Device::Detect();
  Device::Facts().screenWidth = ToInt(Screen::WindowSize().x);
  Device::Facts().screenHeight = ToInt(Screen::WindowSize().y);
  Random::Seed(settings.seed ? *settings.seed : std::random_device()());
  detail::LoadAssets();
  AudioDevice::Open(settings.audio);
}

Engine::~Engine() {
  quitting = true;
  World::Get().Broadcast(&Component::OnQuit);
  World::Get().Unload(true);
  detail::Scheduler::Clear();
  Tweens::Clear();
  Http::Shutdown();
  detail::UnloadAssets();
  World::Get().FreeEverything();
  SavePreferences();
  AudioDevice::Close();
  running = nullptr;
}

Engine& Engine::Get() { return *running; }

void Engine::Step(float delta) {
  ++frameClock.frame;
  frameClock.realDelta = delta;
  frameClock.delta = delta * frameClock.scale;
  frameClock.realNow += frameClock.realDelta;
  frameClock.now += frameClock.delta;
  Clock::Advance(TimeSpan::FromSeconds(delta));

  World& world = World::Get();
  Input::BeginFrame();
  detail::RunSceneLoads();
  world.RunStarts();
  RunFixedSteps();
  Pointer::Dispatch();
  Http::Poll();
  world.RunUpdate();
  detail::Scheduler::RunFrame();
  Tweens::Update();
  // Before the layouts, so that they leave no gap for what is about to go.
  world.DestroyDoomed();
  world.RunLateUpdate();
  detail::Scheduler::RunEndOfFrame();
  world.DestroyDoomed();
  AudioDevice::Update();
}

void Engine::RunFixedSteps() {
  const float frameDelta = std::exchange(frameClock.delta, Time::kFixedStep);
  for (; fixedTime + Time::kFixedStep <= frameClock.now; fixedTime += Time::kFixedStep) World::Get().RunFixedUpdate();
  frameClock.delta = frameDelta;
}

Display& Engine::GetDisplay() {
  if (!display) display = std::make_unique<Display>(settings.display);
  return *display;
}

int Engine::Draw() {
  const int drawCalls = GetDisplay().Draw();
  display->Present();
  return drawCalls;
}

Bitmap Engine::Screenshot() {
  GetDisplay().Draw();
  return display->ReadPixels();
}

void Engine::Run() {
  using SteadyClock = std::chrono::steady_clock;
  SteadyClock::time_point last = SteadyClock::now();
  while (!quitting) {
    const SteadyClock::time_point start = SteadyClock::now();
    GetDisplay().PollEvents();
    Step(std::min(std::chrono::duration<float>(start - std::exchange(last, start)).count(), kLongestFrame));
    if (!paused) Draw();
    display->SetKeepAwake(keepAwake);
    const int rate = targetFrameRate > 0 ? targetFrameRate : kHighestFrameRate;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / rate));
  }
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(hasFocus, focused) == focused) return;
  World::Get().Broadcast([focused](Component& component) { component.OnFocus(focused); });
  if (!focused) SavePreferences();
}

void Engine::SetPaused(bool nowPaused) {
  if (std::exchange(paused, nowPaused) == nowPaused) return;
  World::Get().Broadcast([nowPaused](Component& component) { component.OnPause(nowPaused); });
  if (nowPaused) SavePreferences();
}
