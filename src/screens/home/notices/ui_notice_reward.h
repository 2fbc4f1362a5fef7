// Two short notices of something received, which close by themselves.
#pragma once

#include "foundation/base_ui.h"

// It credits nothing: whoever opens it has granted the boosters.
class UI_Notice_Reward_Item_Support final : public Base_UI {
public:
    static UI_Notice_Reward_Item_Support& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Type_Item_Support type_Item_Support, int amount) override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Amount;
    Tween m_Tween_Close;
};

// It makes the character owned.
class UI_Notice_Reward_Skin final : public Base_UI {
public:
    static UI_Notice_Reward_Skin& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Type_Character skin_Character) override;

private:
    Ref<Image> m_Icon;
    Tween m_Tween_Close;
};
