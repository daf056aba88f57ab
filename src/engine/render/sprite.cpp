/*
 * Reads the sprite index once, at the first lookup, into a map that is never changed afterwards,
 * so the pointers from Find and references from Get stay good while the program runs.
 */
#include "engine/render/sprite.h"

#include <map>
#include <sstream>

#include "engine/assets/content.h"

namespace {
std::map<std::string, Sprite, std::less<>> ReadIndex() {
  std::map<std::string, Sprite, std::less<>> sprites;
  std::istringstream index(Content::Read("art/sprites.txt").value_or(""));
  // Stops at the first incomplete or malformed record; of two with the same name the first is
  // kept.
  for (Sprite s; index >> s.name >> s.size.x >> s.size.y >> s.slice.left >> s.slice.top >> s.slice.right >>
                 s.slice.bottom >> s.pivot.x >> s.pivot.y;) {
    sprites.emplace(s.name, s);
  }
  return sprites;
}
}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  static const auto sprites = ReadIndex();
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Sprite::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite) throw DataError("there is no sprite '" + std::string(name) + "'");
  return *sprite;
}

const Sprite& Sprite::Blank() {
  static const Sprite blank{.size = {4, 4}};
  return blank;
}
