#pragma once

#include <optional>
#include <string>

namespace Zarvix {
// AES-256-GCM under a key derived from the password, as Base64 text. With no password, the
// settings' encryption key is used.
namespace ZarvoSecurity {
std::string Encrypt(const std::string& value, const std::string& password = "");
// Nothing for a wrong password or an altered text.
std::optional<std::string> Decrypt(const std::string& value, const std::string& password = "");
}  // namespace ZarvoSecurity

// Digests as lower-case hexadecimal digits.
namespace Encryptor {
std::string Sha1(const std::string& stringToEncrypt);
std::string Md5(const std::string& bytes);
}  // namespace Encryptor

// Keeps a data file from being read at a glance, and no more. Doing it twice gives the text back.
std::string Scramble(std::string text, const std::string& key);
}  // namespace Zarvix
