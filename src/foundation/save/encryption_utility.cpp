/*
 * Turns profile text into one line of Base64 over its cipher text, and back. Encrypting ciphers
 * first and encodes second, decrypting undoes the two in reverse, and a single cipher routine
 * serves both directions. The key is fetched from the settings at each call.
 */
#include "foundation/save/encryption_utility.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "foundation/settings.h"

namespace EncryptionUtility {
namespace {

constexpr std::size_t kBlockSize = 16;

// The bytes 0 to 15. The file does not hold its vector, so changing this one makes every profile unreadable.
constexpr auto kVector = [] {
    std::array<unsigned char, kBlockSize> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}();

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable_Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Run_Cipher(std::string_view input, Direction direction) {
    const std::string& key = settings().profile_Key;
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key must
    // stop here.
    if (key.size() != kKeyLength) throw std::runtime_error("the profile key is not 32 bytes long");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 32 out, and so do
    // 16.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), kVector.data(),
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), Writable_Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Writable_Bytes(output) + body, &tail);
    if (!done) throw std::runtime_error("the text is damaged or was written with another key");
    output.resize(body + tail);
    return output;
}

std::string To_Base64(std::string_view bytes) {
    // The encoder ends its text with a zero byte, hence the extra one, which the resize cuts off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable_Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string From_Base64(std::string_view wrapped) {
    std::string text(wrapped);
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    std::string bytes(text.size(), '\0');
    // The decoder counts padding as zero bytes, so 44 characters ending in one '=' give 33, of
    // which 32 are kept. It returns -1 for bad text, which is below any padding.
    const int length = EVP_DecodeBlock(Writable_Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) throw std::runtime_error("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view plainText) {
    return To_Base64(Run_Cipher(plainText, Direction::Encrypt));
}

std::string Decrypt(std::string_view cipherText) {
    return Run_Cipher(From_Base64(cipherText), Direction::Decrypt);
}

// For 100 bytes the cipher text is 112, its Base64 152 characters, and three line breaks bring the
// bound to 158.
std::size_t Longest_Cipher_Text(std::size_t plainBytes) {
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kLineBreak = 2;
    // Padding adds a whole block to a text of whole blocks.
    const std::size_t cipher = (plainBytes / kBlockSize + 1) * kBlockSize;
    const std::size_t base64 = (cipher + 2) / 3 * 4;
    return base64 + (base64 / kLine + 1) * kLineBreak;
}

}  // namespace EncryptionUtility
