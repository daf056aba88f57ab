#include "campaign/arena_name.h"

#include "engine/engine.h"

namespace {
struct ArenaName {
  std::string_view text;
  Color color;
};

constexpr std::array<ArenaName, 5> kArenas = {{{"Grassland", Color::Hex(0x00ff00)},
                                               {"Volcano", Color::Hex(0xff0000)},
                                               {"Desert", Color::Hex(0xffeb04)},
                                               {"Mystic Land", Color::Hex(0xff00ff)},
                                               {"Glacial", Color::Hex(0x0000ff)}}};
}  // namespace

void ShowArenaName(Label& label, int arenaIndex) {
  if (!HasIndex(kArenas, arenaIndex)) {
    label.text = "Invalid name";
    return;
  }
  label.text = kArenas[arenaIndex].text;
  label.color = kArenas[arenaIndex].color;
}
