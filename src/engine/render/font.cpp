/*
 * Measures and rasterizes characters of one font file through FreeType. Both functions share a
 * typeface that is opened on first use and throws if it cannot be read. Nothing locks it, so calls
 * must not overlap.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/assets/content.h"

namespace {
class Typeface {
 public:
  Typeface() {
    const auto file = Content::Locate("fonts/main.otf");
    if (!file || FT_Init_FreeType(&library) || FT_New_Face(library, file->c_str(), 0, &face)) {
      throw DataError("content/fonts/main.otf cannot be read");
    }
    FT_Stroker_New(library, &stroker);
  }
  ~Typeface() {
    FT_Stroker_Done(stroker);
    // This also releases the face opened from the library.
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  std::unordered_map<char32_t, float> advances;
};

Typeface& TheTypeface() {
  static Typeface typeface;
  return typeface;
}
}  // namespace

float Font::Advance(char32_t character) {
  Typeface& font = TheTypeface();
  const auto [entry, isNew] = font.advances.try_emplace(character);
  if (isNew) {
    FT_Fixed advance = 0;
    FT_Get_Advance(font.face, FT_Get_Char_Index(font.face, character), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 600 in a font of 1000 to the em is 0.6. They do not
    // depend on the pixel size Rasterize last set.
    entry->second = static_cast<float>(advance) / font.face->units_per_EM;
  }
  return entry->second;
}

Font::GlyphImage Font::Rasterize(char32_t character, int pixelSize, float spread) {
  Typeface& font = TheTypeface();
  FT_Set_Pixel_Sizes(font.face, 0, pixelSize);
  FT_Glyph glyph = nullptr;
  if (FT_Load_Char(font.face, character, FT_LOAD_NO_HINTING) || FT_Get_Glyph(font.face->glyph, &glyph)) {
    return {Bitmap(1, 1)};
  }
  if (spread > 0) {
    // The stroker counts in 64ths of a pixel, so a spread of 1.5 is passed as 96.
    FT_Stroker_Set(font.stroker, static_cast<FT_Fixed>(spread * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // False picks the outer border, and true frees the old glyph as the grown one replaces it.
    FT_Glyph_StrokeBorder(&glyph, font.stroker, false, true);
  }

  GlyphImage image{Bitmap(1, 1)};
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const FT_BitmapGlyph rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& coverage = rendered->bitmap;
    // A clear pixel all round keeps the edges smooth under filtering.
    image = {Bitmap(coverage.width + 2, coverage.rows + 2), rendered->left - 1, rendered->top + 1};
    // A glyph with no ink, such as a space, skips the loop and stays a clear 2 by 2 picture.
    for (unsigned y = 0; y < coverage.rows; ++y) {
      for (unsigned x = 0; x < coverage.width; ++x) {
        // Equal coverage in all four channels is premultiplied white, ready to be tinted.
        std::fill_n(image.bitmap.At(x + 1, y + 1), 4, coverage.buffer[y * coverage.pitch + x]);
      }
    }
  }
  FT_Done_Glyph(glyph);
  return image;
}
