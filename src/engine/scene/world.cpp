/*
 * Owns the scene objects and takes their components through creation, enabling, start, per-frame
 * calls and destruction. Enter and Refresh recompute the active flags and deliver the callbacks
 * that follow; newly enabled components queue for RunStarts and for the update lists, which Run
 * merges in call order. Destruction has two steps: objects and components are first marked
 * destroyed, and their memory goes only in FreeDead or FreeEverything. The raw pointers in the
 * lists rely on that delay.
 */
#include "engine/scene/world.h"

#include "engine/base/containers.h"
#include "engine/scene/time.h"

namespace {
void CollectTree(SceneObject& object, World::Trees& all) {
  // Parents come before their children.
  all.push_back(&object);
  for (SceneObject* child : object.ChildView()) CollectTree(*child, all);
}
}  // namespace

World& World::Get() {
  static World world;
  return world;
}

int World::LiveObjectCount() const {
  Trees all;
  for (SceneObject* root : roots) CollectTree(*root, all);
  return Count(all);
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  // Each object has its own allocation, so the reference outlives growth of the list. Without a
  // parent the object is not yet among the roots.
  SceneObject& object = *objects.emplace_back(new SceneObject);
  object.name = std::move(name);
  object.parent = parent;
  if (parent) parent->children.push_back(&object);
  return object;
}

void World::Enter(const Trees& trees, SceneObject* parent) {
  for (SceneObject* tree : trees) {
    if (tree->parent) RemoveFirst(tree->parent->children, tree);
    tree->parent = parent;
    tree->inScene = !parent;
    tree->Siblings().push_back(tree);
  }
  Refresh(trees);
}

void World::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed) {
  // An object without a parent counts as active only once Enter has put it in the scene.
  const bool outerActive = object.parent ? object.parent->activeInTree : object.inScene;
  const bool active = outerActive && object.activeSelf && !object.dying;
  // Children depend on this flag alone, so if it stays the same the whole subtree can be skipped.
  if (active == object.activeInTree) return;
  object.activeInTree = active;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (SceneObject* child : object.children) UpdateActiveFlags(*child, changed);
}

// All flags change before the first callback, and all components are created before the first is
// enabled, so each finds its neighbours in their final state.
void World::Refresh(const Trees& trees) {
  std::vector<Component*> changed;
  for (SceneObject* tree : trees) UpdateActiveFlags(*tree, changed);
  const auto executionOrder = [](const Component* component) { return component->callOrder.first; };
  // The sort is stable: with equal execution order, a parent's components stay ahead of its
  // children's.
  if (!std::ranges::is_sorted(changed, {}, executionOrder)) std::ranges::stable_sort(changed, {}, executionOrder);
  for (Component* component : changed) Create(*component);
  for (Component* component : changed) Refresh(*component);
}

void World::Create(Component& component) {
  if (component.createdFlag || !component.object->activeInTree || !component.IsAlive()) return;
  // Set before the callback, so that a nested refresh cannot create the component twice.
  component.createdFlag = true;
  Guard(component, &Component::OnCreate);
}

void World::Refresh(Component& component) {
  Create(component);
  const bool live = component.enabledFlag && component.object->activeInTree && component.IsAlive();
  // Only a change brings a callback, so refreshing again does no harm.
  if (live == component.liveFlag) return;
  // A duplicate that removes itself on creation never comes to life.
  if (live && (component.doomedFlag || component.object->doomed)) return;

  component.liveFlag = live;
  if (!live) return Guard(component, &Component::OnDisable);

  // One that is disabled and enabled again before its start is queued twice; RunStarts skips the
  // second entry by its startedFlag.
  if (!component.startedFlag) starting.push_back(&component);
  for (UpdateList* list : {&fixed, &update, &late}) {
    // Joins only lists that it wants and is not yet in. A component that was off for a moment may
    // still hold its old place, and a second entry would call it twice a frame.
    if (!(component.wantedPhases & ~component.listedPhases & list->phase)) continue;
    component.listedPhases |= list->phase;
    list->joining.push_back(&component);
  }
  Guard(component, &Component::OnEnable);
}

void World::RunStarts() {
  // An OnStart may enable further components; they form the next batch and start within this same
  // call.
  while (!starting.empty()) {
    std::vector<Component*> batch = std::exchange(starting, {});
    std::ranges::sort(batch, RunsEarlier);
    for (Component* component : batch) {
      if (!component->liveFlag || component->startedFlag) continue;
      component->startedFlag = true;
      Guard(*component, &Component::OnStart);
    }
  }
}

