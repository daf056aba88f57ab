/*
 * Builds tiny PNG files in memory and checks the pixels decoded from them. The helpers write
 * numbers, wrap data into chunks and join these into a one-row picture, so the tests need no files
 * on disk.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {
// PNG stores numbers with the highest byte first, whatever the order of the machine.
void PutNumber(std::string& out, uint32_t number) {
  for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(number >> shift & 0xff);
}

// The length counts the data alone, but the checksum covers the type as well.
void PutChunk(std::string& out, std::string_view type, const std::string& data) {
  PutNumber(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  out += body;
  PutNumber(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

// A one-row PNG of these pixels, three bytes each (colour type 2) or four (colour type 6).
std::string Png(const std::vector<uint8_t>& pixels, int channels) {
  const int width = static_cast<int>(pixels.size()) / channels;
  std::string header;
  PutNumber(header, width);
  PutNumber(header, 1);
  header += std::string{8, static_cast<char>(channels == 3 ? 2 : 6), 0, 0, 0};
  // Each PNG row starts with a filter byte; 0 means the pixels follow unfiltered.
  std::string row(1, '\0');
  row.append(pixels.begin(), pixels.end());
  std::string packed(compressBound(static_cast<uLong>(row.size())), '\0');
  uLongf size = static_cast<uLongf>(packed.size());
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(row.data()),
           static_cast<uLong>(row.size()));
  // compressBound gave only an upper limit, so the unused tail must be cut off.
  packed.resize(size);

  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}
}  // namespace

TEST(Bitmaps, DecodeOpaqueAndTranslucentPicturesAlike) {
  const std::optional<Bitmap> opaque = Bitmap::Decode(Png({10, 20, 30, 200, 100, 50}, 3));
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->width, 2);
  EXPECT_EQ(opaque->bytes, (std::vector<uint8_t>{10, 20, 30, 255, 200, 100, 50, 255}));

  // Stored with its colour already multiplied by its opacity, as the drawing blends it.
  const std::optional<Bitmap> translucent = Bitmap::Decode(Png({10, 20, 30, 255, 200, 100, 50, 51}, 4));
  ASSERT_TRUE(translucent);
  // 51 of 255 is a fifth, so 200, 100 and 50 become 40, 20 and 10.
  EXPECT_EQ(translucent->bytes, (std::vector<uint8_t>{10, 20, 30, 255, 40, 20, 10, 51}));

  EXPECT_FALSE(Bitmap::Decode("not a picture"));
}
