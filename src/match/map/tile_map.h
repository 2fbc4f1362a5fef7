// The layers of a map as the Tiled editor exports them. The game's own maps are text grids and do not use these.
#pragma once

#include <string>
#include <vector>

struct LayerData {
    int id = 0;
    std::string name, type;
    int x = 0, y = 0, width = 0, height = 0;
    int opacity = 0;
    bool visible = false;
    std::vector<int> data;  // tile numbers, row by row from the top
};

struct Layers {
    std::vector<LayerData> layerData;
};

struct TileMap {
    int width = 0, height = 0;
    std::vector<LayerData> layers;
};
