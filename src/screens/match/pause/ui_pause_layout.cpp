/*
 * Builds the pause popup with its picture, its warning and its two buttons, and wires them to the
 * handlers of UI_Pause. The joystick comes from the caller and is kept, for the popup to hide
 * while it is open.
 */
#include "screens/match/pause/ui_pause.h"
#include "screens/widgets/kit.h"

UI_Pause& UI_Pause::Build(Object& object, Object& joystick) {
    auto& self = object.add<UI_Pause>();
    self.m_Obj_Btn_Joystick = joystick;
    const auto popup = kit::Popup(object, "UI_Pause", {"Paused", "Tạm dừng"}, {820, 980});
    // The cross does what Continue does, click sound included.
    popup.close.On_Click(self, &UI_Pause::_Btn_Continue_On_Click);

    kit::Picture(popup.body, "Picture", "vignettes/inn").Size(560, 350).Top(10);
    kit::Text(popup.body, "Hint", {"If you leave now, you get no reward.", "Rời đi lúc này sẽ không có thưởng."})
        .Ink(kit::kBrown)
        .Size(700, 96)
        .Top(376);
    kit::Button(popup.body, "Btn_Continue", {"Continue", "Tiếp tục"})
        .Icon("icons/play")
        .Size(560, 150)
        .Bottom(160)
        .On_Click(self, &UI_Pause::_Btn_Continue_On_Click);
    kit::Button(popup.body, "Btn_Home", {"Home", "Trang chủ"}, kit::Hue::Red)
        .Icon("icons/home")
        .Size(560, 130)
        .Bottom(10)
        .On_Click(self, &UI_Pause::_Btn_Home_On_Click);
    return self;
}
