// The tile that changes gems into blood.
#pragma once

#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class Reward_Flight;

class Item_Buy_Money final : public Component {
public:
    // Read by the cover, the payment and the caption on the button, so the three agree.
    static constexpr Model_Type_Money kPrice{10, Type_Money::Coin};
    // Read by the credit, the flight and the layout, which prints it as "+1000".
    static constexpr int kBlood = 1000;

    static Item_Buy_Money& Build(Object& object, Reward_Flight& flight);

private:
    void on_enable() override;
    void on_disable() override;
    void Update_UI();
    void _Btn_Item_OnClick();

    Ref<Reward_Flight> m_Money_Effect;
    Ref<Object> m_BG_Inactive, m_Heap;
};
