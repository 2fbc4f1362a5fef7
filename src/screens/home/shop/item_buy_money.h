// The tile that changes gems into blood.
#pragma once

#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class Canvas_Home;
class CoinEffect;

class Item_Buy_Money final : public Component {
public:
    static constexpr Model_Type_Money kPrice{10, Type_Money::Coin};
    static constexpr int kBlood = 1000;

    // The blood flies over `sky` to the canvas's counter.
    static Item_Buy_Money& Build(Object& object, const Canvas_Home& canvas, Object& sky);

private:
    void on_enable() override;
    void on_disable() override;
    void Update_UI();
    void _Btn_Item_OnClick();

    Ref<CoinEffect> m_Money_Effect;
    Ref<Object> m_BG_Inactive;
};
