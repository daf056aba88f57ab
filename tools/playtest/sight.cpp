/*
 * Answers what a player could see and press, from the engine's draw list and its pointer raycast.
 * VisibleItems builds the list anew for each question and drops what is too faint or off screen;
 * text search, visibility and the tree all start from it. A target goes first through Find, which
 * ranks the candidates, and then through PressPoint, which asks whether a press at the centre
 * would arrive. Nothing is kept between calls, so an answer holds only until the next frame
 * changes the scene.
 */
#include "playtest/sight.h"

#include <set>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace {
constexpr float kFaintest = 0.05f;

// Labels and sprites are measured by what they draw, which need not fill the rectangle they are
// placed in. Other graphics count as filling theirs.
Rect LocalBounds(const DrawItem& item) {
  if (auto* label = dynamic_cast<Label*>(item.graphic)) return label->TextBounds();
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.graphic)) return sprite->LocalBounds();
  return item.placement.rect;
}

// The clip is applied after the move to screen space, so an item scrolled wholly out of its clip
// comes out empty and counts as unseen.
Rect OnScreen(const DrawItem& item) { return item.toScreen.Bounds(LocalBounds(item)).Intersection(item.clip); }

// From back to front. A clear image that catches the pointer counts: it is how a button can be unseen.
std::vector<DrawItem> VisibleItems() {
  std::vector<DrawItem> items = BuildDrawList();
  std::erase_if(items, [](const DrawItem& item) {
    // Only the graphic's own alpha is waived for a pointer target; item.alpha still applies. A
    // plain image with color.a 0.08 under an item.alpha of 0.5 comes to 0.04 and is dropped, while
    // a clear pointer target there counts as 0.5 and stays.
    const float own = item.graphic->raycastTarget ? 1 : item.graphic->color.a;
    return item.alpha * own < kFaintest || OnScreen(item).IsEmpty();
  });
  return items;
}

// Line breaks become spaces, so a target written on one line matches a label that wraps. Anything
// but a label gives an empty text.
std::string TextOf(const DrawItem& item) {
  auto* label = dynamic_cast<Label*>(item.graphic);
  return label ? Text::Replace(label->PlainText(), "\n", " ") : "";
}

// An inactive object hides its whole subtree from the search. Parents are found before their
// children.
void CollectNamed(const World::Trees& objects, const std::string& pathEnd, std::vector<Ref<SceneObject>>& found) {
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    // The leading slash in pathEnd makes whole names match: "/Play" fits "PlaySlot/Play" but not
    // "PlaySlot/Replay". Comparing the name first is a cheap sieve that spares building the path
    // of objects that cannot match.
    if (pathEnd.ends_with(object->name) && ("/" + object->Path()).ends_with(pathEnd)) found.push_back(object);
    CollectNamed(object->ChildView(), pathEnd, found);
  }
}

// Tells whether a press at the point would count as a press on the object, which need not be the
// very thing the raycast hits.
bool Reaches(Vec2 point, Ref<SceneObject> object) {
  if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
  const Ref<SceneObject> hit = Pointer::Raycast(point);
  // With nothing hit, an object outside a canvas is accepted as it is, but one under a canvas must
  // also be visible.
  if (!hit) return !object->Place().underCanvas || Sight::IsVisible(object);
  // A label is not hit itself: the press goes to the button it lies on.
  const Ref<SceneObject> control = Pointer::PressTarget(object);
  if (control && Pointer::PressTarget(hit) == control) return Sight::IsVisible(object);
  // Otherwise the hit must lie in the object's own subtree. An object without a control of its own
  // may also sit on the thing that was hit, as a caption on a panel does, provided it is visible.
  return hit->IsOrIsUnder(object.Get()) || (!control && object->IsOrIsUnder(hit.Get()) && Sight::IsVisible(object));
}

