/*
 * Rebuilds the dark and its openings on each late update, so that they follow masks that move,
 * appear or vanish. It starts from one rectangle the size of the screen, cuts out each active mask
 * with its margin, and lays images over what remains. The images are kept and reused from one
 * update to the next.
 */
#include "tutorial/spotlight.h"

#include "engine/engine.h"

REGISTER(Spotlight) { FIELDS(masks, margin, shade, frame); }

namespace {
// What is left of some rectangles once a hole is cut out of them.
std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> rest;
  for (const Rect& piece : pieces) {
    const auto [low, high] = piece.Intersection(hole);
    if (Rect{low, high}.IsEmpty()) {
      rest.push_back(piece);
      continue;
    }
    // Below and above take the full width of the piece, left and right just the height of the
    // hole, so the parts never overlap. A hole from (40, 40) to (60, 60) in a piece from (0, 0) to
    // (100, 100) leaves strips of 100 by 40 below and above, and 40 by 20 at each side.
    const Rect below{piece.min, {piece.max.x, low.y}};
    const Rect above{{piece.min.x, high.y}, piece.max};
    const Rect left{{piece.min.x, low.y}, {low.x, high.y}};
    const Rect right{{high.x, low.y}, {piece.max.x, high.y}};
    for (const Rect& part : {below, above, left, right}) {
      if (!part.IsEmpty()) rest.push_back(part);
    }
  }
  return rest;
}
}  // namespace

void Spotlight::OnLateUpdate() {
  std::vector<Rect> dark{{{}, Screen::Size()}};
  std::vector<Rect> openings;
  for (const Ref<SceneObject>& mask : masks) {
    if (!mask->IsActive()) continue;
    const Rect target = Camera::ScreenRect(*mask);
    openings.push_back({target.min - margin, target.max + margin});
    // Each hole is cut from what the earlier ones left, so openings that overlap stay clear of the
    // dark.
    dark = Without(dark, openings.back());
  }
  Cover(dark, shades, shade);
  Cover(openings, frames, frame);
  // Keeps the rims after the shades among their siblings, even when new shades have just been
  // added.
  for (const Ref<SceneObject>& rim : frames) rim->SetAsLastSibling();
}

void Spotlight::Cover(const std::vector<Rect>& places, std::vector<Ref<SceneObject>>& pieces, Template<Image> kind) {
  while (pieces.size() < places.size()) pieces.push_back(Instantiate(kind, object)->object);
  for (int i = 0; i < Count(pieces); ++i) {
    // Pieces beyond the number of places are hidden, not destroyed: with five pieces and three
    // places, the last two wait for a later update.
    pieces[i]->SetActive(i < Count(places));
    if (i >= Count(places)) continue;
    pieces[i]->SetSize(places[i].Size());
    pieces[i]->SetPosition(places[i].Center());
  }
}
