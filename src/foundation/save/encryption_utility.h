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
// The longest text that Encrypt gives for so many bytes, broken into lines of 64 characters by CR LF, as the
// command-line tools do.
std::size_t Longest_Cipher_Text(std::size_t plainBytes);

}  // namespace EncryptionUtility