void Describe(const SceneObject& object, const std::vector<DrawItem>& items, const std::set<const SceneObject*>& shown,
              int depth, std::string& out) {
  // Tree puts the ancestors of visible objects in the set as well, so stopping here cuts only
  // branches with nothing to see.
  if (!shown.contains(&object)) return;
  out += std::string(2 * depth, ' ') + object.name;
  // An object that draws several items is described by the first of them. One that draws none,
  // such as a bare container, gets its name alone.
  const auto item = std::ranges::find(items, &object, [](const DrawItem& item) { return item.graphic->object; });
  if (item != items.end()) {
    const Rect pixels = Screen::ToPixels().Bounds(OnScreen(*item));
    if (const std::string text = TextOf(*item); !text.empty()) out += fmt::format(" \"{}\"", text);
    out += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
  }
  out += '\n';
  for (const SceneObject* child : object.ChildView()) Describe(*child, items, shown, depth + 1, out);
}
}  // namespace

bool Sight::Shows(std::string_view text) {
  return std::ranges::any_of(VisibleItems(), [&](const DrawItem& item) { return Text::Contains(TextOf(item), text); });
}

bool Sight::IsVisible(Ref<SceneObject> object) {
  return object && std::ranges::any_of(VisibleItems(), [&](const DrawItem& item) {
           return item.graphic->object->IsOrIsUnder(object.Get());
         });
}

std::vector<Ref<SceneObject>> Sight::Find(std::string_view target) {
  std::vector<Ref<SceneObject>> found;
  if (!target.starts_with('"')) {
    CollectNamed(World::Get().Roots(), "/" + std::string(target), found);
    return found;
  }

  // A label on a control goes before one that is not, and the whole text before a piece of one.
  const std::string_view wanted = target.substr(1, target.size() - 2);
  // The number is a rank, and lower is better. For the target "Play", a label "Play" on a control
  // gets 0 and off one 1; "Play again" gets 2 on a control and 3 off one.
  std::vector<std::pair<int, Ref<SceneObject>>> ranked;
  for (const DrawItem& item : VisibleItems()) {
    const std::string text = TextOf(item);
    if (!Text::Contains(text, wanted)) continue;
    const Ref<SceneObject> object = item.graphic->object;
    // The items come from back to front, so inserting at the beginning puts the front one first.
    // The stable sort keeps that order among equal ranks; a plain sort could lose it.
    ranked.emplace(ranked.begin(), (Text::Trim(text) != wanted) * 2 + !Pointer::PressTarget(object), object);
  }
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [rank, object] : ranked) found.push_back(object);
  return found;
}

// Only the centre is tried. An object covered there gives nothing, even if a press near its edge
// would arrive.
std::optional<Vec2> Sight::PressPoint(Ref<SceneObject> object) {
  if (!object || !object->IsActive()) return std::nullopt;
  const Vec2 center = Camera::ScreenRect(*object).Center();
  return Reaches(center, object) ? std::optional(center) : std::nullopt;
}

std::vector<Ref<SceneObject>> Sight::ReachableControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const DrawItem& item : VisibleItems()) {
    const Ref<SceneObject> control = item.graphic->raycastTarget ? Pointer::PressTarget(item.graphic->object) : nullptr;
    // A button made of several pointer graphics turns up once for each of them, but is listed
    // once.
    if (control && !Contains(controls, control)) controls.push_back(control);
  }
  // VisibleItems does not notice when one item covers another, so covered controls are taken out
  // here by a trial raycast.
  std::erase_if(controls, [](const Ref<SceneObject>& control) { return !PressPoint(control); });
  return controls;
}

std::string Sight::Tree() {
  const std::vector<DrawItem> items = VisibleItems();
  std::set<const SceneObject*> shown;
  for (const DrawItem& item : items) {
    // Describe walks down from the roots and stops at objects outside this set, so the ancestors
    // must be in it even when they draw nothing.
    for (Ref<SceneObject> at = item.graphic->object; at; at = at->Parent()) shown.insert(at.Get());
  }
  std::string out;
  for (const SceneObject* root : World::Get().Roots()) Describe(*root, items, shown, 0, out);
  return out;
}
