/*
 * Shows a ward that plays in, loops, and plays out as the cooldown dial starts, and keeps the
 * cross on its room's list until removal. The single tween m_Tween_Ward holds the pending step, so
 * each change of state kills it first.
 */
#include "defences/support/cross_controller.h"

#include "defences/devices/cooldown_dial.h"
#include "defences/devices/device_parts.h"
#include "engine/animation/rig.h"
#include "match/layers.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kStartSeconds = 0.3334f;
constexpr float kEndSeconds = 0.5f;

}  // namespace

Cross_Controller& Cross_Controller::Build(Object& object) {
    auto& cross = Build_Plain<Cross_Controller>(object, Type_Turret::Cross, "devices/cross");
    cross.spineCross = Device_Parts::Add_Rig(object, "cross", {}, Order::kEffect);
    cross.spineCross->object().set_active(false);
    cross.m_Dial = Cooldown_Dial::Add_To(object);
    return cross;
}

void Cross_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Cross_In_Room(*this);
}

void Cross_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Cross_In_Room(*this);
}

void Cross_Controller::AnimCrossStart() {
    // A hide still pending from an earlier ending would otherwise blank the ward just restarted.
    m_Tween_Ward.kill();
    spineCross->object().set_active(true);
    spineCross->play("start", false);
    m_Tween_Ward = after(kStartSeconds, [this] { spineCross->play("idle", true); });
}

void Cross_Controller::CountDownTimeUse(float time) {
    m_Dial->Run(time);
    spineCross->play("end", false);
    // If the ward began under 0.3334 seconds ago, its switch to "idle" is still due and would cut
    // off the ending.
    m_Tween_Ward.kill();
    m_Tween_Ward = after(kEndSeconds, [this] { spineCross->object().set_active(false); }).real_time();
}

void Cross_Controller::ResetCrossDoorBuild() {
    m_Tween_Ward.kill();
    spineCross->object().set_active(false);
    m_Dial->Hide();
}
