/*
 * Queues scene loads and carries them out when RunSceneLoads is called. A request only joins the
 * pending list and gets the next ticket number; later each scene is built, entered into the World
 * and its ticket counted as done. Requests are served in order, so comparing a ticket with the
 * count of finished ones tells whether it is done.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/builder.h"
#include "engine/assets/content.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"

Callback<const std::string&> Scenes::onLoaded;
Callback<const std::string&> Scenes::onUnloaded;

namespace {
struct PendingLoad {
  std::string name;
  bool additive;
};

std::vector<PendingLoad> pending;
std::vector<std::string> loadedNames;
std::string activeName;
int ticketsIssued = 0;
int ticketsDone = 0;
[[maybe_unused]] const bool kKept = ProcessState::Keep(pending, loadedNames, activeName, ticketsIssued, ticketsDone,
                                                       Scenes::onLoaded, Scenes::onUnloaded);

SceneLoad Ask(std::string name, bool additive) {
  pending.push_back({std::move(name), additive});
  return SceneLoad(++ticketsIssued);
}

void Announce(const Callback<const std::string&>& notice, const std::string& name) {
  try {
    notice(name);
  } catch (const std::exception& fault) {
    Faults::Report("a listener for the scene " + name, fault);
  }
}

void Perform(const PendingLoad& load) {
  // Built first, so that a broken scene leaves the old one standing.
  SceneObject& holder = detail::Build(Content::SceneBlueprint(load.name));
  World& world = World::Get();
  if (!load.additive) {
    world.Unload(false);
    for (const std::string& name : std::exchange(loadedNames, {})) Announce(Scenes::onUnloaded, name);
    // What the listeners let go of at once is freed with the old scene, not a scene later.
    world.FreeDead();
    activeName = load.name;
  }
  loadedNames.push_back(load.name);
  // The list is copied because Enter takes each tree out of the holder's own children while it
  // loops.
  world.Enter(World::Trees(holder.ChildView()), nullptr);
  world.DestroyTrees({&holder});
  Announce(Scenes::onLoaded, load.name);
}
}  // namespace

// A default SceneLoad has ticket 0 and is done at once; with two loads finished, ticket 3 still
// waits.
bool SceneLoad::IsDone() const { return ticket <= ticketsDone; }

Wait SceneLoad::operator co_await() const {
  return Until([*this] { return IsDone(); });
}

SceneLoad Scenes::Load(std::string name) { return Ask(std::move(name), false); }
SceneLoad Scenes::LoadAdditive(std::string name) { return Ask(std::move(name), true); }
const std::string& Scenes::ActiveName() { return activeName; }

void detail::RunSceneLoads() {
  if (pending.empty()) return;
  // The queue is emptied first, so a load that a listener asks for waits for the next call.
  for (const PendingLoad& load : std::exchange(pending, {})) {
    try {
      Perform(load);
    } catch (const std::exception& fault) {
      Faults::Report("loading the scene " + load.name, fault);
    }
    // A failed load counts too, or a routine awaiting it would wait forever.
    ++ticketsDone;
  }
}
