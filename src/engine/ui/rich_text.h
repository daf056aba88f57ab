#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

// Text with its tags worked out and broken into lines. All measures are in ems.
class RichText {
 public:
  // A character or an inline sprite.
  struct Piece {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    bool bold = false;
    float scale = 1;
    float advance = 0;
  };
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  RichText() = default;
  // Knows <color=#rrggbb>, <b>, <i>, <size=80%>, <br> and <sprite=icons/coin>, or <sprite=0> for one
  // of `sprites`. Anything else in angle brackets is text.
  RichText(std::string_view text, bool readTags, const std::vector<const Sprite*>& sprites);

  // Breaks at line feeds, and at blanks where a line would grow wider than `maxWidth`.
  std::vector<Line> Lines(float maxWidth) const;
  std::string PlainText() const;

  std::vector<Piece> pieces;

 private:
  bool ApplyTag(std::string_view tag, const std::vector<const Sprite*>& sprites);
  void Append(char32_t character, const Sprite* sprite = nullptr);

  std::vector<Color> colors;
  Piece style;
  std::string plain;
};
