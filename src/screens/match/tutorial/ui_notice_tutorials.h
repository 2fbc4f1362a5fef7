// The card that names the tutorial's current mission. It takes no taps.
#pragma once

#include "foundation/base_ui.h"

class UI_Notice_Tutorials : public Base_UI {
public:
    static UI_Notice_Tutorials& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Type_Mission_Tut type_Mission) override;

private:
    void OnReadyOpenUI() override;

    Type_Mission_Tut m_Mission_Tut{};
    Ref<Label> m_Txt_Mission, m_Txt_Step;
    Ref<Animator> m_Anim;
};

namespace My_Utils {

// Whether the last mission, the cross, is due and that player has the power for it.
bool Check_Tut_Mission_7(Type_Player type_Player);

}  // namespace My_Utils
