// The warm look of a room that someone is sleeping in, faded in over its cold one.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class Tile_Layer;
struct Room_Layout;

class Room_Light : public Component {
public:
    static Room_Light& Build(Object& object, const Room_Layout& layout);

    void Set_Lit(bool is_Lit);

private:
    void Set_Brightness(float brightness);

    std::vector<Ref<Tile_Layer>> m_Layers;
    float m_Brightness = 0;
    Tween m_Fade;
};
