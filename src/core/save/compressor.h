#pragma once

#include <string>

// Packs one line of the save file into another line of text. Decompress throws a DataError for
// anything that Compress could not have made.
class ICompressor {
 public:
  virtual ~ICompressor() = default;

  virtual std::string Compress(const std::string& text) const = 0;
  virtual std::string Decompress(const std::string& text) const = 0;
};

class NullCompressor : public ICompressor {
 public:
  std::string Compress(const std::string& text) const override { return text; }
  std::string Decompress(const std::string& text) const override { return text; }
};

// Base64 of the text's length and a gzip stream.
class GZipCompressor : public ICompressor {
 public:
  std::string Compress(const std::string& text) const override;
  std::string Decompress(const std::string& text) const override;
};

// Base64 of the text's length, the stored length and one LZ4 block, or the text itself if that is
// no longer.
class LZ4Compressor : public ICompressor {
 public:
  std::string Compress(const std::string& text) const override;
  std::string Decompress(const std::string& text) const override;
};
