// The level format of a tile puzzle. The game does not use it.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Confifg_BY_ME {

struct Size {
    int width = 0, height = 0;
};

struct Steps {
    int x = 0, y = 0;
};

struct Solution {
    std::vector<Steps> steps;
};

struct Tiles {
    engine::Vec2 position;
    int direction = 0;
};

struct Saws {
    engine::Vec2 position;
};

struct Locks {
    engine::Vec2 position;
    int charges = 0;
};

struct LevelData {
    Size size;
    Solution solution;
    std::vector<Tiles> tiles;
    std::vector<Saws> saws;
    std::vector<int> walls, bombs;
    std::vector<Locks> locks;
    std::vector<int> rotators, colors;
    engine::Vec2 offset;
    int moves = 0;
    std::vector<int> tileFeatures;
};

}  // namespace Confifg_BY_ME
