// A text in both of the game's languages. My_Utils::Get_Content_By_Language picks the one to show.
#pragma once

#include <string>

struct Model_Name {
    std::string name_EN;
    std::string name_VI;

    bool operator==(const Model_Name&) const = default;
};
