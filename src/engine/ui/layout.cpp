/*
 * Sizes and places children from the inside out. Settle walks down first, then lets each object's
 * fitter set its size and its group place its children, so a parent measures sizes that are
 * already final. At the end of a frame the outermost group or fitter starts that walk for what
 * lies under it; RebuildLayout starts it on demand. Groups share Members, InnerRect and Aligned,
 * and differ in how they measure and step through the children.
 */
#include "engine/ui/layout.h"

#include "engine/assets/reflect.h"

REGISTER(LayoutGroup) { FIELDS(padding, align, verticalAlign, reversed); }
REGISTER(LineLayout, LayoutGroup) { FIELDS(spacing, expand); }
REGISTER(Row, LineLayout) {}
REGISTER(Column, LineLayout) {}
REGISTER(GridLayout, LayoutGroup) { FIELDS(cellSize, spacing, columns, centerLastRow); }
REGISTER(SizeFitter) { FIELDS(horizontal, vertical, minSize); }
REGISTER(IgnoreLayout) {}

namespace {
// The cast holds as long as Role::Layout is given to groups alone, as LayoutGroup's constructor
// does.
LayoutGroup* GroupOn(const SceneObject& object) {
  return static_cast<LayoutGroup*>(object.EnabledWithRole(Role::Layout));
}

// Children settle their own sizes before their parent measures and places them.
void Settle(SceneObject& object, bool everything) {
  LayoutGroup* group = GroupOn(object);
  // Without `everything` the walk ends at a child that has no group. Groups further down have a
  // parent without one, so they count as outermost and settle themselves.
  if (group || everything) {
    for (SceneObject* child : object.ChildView()) {
      if (child->ActiveSelf()) Settle(*child, everything);
    }
  }
  // The fitter goes first, because Arrange reads the rectangle that it sets.
  if (Component* fitter = object.EnabledWithRole(Role::Fitter)) static_cast<SizeFitter*>(fitter)->Fit();
  if (group) group->Arrange();
}

// What lies in a group is settled by the outermost one.
void SettleIfOutermost(SceneObject& object) {
  if (!object.Parent() || !GroupOn(*object.Parent())) Settle(object, false);
}

// Measured from the parent's top left, so that the child stays put if the parent then grows.
void PlaceChild(SceneObject& child, const Rect& parentRect, Vec2 corner, Vec2 size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // The anchored position is that of the pivot. A 100 by 40 child with a centred pivot and its
  // corner at (10, -50), in a parent whose top left is (0, 0), gets (60, -30).
  child.anchoredPosition = corner + size * child.pivot - parentRect.At({0, 1});
}

// With both anchors at one point sizeDelta is the whole size; with anchors apart the parent's size
// has a part in it.
Vec2 SizeIn(const SceneObject& child) { return child.anchorMin == child.anchorMax ? child.sizeDelta : child.Size(); }
}  // namespace

void RebuildLayout(Ref<SceneObject> root) {
  // The second pass is for children whose size depends on what the first gave them.
  for (int pass = 0; pass < 2; ++pass) Settle(*root, true);
}

void LayoutGroup::OnLateUpdate() { SettleIfOutermost(*object); }

std::vector<SceneObject*> LayoutGroup::Members() const {
  // Works on a copy, so that filtering and reversing leave the object's own child order alone.
  std::vector<SceneObject*> members = object->ChildView();
  std::erase_if(members, [](const SceneObject* child) {
    return !child->ActiveSelf() || std::ranges::any_of(child->ComponentView(), [](const auto& owned) {
      const Component& component = *owned;
      // Compares the exact type, so a class derived from IgnoreLayout would not count. The role
      // test first spares most components with a role the type comparison.
      return component.GetRole() == Role::None && typeid(component) == typeid(IgnoreLayout);
    });
  });
  if (reversed) std::ranges::reverse(members);
  return members;
}

Rect LayoutGroup::InnerRect() const {
  const Rect outer = object->Place().rect;
  return {outer.min + Vec2{padding.left, padding.bottom}, outer.max - Vec2{padding.right, padding.top}};
}

