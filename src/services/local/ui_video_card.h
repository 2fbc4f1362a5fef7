// The local stand-in for a rewarded video: a gameplay tip that fills the window while a ring runs down. It holds the
// game and its input for as long as it is up, whatever the time scale.
#pragma once

#include "foundation/prelude.h"

class UI_Video_Card : public Component {
public:
    static UI_Video_Card& Build(Object& object);

    // Raised once: with true when the ring ran out, with false when the player skipped.
    Signal<bool> on_ended;

private:
    void on_create() override;
    void Show_Time_Left(float seconds);
    void _Btn_Skip_OnClick();
    void End(bool finished);

    Ref<Group> m_Group;
    Ref<Image> m_Img_Tip;
    Ref<Label> m_Txt_Title;
    Ref<Label> m_Txt_Tip;
    Ref<Image> m_Img_Ring;
    Ref<Label> m_Txt_Seconds;

    engine::Application::Hold m_Hold;
    Tween m_Countdown;
};
