/*
 * Copies text while replacing what would not show in a message. The walk in escaped asks
 * sequence_length about bytes from 0x80 up: a good sequence is copied whole, and anything else is
 * escaped one byte at a time.
 */
#include "engine/storage/escaped_text.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr unsigned char kDelete = 0x7F;

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two or more bytes that starts `text`, or 0. Overlong forms,
// surrogates, code points beyond U+10FFFF and the C1 controls do not count.
std::size_t sequence_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // A lead of C0 or C1 could only start an overlong form, and one above F4 a code point beyond
    // U+10FFFF, so neither gets a length.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!is_continuation(byte(i))) return 0;
    }
    const unsigned char second = byte(1);
    const bool is_overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool is_surrogate = lead == 0xED && second >= 0xA0;
    const bool is_beyond = lead == 0xF4 && second >= 0x90;
    // C2 80 to C2 9F encode U+0080 to U+009F.
    const bool is_control = lead == 0xC2 && second < 0xA0;
    return is_overlong || is_surrogate || is_beyond || is_control ? 0 : length;
}

}  // namespace

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            if (const std::size_t length = sequence_length(text.substr(i))) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        // Only this one byte is given up, and the next is tried as a new start. E2 82 followed by
        // 'A' lacks its third byte, so it comes out as \xE2\x82A.
        ++i;
        if (byte == '\\')
            out += "\\\\";
        else if (byte == '\t')
            out += "\\t";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte >= kDelete)
            out += fmt::format("\\x{:02X}", byte);
        else
            out += static_cast<char>(byte);
    }
    return out;
}

}  // namespace engine
