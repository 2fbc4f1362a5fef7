// The pointing hands that the player can see, wherever they lie.
#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "foundation/components/pointing_hand.h"

inline std::vector<Ref<Object>> Seen_Hands() {
    std::vector<Ref<Object>> seen;
    for (const Object* root : app().world().roots()) {
        root->for_each<Pointing_Hand>([&seen](Pointing_Hand& hand) {
            if (hand.Is_Seen()) seen.push_back(hand.object());
        });
    }
    return seen;
}
