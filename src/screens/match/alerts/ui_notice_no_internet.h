// Says for two seconds why a video or a purchase is not to be had. It lies over everything, and runs on while the match
// is frozen.
#pragma once

#include "foundation/base_ui.h"
#include "foundation/data/model_name.h"

class UI_Notice_No_Internet : public Base_UI {
public:
    static constexpr float kShownSeconds = 2;

    static UI_Notice_No_Internet& Build(Object& object);

    static Model_Name Not_Enough_Gem_Text();

    using Base_UI::Open_UI;
    void Open_UI(Type_Notice_In_Game type_Notice) override;

private:
    void OnReadyOpenUI() override;

    Ref<Animator> m_Anim;
    Ref<Label> m_Content_Alert;
    Type_Notice_In_Game m_Type_Notice{};
    Tween m_Close;
};
