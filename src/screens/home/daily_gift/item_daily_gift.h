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

class Item_Daily_Gift final : public Component {
public:
    static Item_Daily_Gift& Build(Object& object, int day);

    void Set_Data(Status_Collect_Daily status_Collect_Daily, int amount, bool shows_Key);

private:
    Ref<Label> m_Txt_Amount;
    Ref<Object> m_Obj_Currency, m_Obj_Key;  // only two days have the key
    Ref<Object> m_Obj_Highlight, m_Obj_Claimed;
};
