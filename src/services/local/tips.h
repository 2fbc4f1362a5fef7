// The gameplay tips of the video card, from data/tips.json.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/model_name.h"

struct Tip {
    std::string picture;
    Model_Name title;
    Model_Name text;
};

class Tips {
public:
    Tips();

    const std::vector<Tip>& All() const { return m_Tips; }
    // In an order shuffled for each run, so that none returns before all have been seen.
    const Tip& Next();

private:
    std::vector<Tip> m_Tips;
    std::size_t m_Shown = 0;
};
