/*
 * Keeps a quarter-second pulse going on a shared channel, and turns a released touch into a click
 * on a device. Both stop once the level has ended.
 */
#include "match/game/update_manager.h"

#include "defences/devices/base_turret.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/input.h"
#include "match/camera/camera_movement.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "screens/match/canvas_in_game.h"

namespace {

constexpr float kReAimSeconds = 0.25f;

}  // namespace

Update_Manager& Update_Manager::Build(Object& object) {
    object.set_name("Update_Manager");
    return object.add<Update_Manager>();
}

// Each call books the next one, so the first call after the end breaks the chain for good.
void Update_Manager::Update_Detect_Target() {
    if (Game_Controller::Get_Is_End_Level()) return;
    match_channels().m_Live_Data_Turret_Detect_Target.Set_Value(true);
    call_later("Update_Detect_Target", kReAimSeconds, [this] { Update_Detect_Target(); });
}

void Update_Manager::Loop_Update() {
    const engine::Input& input = engine::input();
    if (!input.released() || input.pointer_over_interface() || !Canvas_In_Game::Get_Is_Map_Touchable() ||
        Game_Controller::Get_Is_End_Level())
        return;
    // The mask covers devices and turrets, so a character standing in front does not take the tap.
    const Ref<Collider> hit =
        engine::collider_at(Camera::main()->screen_to_world(input.pointer()), Layer_Mask::kDevices);
    // Something on these layers without a Base_Turret gives null, and the tap is dropped.
    const Ref<Base_Turret> device = hit ? hit->object().get<Base_Turret>() : nullptr;
    if (!device) return;
    // The match camera tells a tap from a drag; a scene without it takes every release as a tap.
    if (Camera_Movement::Instance) return Camera_Movement::Instance->Wait_Event_Move_Cam(*device);
    device->On_Ready_Click_Turret();
}
