/*
 * Shows and hides the repair work: an effect is switched on and the tool icon pulses while the
 * station is marked as repairing. RepairWork and RepairDoNotWork keep the flag, the effect and the
 * pulse in step, whereas SetHasRepairUsing alone changes just the flag.
 */
#include "defences/support/repair_station_controller.h"

#include "defences/devices/device_parts.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/room/room_controller.h"

using namespace Device_Parts;

namespace {

constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

Repair_Station_Controller& Repair_Station_Controller::Build(Object& object) {
    auto& station =
        Build_Plain<Repair_Station_Controller>(object, Type_Turret::Repair_Station, "devices/repair-station");
    station.iconRepair = station.Add_Picture(engine::sprite("devices/repair-tool"), -1, Pixels(0, 26)).object();
    station.fxRepair = Add_Effect(object, "repair").object();
    return station;
}

void Repair_Station_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Repair_In_Room(*this);
}

void Repair_Station_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Repair_In_Room(*this);
}

void Repair_Station_Controller::RepairWork() {
    // Repeated calls while work goes on change nothing, so the pulse is not restarted each time.
    if (Is_Repairing()) return;
    SetHasRepairUsing(true);
    fxRepair->set_active(true);
    StartScaling();
}

void Repair_Station_Controller::RepairDoNotWork() {
    SetHasRepairUsing(false);
    fxRepair->set_active(false);
    StopScaling();
}

void Repair_Station_Controller::StartScaling() {
    // Back to full size first, so the endless pulse swings between 1 and 0.95, a quarter second
    // each way.
    StopScaling();
    scaleTween = tween::scale(*this, *iconRepair, kPulseScale, kPulseSeconds)
                     .ease(Ease::InOutSine)
                     .loops(engine::kForever, engine::Loop::Yoyo);
}

void Repair_Station_Controller::StopScaling() {
    scaleTween.kill();
    // The pulse may be cut partway, which would leave the icon shrunk.
    iconRepair->set_scale(1);
}
