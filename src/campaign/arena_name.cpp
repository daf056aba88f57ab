/*
 * Looks an arena up by index in a fixed table and copies its name, fill and outline to a label. An
 * index outside the table changes only the text, so the label keeps the colours it had before.
 */
#include "campaign/arena_name.h"

#include "engine/engine.h"

namespace {
struct ArenaName {
  std::string_view text;
  Color color;
  // Glacial's deep blue vanishes into the ink outline on a plum panel, so it is ringed in white.
  Color outline;
};

constexpr Color kInk = Color::Hex(0x2a1b3d);
constexpr Color kSnow = Color::Hex(0xffffff);

// An arena's index is its position here, so reordering the rows renames arenas: index 1 is
// Volcano.
constexpr std::array<ArenaName, 5> kArenas = {{{"Grassland", Color::Hex(0x00ff00), kInk},
                                               {"Volcano", Color::Hex(0xff0000), kInk},
                                               {"Desert", Color::Hex(0xffeb04), kInk},
                                               {"Mystic Land", Color::Hex(0xff00ff), kInk},
                                               {"Glacial", Color::Hex(0x0000ff), kSnow}}};
}  // namespace

void ShowArenaName(Label& label, int arenaIndex) {
  if (!HasIndex(kArenas, arenaIndex)) {
    label.text = "Invalid name";
    return;
  }
  label.text = kArenas[arenaIndex].text;
  label.color = kArenas[arenaIndex].color;
  label.outlineColor = kArenas[arenaIndex].outline;
}
