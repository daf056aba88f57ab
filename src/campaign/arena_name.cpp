#include "campaign/arena_name.h"

#include "engine/engine.h"

namespace {
struct ArenaName {
  std::string_view text;
  Color color;
};

constexpr std::array<ArenaName, 5> kArenas = {{{"Grassland", Color::Hex(0x74d14c)},
                                               {"Volcano", Color::Hex(0xff5a5a)},
                                               {"Desert", Color::Hex(0xffe066)},
                                               {"Mystic Land", Color::Hex(0xff6bf2)},
                                               {"Glacial", Color::Hex(0x4c9dff)}}};
}  // namespace

void ShowArenaName(Label& label, int arenaIndex) {
  if (!HasIndex(kArenas, arenaIndex)) {
    label.text = "Invalid name";
    return;
  }
  label.text = kArenas[arenaIndex].text;
  label.color = kArenas[arenaIndex].color;
}
