// One day's tile in the seven-day gift.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

// Prepare_Collect is today's gift while it is unclaimed.
enum class Status_Collect_Daily { Not_Collect, Collected, Prepare_Collect };

// The days of the row, counted from 0.
namespace Gift_Day {

inline constexpr int kCount = 7;
inline constexpr int kRareKey = 2;
inline constexpr int kLegendaryKey = 6;

// What the day pays when it does not give a key.
constexpr Type_Reward Currency(int day) {
    return day == 1 || day == 4 || day == 6 ? Type_Reward::Coin : Type_Reward::Money;
}

}  // namespace Gift_Day

class Item_Daily_Gift : public Component {
public:
    static Item_Daily_Gift& Build(Object& object, int day);

    void Set_Data(Status_Collect_Daily status_Collect_Daily, int amount, bool shows_Key);

protected:
    // Where the parts of a tile go, about its centre.
    struct Shape {
        float width, pile_Size, glow_Size, rays_Size, amount_Type;
        Vec2 pile, amount;
    };

    // `key` adds what the tile shows in place of its currency, on the days that have a key.
    void Build_Tile(Object& object, int day, const Shape& shape, Object& (*key)(Object& tile));

private:
    Ref<Label> m_Txt_Amount;
    Ref<Object> m_Obj_Currency, m_Obj_Key;  // only two days have the key
    Ref<Object> m_Obj_Highlight, m_Obj_Claimed;
};

// The week's last tile, as wide as three, with the legendary chest on it until its key has been given.
class Item_Day_7 final : public Item_Daily_Gift {
public:
    static Item_Day_7& Build(Object& object);
};
