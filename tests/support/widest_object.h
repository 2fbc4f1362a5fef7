// The widest JSON object that the bounds let through, which the benchmarks of the readers read.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/storage/json_bounds.h"

// As many members as fit in the largest text, with names of three letters, each named once or all by one name.
inline std::string Widest_Object(bool is_One_Name) {
    constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
    constexpr std::string_view kOneName = R"("a":0,)";
    const std::size_t entry = is_One_Name ? kOneName.size() : std::string_view(R"("abc":0,)").size();
    const std::size_t members = (engine::JsonBounds{}.largest_bytes - 2) / entry;
    std::string text = "{";
    for (std::size_t i = 0; i < members; ++i) {
        if (is_One_Name) {
            text += kOneName;
        } else {
            text += fmt::format(R"("{}{}{}":0,)", kLetters[i / 4096], kLetters[i / 64 % 64], kLetters[i % 64]);
        }
    }
    text.back() = '}';
    return text;
}