void World::Run(UpdateList& list, void (Component::*callback)()) {
  // Whatever was enabled since the last phase gets its OnStart before its first per-frame call.
  RunStarts();
  std::vector<Component*>& members = list.members;
  if (!list.joining.empty()) {
    std::ranges::sort(list.joining, RunsEarlier);
    const auto firstNew = members.insert(members.end(), list.joining.begin(), list.joining.end());
    // Both parts are already sorted, so merging is enough.
    std::inplace_merge(members.begin(), firstNew, members.end(), RunsEarlier);
    list.joining.clear();
  }

  // Closes gaps while calling: with A, B, C and B disabled, C moves to slot 1 and the list shrinks
  // to two. Newcomers go to joining, so the count holds during the callbacks.
  size_t kept = 0;
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    // A crowd's components lie all over the heap: ask for one a few turns ahead of its call.
    if (i + 8 < count) __builtin_prefetch(members[i + 8]);
    Component* component = members[i];
    if (!component->liveFlag) {
      // Without this, Refresh would take it for listed and never add it again.
      component->listedPhases &= ~list.phase;
      continue;
    }
    members[kept++] = component;
    // A component can be re-enabled during this pass before it ever started; it waits for its
    // OnStart.
    if (component->startedFlag) Guard(*component, callback);
  }
  members.resize(kept);
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
  std::vector<Component*> components = detail::ComponentsInScene(true);
  std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
  for (Component* component : components) {
    // Checked at its turn, since an earlier listener may have destroyed it.
    if (component->createdFlag && component->IsAlive()) Guard(*component, notice);
  }
}

void World::Doom(SceneObject& object, float afterSeconds) {
  object.doomed |= afterSeconds <= 0;
  // The delay runs on game time: 2 seconds asked for at 10 falls due at the first DestroyDoomed
  // with the clock at 12 or more.
  doomedObjects.emplace_back(&object, detail::frameClock.now + afterSeconds);
}

void World::Doom(Component& component) {
  component.doomedFlag = true;
  doomedComponents.push_back(&component);
}

void World::DestroyDoomed() {
  // Callbacks may doom more, so the lists are taken and gone through until nothing is destroyed.
  // Objects put back for later do not set the flag, or the loop would not end.
  for (bool more = true; more;) {
    more = false;
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Remove(*component);
      more = true;
    }
    for (const auto& [object, time] : std::exchange(doomedObjects, {})) {
      if (!object) continue;
      if (time > detail::frameClock.now) {
        doomedObjects.emplace_back(object, time);
        continue;
      }
      DestroyTrees({object.Get()});
      more = true;
    }
  }
}

void World::Remove(Component& component) {
  component.SetEnabled(false);
  if (component.createdFlag) Guard(component, &Component::OnDestroy);
  component.MarkDestroyed();

  SceneObject& object = *component.object;
  if (component.componentRole == Role::Canvas) object.canvas = nullptr;
  const auto owner = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
  // The component may be in the middle of its own callback or still be listed, so it is kept until
  // FreeDead.
  removedComponents.push_back(std::move(*owner));
  object.components.erase(owner);
}

void World::DestroyTrees(const Trees& candidates) {
  Trees trees;
  for (SceneObject* tree : candidates) {
    // A tree already being destroyed by an outer call is passed over.
    if (!std::exchange(tree->dying, true)) trees.push_back(tree);
  }
  // The dying flag makes the trees inactive, so OnDisable arrives before any OnDestroy.
  Refresh(trees);

  // A child that was moved away as it was disabled is spared; one added meanwhile is not.
  Trees all;
  for (bool more = true; more;) {
    more = false;
    // Collected afresh each round to catch children added by OnDestroy. Clearing createdFlag gives
    // each component one OnDestroy, and a round without any ends the loop.
    all.clear();
    for (SceneObject* tree : trees) CollectTree(*tree, all);
    for (SceneObject* object : all) object->dying = true;
    for (SceneObject* object : all) {
      for (Component* component : object->AllComponents()) {
        if (!std::exchange(component->createdFlag, false)) continue;
        Guard(*component, &Component::OnDestroy);
        more = true;
      }
    }
  }
  // Marked only after the last OnDestroy, so that until then the components can still reach one
  // another.
  for (SceneObject* object : all) {
    object->MarkDestroyed();
    for (const auto& component : object->components) component->MarkDestroyed();
  }
  for (SceneObject* tree : trees) RemoveFirst(tree->Siblings(), tree);
}

void World::Unload(bool includePersistent) {
  // What the dying create on their way out goes with them.
  while (true) {
    // A copy, because DestroyTrees takes the trees out of their sibling lists.
    Trees leaving = roots;
    std::erase_if(leaving, [&](const SceneObject* root) { return root->persistent && !includePersistent; });
    if (leaving.empty()) break;
    DestroyTrees(leaving);
  }
  FreeDead();
}

void World::FreeDead() {
  const auto isDead = [](const auto& thing) { return !thing->IsAlive(); };
  // The lists are purged before anything is freed, since the test reads through their pointers.
  std::erase_if(starting, isDead);
  for (UpdateList* list : {&fixed, &update, &late}) {
    std::erase_if(list->members, isDead);
    std::erase_if(list->joining, isDead);
  }
  removedComponents.clear();
  std::erase_if(objects, isDead);
}

void World::FreeEverything() {
  Unload(true);
  // Also frees objects that never entered the scene, which Unload does not reach; they get no
  // callbacks.
  objects.clear();
}
