/*
 * Turns texts into password-protected Base64 and back, and offers hexadecimal digests and a
 * reversible XOR. Encrypt and Decrypt share RunCipher, which works on one buffer holding salt, tag
 * and body in that order. Encrypt must fill in the salt first, because the key and the nonce both
 * come from it. Decrypt finds the salt in the message, so only the password has to be kept.
 */
#include "service/content/security.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/base64.h"
#include "engine/engine.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
// An encrypted text is salt, tag and cipher text. The salt is new each time, and with it the key.
constexpr int kSaltSize = 16;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kKeyRounds = 20'000;

unsigned char* Bytes(std::string& text, size_t offset = 0) {
  return reinterpret_cast<unsigned char*>(text.data()) + offset;
}

// Works on the message in place; decrypting fails when the tag does not match.
bool RunCipher(std::string& message, const std::string& given, bool encrypt) {
  const std::string& password = given.empty() ? ZarvixSetting::EncryptionKey() : given;
  // One derivation yields 44 bytes, 32 for the key and 12 for the nonce. Reusing a salt with the
  // same password would repeat both, which GCM does not tolerate.
  unsigned char secret[kKeySize + kNonceSize];
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  unsigned char* tag = Bytes(message, kSaltSize);
  unsigned char* body = tag + kTagSize;
  // Callers must pass at least 32 bytes, or this goes negative. A text of 5 bytes makes a message
  // of 37 and a size of 5.
  int size = Count(message) - kSaltSize - kTagSize;
  // The chain stops at the first failure, and its order matters: decrypting needs the tag set
  // before the final call, which checks it, while encrypting can fetch the tag only after that
  // call.
  return PKCS5_PBKDF2_HMAC(password.data(), Count(password), Bytes(message), kSaltSize, kKeyRounds, EVP_sha256(),
                           sizeof secret, secret) &&
         EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, secret, secret + kKeySize, encrypt) &&
         EVP_CipherUpdate(cipher.get(), body, &size, body, size) &&
         (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag)) &&
         EVP_CipherFinal_ex(cipher.get(), body + size, &size) &&
         (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag));
}

std::string HexDigest(const std::string& bytes, const EVP_MD* kind) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr);
  std::string hex;
  // Two digits per byte keep leading zeros, so 10 becomes "0a" and a SHA-1 digest is always 40
  // characters.
  for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}
}  // namespace

std::string ZarvoSecurity::Encrypt(const std::string& value, const std::string& password) {
  // The zero bytes only reserve room: RAND_bytes overwrites the salt and RunCipher the tag.
  std::string message = std::string(kSaltSize + kTagSize, '\0') + value;
  if (RAND_bytes(Bytes(message), kSaltSize) != 1 || !RunCipher(message, password, true)) {
    throw std::runtime_error("the cipher is not available");
  }
  return Base64::Encode(message);
}

std::optional<std::string> ZarvoSecurity::Decrypt(const std::string& value, const std::string& password) {
  std::string message = Base64::Decode(value).value_or("");
  // Text that is not Base64 becomes empty and fails the size test, which must come first because
  // RunCipher reads the salt and tag unchecked.
  if (message.size() < kSaltSize + kTagSize || !RunCipher(message, password, false)) return std::nullopt;
  return message.substr(kSaltSize + kTagSize);
}

std::string Encryptor::Sha1(const std::string& stringToEncrypt) { return HexDigest(stringToEncrypt, EVP_sha1()); }
std::string Encryptor::Md5(const std::string& bytes) { return HexDigest(bytes, EVP_md5()); }

std::string Scramble(std::string text, const std::string& key) {
  // The key repeats: with 3 bytes of key, text[4] uses key[1]. The test for an empty key avoids a
  // remainder by zero and leaves the text as it was.
  for (size_t i = 0; i < text.size() && !key.empty(); ++i) text[i] ^= key[i % key.size()];
  return text;
}
}  // namespace Zarvix
