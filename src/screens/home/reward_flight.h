// Gems and blood flying from a popup to the frame's counters. A reward is credited first and flown afterwards, so
// quitting in mid-flight loses nothing.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class Canvas_Home;
class CoinEffect;

class Reward_Flight final : public Component {
public:
    // Build it last in its popup, so that the coins are drawn over the rest.
    static Reward_Flight& Build(Object& object, const Canvas_Home& canvas);

    // Adds to the balance without telling the counters.
    static void Credit(Type_Reward currency, int amount);
    // Flies an amount that has been credited, and then tells the counters.
    void Play(Type_Reward currency, int amount, Vec2 from, Action done = {});

private:
    Ref<CoinEffect> m_Coin_Effect, m_Money_Effect;
};
