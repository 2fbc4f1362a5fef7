// The profile file's cipher: Base64 of AES-256-CBC with PKCS7 padding, under the key of the settings. It deters casual
// editing of a save and no more, since the key ships with the game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace EncryptionUtility {

inline constexpr std::size_t kKeyLength = 32;

std::string Encrypt(std::string_view plainText);
// Throws when the text is not Base64 or does not decrypt. Line breaks in it are ignored.
std::string Decrypt(std::string_view cipherText);

}  // namespace EncryptionUtility
