// Map texts built in code: the shapes that cost the reader, the checks and the navigation mesh the most, shared by the
// map tests and the map benchmark.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/map/map_layout.h"

namespace map_shapes {

inline std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

inline std::string Grid(const std::vector<std::string>& lines, std::string_view theme_Line = "theme inn") {
    std::string text = std::string(theme_Line) + "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Rows of one-tile rooms side by side, each with its door below it onto a corridor, in lines `width` tiles wide.
inline std::vector<std::string> Rooms_In_Rows(int rooms_In_A_Row, int rows, int width) {
    const auto padded = [&](std::string line, char with) { return line + std::string(width - line.size(), with); };
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        lines.push_back(std::string(width, '#'));
        lines.push_back(padded(Repeated("#B", rooms_In_A_Row) + "#", '#'));
        lines.push_back(padded(Repeated("#D", rooms_In_A_Row) + "#", '#'));
        lines.push_back(padded("#", '.'));
    }
    return lines;
}

// One room of `width` by `height` tiles with its bed by its door at the top.
inline std::vector<std::string> Hall(int width, int height) {
    std::vector<std::string> lines{std::string(width + 2, '#'), "#" + std::string(width, '.') + "#",
                                   "#D" + std::string(width, '#')};
    for (int y = 0; y < height; ++y) lines.push_back("#" + std::string(width, '.') + "#");
    lines.push_back(std::string(width + 2, '#'));
    lines[3][1] = 'B';
    return lines;
}

// A corridor `size` tiles square with a room, a start point and two healing points at its top, so that every check
// runs, and below them what `carve` makes of the rest.
template <class Carve>
std::vector<std::string> Open_Square(int size, Carve carve) {
    std::vector<std::string> lines(size, std::string(size, '.'));
    lines[0] = lines[1] = lines[2] = std::string(size, '#');
    lines[1].replace(0, 3, "#B#");
    lines[2].replace(0, 3, "#D#");
    lines[4][1] = 'S';
    lines[4][size - 2] = lines[size - 2][size - 2] = 'H';
    for (int y = 6; y < size - 3; ++y) {
        for (int x = 0; x < size; ++x) {
            if (carve(x, y)) lines[y][x] = '#';
        }
    }
    return lines;
}

// Walls on the slant, one tile thick, `apart` columns from each other: the shape that bakes slowest for its corners.
inline std::vector<std::string> Diagonal_Walls(int size, int walls, int apart) {
    return Open_Square(size, [&](int x, int y) {
        const int offset = x - y;
        return offset >= 0 && offset % apart == 0 && offset / apart < walls;
    });
}

// Pillars of one tile, one tile apart, in a block `across` pillars square.
inline std::vector<std::string> Pillars(int size, int across) {
    return Open_Square(
        size, [&](int x, int y) { return x % 2 == 1 && (y - 6) % 2 == 0 && x / 2 < across && (y - 6) / 2 < across; });
}

// Every count at its bound at once, with one room as large as the rest of the map allows.
inline std::vector<std::string> Fullest() {
    std::vector<std::string> lines = Rooms_In_Rows(39, 1, 128);
    lines.back().replace(1, 48, std::string(32, 'S') + std::string(16, 'H'));
    std::vector<std::string> hall = Hall(126, 120);
    for (int x = 1; x <= 126; x += 2) hall[10][x] = '1';
    for (int x = 1; x <= 113; x += 2) hall[20][x] = '2';
    lines.insert(lines.end(), hall.begin(), hall.end());
    return lines;
}

// Lanes that wind to and fro through `pieces` blocks of 16 tiles, each lane's wall with a tooth on every other tile:
// most corners for a short outline in a piece of the navigation mesh.
inline std::vector<std::string> Toothed_Lanes(int size, int pieces) {
    return Open_Square(size, [&](int x, int y) {
        const int block = y / 16 * (size / 16) + x / 16;
        if (y < 16 || block >= pieces + size / 16) return false;
        const int lane = y % 16 / 4, across = y % 4, along = x % 16;
        const bool is_Gap = lane % 2 == 0 ? along >= 14 : along <= 1;
        return (across == 0 && !is_Gap) || (across == 1 && along % 2 == 0 && !is_Gap);
    });
}

// A row of 40 rooms above a corridor that winds down the rest of the map, with every start and healing point at its far
// end: each walk from a start point to a bed is as long as the map allows.
inline std::vector<std::string> Winding_Road() {
    constexpr int kWidth = 128, kTurns = 30, kLane = 4;  // rows from one wall across the road to the next
    std::vector<std::string> lines = Rooms_In_Rows(40, 1, kWidth);
    lines.push_back("#" + std::string(kWidth - 2, '.') + "#");
    for (int turn = 0; turn < kTurns; ++turn) {
        std::string wall(kWidth, '#');
        wall.replace(turn % 2 == 0 ? kWidth - 4 : 1, 3, "...");
        lines.push_back(wall);
        for (int row = 1; row < kLane; ++row) lines.push_back("#" + std::string(kWidth - 2, '.') + "#");
    }
    lines.back().replace(1, 48, std::string(32, 'S') + std::string(16, 'H'));
    lines.push_back(std::string(kWidth, '#'));
    return lines;
}

// The spaces that, padding a theme's line, once pushed a map's last rows past the end of what a file reader took in.
inline constexpr int kThemePadding = 6649;

// The shapes within the bounds that read, check and bake slowest for their size, the two walls on the slant first.
inline const std::vector<std::pair<std::string_view, std::vector<std::string>>>& Slowest_Shapes() {
    static const std::vector<std::pair<std::string_view, std::vector<std::string>>> kShapes{
        {"two walls on the slant", Diagonal_Walls(Map_Bounds::kMostColumns, 2, 40)},
        {"one wall on the slant", Diagonal_Walls(Map_Bounds::kMostColumns, 1, 1)},
        {"pillars to the corner bound", Pillars(Map_Bounds::kMostColumns, 14)},
        {"every count at its bound", Fullest()},
        {"every walk as long as it can be", Winding_Road()},
        {"toothed lanes to the corner bound", Toothed_Lanes(Map_Bounds::kMostColumns, 5)},
    };
    return kShapes;
}

}  // namespace map_shapes
