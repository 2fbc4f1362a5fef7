// An offer of bonus cards, for gems or a video. Nothing opens it yet, and neither of its buttons has a deal behind it.
#pragma once

#include "foundation/base_ui.h"

class UI_Card_Bonus final : public Base_UI {
public:
    static UI_Card_Bonus& Build(Object& object);

private:
    static constexpr int m_Price_Card = 20;

    void Play_Anim_Close_UI() override;

    Ref<Animator> m_Anim_Popup;
};
