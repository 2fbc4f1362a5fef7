/*
 * Turns a text into a damaged copy by a few random edits. Mutate chooses once per input between
 * edits that mostly respect the text's shape, on JSON values or grid cells, and raw edits of
 * bytes, then repeats that kind. Every choice is drawn from the Random passed in, so adding or
 * reordering draws, or changing kAwkwardValues, changes the input that a given seed makes.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using engine::Random;

// clang-format off
constexpr auto kAwkwardValues = std::to_array<std::string_view>({
    "0", "1", "-1", "2", "7", "100", "9999", "0.5", "-0.0", "1e-45", "3e38", "1e39", "1e308", "-1e308",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "18446744073709551615",
    "null", "true", "false", "[]", "{}", "[[]]", "[0]", "[null]", R"({"":0})",
    R"("")", R"("None")", R"("Total")", R"("{}")", R"("{1}")", R"("\u0000")", R"("../x")", R"("0:00")",
    R"("99:59+2147483647")", R"("#-00000")"});
// clang-format on

struct Stretch {
    std::size_t begin = 0, size = 0;
};

// The text must not be empty, and its length must fit an int.
std::size_t Any_Place(std::string_view text, Random& random) {
    return random.range(0, static_cast<int>(text.size()));
}

Stretch Any_Stretch(std::string_view text, Random& random) {
    const std::size_t begin = Any_Place(text, random);
    // The upper bound is 2 shifted by a random amount, which favours short stretches; the minimum
    // keeps the stretch inside the text.
    return {begin, std::min<std::size_t>(random.range(1, 2 << random.range(0, 8)), text.size() - begin)};
}

// Up to the comma or bracket that ends what starts at `begin`.
Stretch Json_Stretch_From(std::string_view text, std::size_t begin) {
    int depth = 0;
    bool in_Quotes = false;
    std::size_t end = begin;
    // In {"a":[1,2],"b":3} from 5, the comma at 7 lies inside the list and is passed over; the one
    // at 10 ends the stretch, giving {5, 5}.
    for (; end < text.size(); ++end) {
        const char c = text[end];
        // Callers start one past a mark, so end - 1 is valid on the first pass too.
        if (c == '"' && text[end - 1] != '\\') in_Quotes = !in_Quotes;
        if (in_Quotes) continue;
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}' || c == ',') && depth == 0) break;
        if (c == ']' || c == '}') --depth;
    }
    return {begin, end - begin};
}

// What follows the next of `marks` from some place on.
Stretch Any_Json_After(std::string_view marks, std::string_view text, Random& random) {
    const std::size_t mark = text.find_first_of(marks, Any_Place(text, random));
    // The search does not wrap round: with no mark ahead the stretch is empty at 0, and the edit
    // falls on the front of the text.
    return mark == text.npos ? Stretch{} : Json_Stretch_From(text, mark + 1);
}

void Damage_Json(std::string& text, Random& random) {
    const Stretch value = Any_Json_After(":[", text, random);
    const Stretch other = Any_Json_After(":[", text, random);
    const Stretch entry = Any_Json_After(",", text, random);
    // In [1,2,3] the entry 2 is {3, 1} and its comma is at 2, so erasing size + 1 characters
    // leaves [1,3]. The maximum stops an entry at 0 from wrapping below zero.
    const std::size_t comma = std::max<std::size_t>(entry.begin, 1) - 1;
    switch (random.range(0, 6)) {
        case 0:
            text.replace(value.begin, value.size, text.substr(other.begin, other.size));
            break;
        case 1:
            text.erase(comma, entry.size + 1);
            break;
        case 2:
            text.insert(comma, text.substr(comma, entry.size + 1));
            break;
        default:
            text.replace(value.begin, value.size, random.pick(kAwkwardValues));
    }
}

void Damage_Grid(std::string& text, Random& random) {
    const std::size_t to = Any_Place(text, random), from = Any_Place(text, random);
    // A line break is neither moved nor overwritten, so every row keeps its length; such an edit
    // changes nothing.
    if (text[to] == '\n' || text[from] == '\n') return;
    if (random.range(0, 2) == 0) {
        std::swap(text[to], text[from]);
    } else {
        text[to] = text[from];
    }
}

void Damage_Bytes(std::string& text, const std::vector<std::string>& words, Random& random) {
    const Stretch stretch = Any_Stretch(text, random);
    const std::size_t place = Any_Place(text, random);
    // Without words the smaller range keeps the draw away from the default case, which must pick
    // one.
    switch (random.range(0, words.empty() ? 6 : 12)) {
        case 0:
            text[place] = static_cast<char>(text[place] ^ 1 << random.range(0, 8));
            break;
        case 1:
            text[place] = static_cast<char>(random.range(0, 256));
            break;
        case 2:
            text.erase(stretch.begin, stretch.size);
            break;
        case 3:
            text.insert(place, text.substr(stretch.begin, stretch.size));
            break;
        case 4:
            text.insert(place, stretch.size, text[place]);
            break;
        case 5:
            text.resize(place);
            break;
        default:
            text.insert(place, random.pick(words));
    }
}

}  // namespace

std::string Mutator::Mutate(std::string input, Random& random) const {
    const bool keeps_Shape = shape != Input_Shape::Free && random.range(0, 4) > 0;
    // An edit can erase the whole text, and the next would have no place to draw, so the loop also
    // stops on empty.
    for (int edits = 1 << random.range(0, shape == Input_Shape::Json ? 3 : 4); edits > 0 && !input.empty(); --edits) {
        if (!keeps_Shape) {
            Damage_Bytes(input, words, random);
        } else if (shape == Input_Shape::Json) {
            Damage_Json(input, random);
        } else {
            Damage_Grid(input, random);
        }
    }
    return input;
}
