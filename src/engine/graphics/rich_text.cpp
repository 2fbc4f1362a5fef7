/*
 * Turns tagged UTF-8 into characters that carry their own style. next() first consumes the tags at
 * the front of the remaining text, which change the bold depth and the stack of colours, and then
 * decodes one character and stamps it with that state. A sprite tag yields a character itself.
 * Whatever is not understood stays in the text and is read as plain characters, so the reader
 * moves forward on any input.
 */
#include "engine/graphics/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIconCode = 0xFFFC;
constexpr std::size_t kLongestTag = 24;
/// Tags of one kind inside one another; those deeper are not understood. Texts of the game nest three at most.
constexpr int kDeepestTags = 64;

/// Mid tones of the palette, which read both on paper and inside an outline.
constexpr std::pair<std::string_view, Rgba> kNamedColors[] = {
    {"black", {0x26, 0x15, 0x2F, 255}}, {"blue", {0x45, 0x9E, 0xF0, 255}},   {"green", {0x3F, 0xAA, 0x48, 255}},
    {"grey", {0x98, 0x92, 0xAB, 255}},  {"orange", {0xE0, 0x8A, 0x1E, 255}}, {"purple", {0x8F, 0x5B, 0xE0, 255}},
    {"red", {0xEE, 0x4B, 0x55, 255}},   {"white", {0xFF, 0xFF, 0xFF, 255}},  {"yellow", {0xFF, 0xC5, 0x3D, 255}},
};

// The whole string must be digits: an empty one, trailing characters or a value beyond 32 bits
// give nothing.
std::optional<std::uint32_t> parse_number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<std::string_view> value_of(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    return tag.substr(prefix.size());
}

/// The text between the angle brackets that `text` opens with.
std::optional<std::string_view> leading_tag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    // The limit counts both brackets, so at most 22 characters fit between them. It also keeps a
    // lone '<' from causing a search through the rest of a long text.
    const std::size_t close = text.substr(0, kLongestTag).find('>');
    if (close == std::string_view::npos) return std::nullopt;
    return text.substr(1, close - 1);
}

std::optional<int> icon_of(std::string_view tag) {
    const auto digits = value_of(tag, "sprite=");
    if (!digits || digits->size() > 3) return std::nullopt;
    return parse_number(*digits, 10);
}

}  // namespace

std::optional<Rgba> parse_color(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    const auto digits = value_of(text, "#");
    const auto value = digits ? parse_number(*digits, 16) : std::nullopt;
    if (!value) return std::nullopt;

    // Index 0 is the lowest, that is the last written, byte or digit. "#3F8" has the nibbles 3, F
    // and 8, and multiplying by 0x11 doubles each digit: 0x33, 0xFF, 0x88. The number of digits
    // picks the form, since leading zeros do not show in the value.
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(*value >> (8 * index)); };
    const auto nibble = [&](int index) { return static_cast<std::uint8_t>((*value >> (4 * index) & 0xF) * 0x11); };
    if (digits->size() == 3) return Rgba{nibble(2), nibble(1), nibble(0), 255};
    if (digits->size() == 6) return Rgba{byte(2), byte(1), byte(0), 255};
    if (digits->size() == 8) return Rgba{byte(3), byte(2), byte(1), byte(0)};
    return std::nullopt;
}

std::optional<RichCharacter> RichTextReader::next() {
    RichCharacter character;
    while (const auto tag = follow_tags_ ? leading_tag(rest_) : std::nullopt) {
        const auto icon = icon_of(*tag);
        // Leaving the loop without removing the tag lets its '<' be decoded as an ordinary
        // character; the rest follows in later calls.
        if (!icon && !apply(*tag)) break;
        rest_.remove_prefix(tag->size() + 2);
        if (icon) {
            // Returned before the style is applied, so an icon is neither bold nor coloured,
            // whatever tags surround it.
            character.code = kIconCode;
            character.icon = *icon;
            return character;
        }
    }
    if (rest_.empty()) return std::nullopt;

    character.code = decode();
    character.bold = bold_depth_ > 0;
    if (!colors_.empty()) character.color = colors_.back();
    return character;
}

bool RichTextReader::apply(std::string_view tag) {
    if (tag == "b") {
        if (bold_depth_ == kDeepestTags) return false;
        ++bold_depth_;
    } else if (tag == "/b") {
        // A closing tag with nothing to close is still consumed, and leaves the depth at 0.
        bold_depth_ = std::max(bold_depth_ - 1, 0);
    } else if (tag == "/color") {
        // Any other tag becomes an empty string here, which is no colour, and so ends in the
        // refusal below.
        if (!colors_.empty()) colors_.pop_back();
    } else if (const auto color = parse_color(value_of(tag, "color=").value_or(""))) {
        if (std::ssize(colors_) == kDeepestTags) return false;
        colors_.push_back(*color);
    } else {
        return false;
    }
    return true;
}

// Needs at least one byte left, which next() checks. It consumes at least one, so reading cannot
// get stuck.
char32_t RichTextReader::decode() {
    const auto lead = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 is 11100010, so 3 bytes. A single
    // one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, as it may begin the next character: C3 41 reads as
        // U+FFFD and then "A".
        if (rest_.empty() || (rest_.front() & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (rest_.front() & 0x3F);
        rest_.remove_prefix(1);
    }
    // A code that would have fitted in fewer bytes is refused: C0 80 decodes to 0, below the 0x80
    // that two bytes start from.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return code < kSmallestOfLength[length] || code > 0x10FFFF ? kReplacement : code;
}

}  // namespace engine
