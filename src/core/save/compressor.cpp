/*
 * Packs text into Base64 and back, by gzip or LZ4. Both put the plain length in front of the data,
 * and LZ4 adds the stored length. Decompress takes these counts off, holds them against the data's
 * size before it allocates, and checks the unpacked length at the end; a mismatch throws
 * DataError.
 */
#include "core/save/compressor.h"

#include <lz4.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/base64.h"
#include "engine/engine.h"

namespace {
constexpr size_t kCountSize = 4;
// The largest window, plus the 16 by which zlib is asked for a gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;
// No stream unpacks to more times its size than this, so a larger count is refused unallocated.
constexpr size_t kGzipBestRatio = 1032;
constexpr size_t kLz4BestRatio = 255;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string FromBase64(std::string_view line) {
  const std::optional<std::string> bytes = Base64::Decode(Text::Trim(line));
  if (!bytes) throw DataError("the text is not Base64");
  return *bytes;
}

// Lowest byte first: 300 becomes 2C 01 00 00.
std::string LittleEndian(size_t count) {
  std::string bytes;
  for (size_t i = 0; i < kCountSize; ++i) bytes += static_cast<char>(count >> (8 * i));
  return bytes;
}

// Takes a count off the front of the bytes.
size_t TakeCount(std::string_view& bytes) {
  if (bytes.size() < kCountSize) throw DataError("the length is cut off");
  uint32_t count = 0;
  // The bytes are read as unsigned, since a negative char would spill into the higher bits.
  for (size_t i = 0; i < kCountSize; ++i) count |= uint32_t{Bytes(bytes)[i]} << (8 * i);
  if (!std::in_range<int32_t>(count)) throw DataError("the length is negative");
  bytes.remove_prefix(kCountSize);
  return count;
}

void RequireMatchingLength(bool matches) {
  if (!matches) throw DataError("the length does not match the data");
}

// The output must already have its full size, because zlib fills the bytes it is given and cannot
// grow the string.
void Connect(z_stream& stream, std::string_view input, std::string& output) {
  stream.next_in = Bytes(input);
  stream.avail_in = input.size();
  stream.next_out = Bytes(output);
  stream.avail_out = output.size();
}
}  // namespace

std::string GZipCompressor::Compress(const std::string& text) const {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY);
  // The bound depends on the settings of the stream, so it is asked for after deflateInit2. It is
  // large enough for one deflate call to finish; the surplus is cut off below.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  Connect(stream, text, packed);
  const int result = deflate(&stream, Z_FINISH);
  // Comes before the test, so that the throw does not leak zlib's state.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw DataError("the text could not be compressed");
  packed.resize(stream.total_out);
  return Base64::Encode(LittleEndian(text.size()) + packed);
}

std::string GZipCompressor::Decompress(const std::string& text) const {
  const std::string bytes = FromBase64(text);
  std::string_view packed = bytes;
  const size_t length = TakeCount(packed);
  RequireMatchingLength(length <= packed.size() * kGzipBestRatio);

  std::string plain(length, '\0');
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  Connect(stream, packed, plain);
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  // Data longer than the count never reaches the stream's end, and shorter data leaves total_out
  // below it.
  RequireMatchingLength(result == Z_STREAM_END && stream.total_out == length);
  return plain;
}

std::string LZ4Compressor::Compress(const std::string& text) const {
  std::string block(LZ4_compressBound(Count(text)), '\0');
  // A failed compression returns 0 and leaves the block empty, so the plain text is stored.
  block.resize(LZ4_compress_default(text.data(), block.data(), Count(text), Count(block)));
  // The block must be strictly smaller, so that equal counts can only mean plain text. Empty text
  // is stored this way too, with both counts 0.
  const std::string& stored = !block.empty() && block.size() < text.size() ? block : text;
  return Base64::Encode(LittleEndian(text.size()) + LittleEndian(stored.size()) + stored);
}

std::string LZ4Compressor::Decompress(const std::string& text) const {
  const std::string bytes = FromBase64(text);
  std::string_view stored = bytes;
  const size_t length = TakeCount(stored);
  const size_t storedLength = TakeCount(stored);
  // Ten stored bytes may claim at most 2550 plain ones.
  RequireMatchingLength(storedLength <= stored.size() && storedLength <= length &&
                        length <= storedLength * kLz4BestRatio);
  stored = stored.substr(0, storedLength);
  if (storedLength == length) return std::string(stored);

  std::string plain(length, '\0');
  // Malformed data gives a negative result, so one comparison catches both that and a wrong
  // length.
  RequireMatchingLength(LZ4_decompress_safe(stored.data(), plain.data(), Count(stored), Count(plain)) == Count(plain));
  return plain;
}