Rect LayoutGroup::Aligned(Vec2 size) const {
  const Vec2 share = AlignmentShare(align, verticalAlign);
  // A block 100 wide, centred in an inner width of 300, starts 100 in. A block larger than the
  // room sticks out by the same shares.
  const Vec2 corner = InnerRect().At(share) - size * share;
  return {corner, corner + size};
}

Vec2 LineLayout::PreferredSize() const {
  const std::vector<SceneObject*> members = Members();
  Vec2 total;
  // Spacing goes between members only, and none at all leaves just the padding. Members 50 and 70
  // long with a spacing of 10 need 130.
  total[axis] = spacing * std::max(Count(members) - 1, 0);
  for (const SceneObject* member : members) {
    const Vec2 size = SizeIn(*member);
    total[axis] += size[axis];
    total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
  }
  return total + padding.Total();
}

void LineLayout::Arrange() {
  const Rect outer = object->Place().rect;
  const Rect inner = InnerRect();
  // PreferredSize includes the padding, which the inner rectangle has already lost.
  const Rect block = Aligned(PreferredSize() - padding.Total());
  const Vec2 share = AlignmentShare(align, verticalAlign);
  float used = 0;
  for (SceneObject* member : Members()) {
    Vec2 size = SizeIn(*member);
    // Has to precede the corner, which is worked out from the final size.
    if (expand) size[1 - axis] = inner.Size()[1 - axis];
    Vec2 corner = inner.At(share) - size * share;
    // A row grows rightwards from the block's left, a column downwards from its top. From a top of
    // 100, heights 30 and 20 with a spacing of 5 put the lower corners at 70 and 45.
    corner[axis] = axis == 0 ? block.min.x + used : block.max.y - used - size.y;
    PlaceChild(*member, outer, corner, size);
    used += size[axis] + spacing;
  }
}

int GridLayout::ColumnCount() const {
  // The last column needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and a spacing of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column that
  // just fits.
  return columns > 0 ? columns
                     : std::max(1, ToInt((InnerRect().Size().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::PreferredSize() const {
  const int across = ColumnCount();
  // Rounds up: 7 members in 3 columns make 3 rows. An empty grid still measures one row.
  const int down = std::max(1, (Count(Members()) + across - 1) / across);
  return (cellSize + spacing) * Vec2{static_cast<float>(across), static_cast<float>(down)} - spacing + padding.Total();
}

void GridLayout::Arrange() {
  const Rect outer = object->Place().rect;
  const Rect block = Aligned(PreferredSize() - padding.Total());
  const Vec2 pitch = cellSize + spacing;
  const std::vector<SceneObject*> members = Members();
  const int across = ColumnCount();
  for (int index = 0; index < Count(members); ++index) {
    const int row = index / across;
    // Comes to 0 for full rows. With 7 members in 3 columns the last row misses 2, so its one cell
    // moves a whole pitch to the middle.
    const int missing = centerLastRow ? std::max(0, (row + 1) * across - Count(members)) : 0;
    const Vec2 corner{block.min.x + (index % across + missing / 2.f) * pitch.x,
                      block.max.y - row * pitch.y - cellSize.y};
    PlaceChild(*members[index], outer, corner, cellSize);
  }
}

void SizeFitter::Fit() {
  Vec2 wanted;
  // A group takes precedence over a label; with neither, the minimum size alone decides.
  if (const Ref<LayoutGroup> group = object->GetComponent<LayoutGroup>()) {
    wanted = group->PreferredSize();
  } else if (const Ref<Label> label = object->GetComponent<Label>()) {
    wanted = label->PreferredSize();
  }
  const Vec2 size = object->Size();
  object->SetSize(
      {horizontal ? std::max(wanted.x, minSize.x) : size.x, vertical ? std::max(wanted.y, minSize.y) : size.y});
}

void SizeFitter::OnLateUpdate() {
  // A group on the same object starts the walk itself, and that walk calls Fit.
  if (!GroupOn(*object)) SettleIfOutermost(*object);
}
