// The warm look of a room that someone is sleeping in, faded in over its cold one.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class Tile_Layer;
struct Room_Layout;

class Room_Light : public Component {
public:
    static Room_Light& Build(Object& object, const Room_Layout& layout);

    // `is_Own`: the player sleeps here.
    void Set_Lit(bool is_Lit, bool is_Own);

private:
    void Set_Brightness(float brightness);

    std::vector<Ref<Tile_Layer>> m_Layers;
    Ref<Tile_Layer> m_Rug;
    bool m_Is_Own = false;
    float m_Brightness = 0;
    Tween m_Fade;
};
