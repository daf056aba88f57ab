/*
 * Converts to and from Base64 with OpenSSL's block functions, checking the padding around them.
 */
#include "engine/base/base64.h"

#include <openssl/evp.h>

namespace {
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  // The extra character is for the zero that OpenSSL writes at the end: 4 bytes need 8 characters
  // and so 9 of room.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (text.size() % 4 != 0 || text.substr(0, text.size() - padding).find('=') != text.npos) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // OpenSSL counts padding as zero bytes: "TQ==" yields 3, of which the last 2 are cut below.
  if (EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) != static_cast<int>(bytes.size())) {
    return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}
