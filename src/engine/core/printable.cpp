#include "engine/core/printable.h"

#include <fmt/format.h>

#include <bit>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence of more than one byte at the front of `bytes`, or 0 when there is none
// or it is a control character.
std::size_t sequence_length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || bytes.size() < static_cast<std::size_t>(length)) return 0;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kFirstAfterControls = 0xA0;  // U+0080 to U+009F are control characters too
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallestOfLength[length] || code < kFirstAfterControls || code > 0x10FFFF || surrogate) return 0;
    return static_cast<std::size_t>(length);
}

bool is_control(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string printable(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        std::size_t taken = 1;
        if (byte < 0x80 && !is_control(byte)) {
            text += bytes.front();
        } else if (const std::size_t length = byte < 0x80 ? 0 : sequence_length(bytes)) {
            text += bytes.substr(0, length);
            taken = length;
        } else {
            text += fmt::format("\\x{:02X}", byte);
        }
        bytes.remove_prefix(taken);
    }
    return text;
}

}  // namespace engine
