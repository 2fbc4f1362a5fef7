// The gameplay tips of the video card, from data/tips.json.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/model_name.h"

struct Tip {
    engine::Sprite picture;
    Model_Name title;
    Model_Name text;
};

class Tips {
public:
    Tips();

    // In an order shuffled for each run, so that none returns before all have been seen.
    const Tip& Next();

private:
    std::vector<Tip> m_Tips;
    std::size_t m_Shown = 0;
};
