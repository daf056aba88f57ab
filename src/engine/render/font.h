#pragma once

#include "engine/render/bitmap.h"

// The game's one typeface. Measures are in ems.
namespace Font {
// A glyph's picture, and its top-left corner in pixels from the pen on the baseline, y up.
struct GlyphImage {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

inline constexpr float kLineHeight = 1.15f;
// From the middle of a line down to its baseline, so that capitals and digits look centred.
inline constexpr float kBaselineBelowMiddle = 0.35f;

float Advance(char32_t character);
// With a `spread` in pixels, the glyph is grown by that much all round.
GlyphImage Rasterize(char32_t character, int pixelSize, float spread);
}  // namespace Font
