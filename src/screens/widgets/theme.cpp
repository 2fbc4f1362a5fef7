/*
 * Builds a sprite's name from a shape and a hue: "plate" and Plum give "kit/plate-plum".
 */
#include "screens/widgets/theme.h"

#include <fmt/core.h>

#include <array>

engine::Sprite kit::Hued_Sprite(std::string_view shape, Hue hue) {
    // Keep this in the order of Hue's enumerators, which index it; `at` throws for a value beyond
    // the end.
    constexpr std::array kNames{"green", "blue", "red", "gold", "violet", "teal", "wood", "plum", "paper", "grey"};
    return engine::sprite(fmt::format("kit/{}-{}", shape, kNames.at(static_cast<std::size_t>(hue))));
}
