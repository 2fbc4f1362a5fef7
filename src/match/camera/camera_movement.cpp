/*
 * Places the match camera by three routes: a glide to the bed when the component is enabled, a
 * smoothed drag while the pointer is held, and a jump with a zoom for a close-up. on_update
 * decides whether a touch may reach Pan_Camera, which records the press, follows the hold and
 * settles the tap on release. Set_Map_Renderer has to run before any dragging, because
 * Clamp_Camera works from the map corners stored there.
 */
#include "match/camera/camera_movement.h"

#include "defences/devices/base_turret.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/input.h"
#include "foundation/my_utils.h"
#include "foundation/tags.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/match_content.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"

namespace {

constexpr float kGlideSeconds = 0.25f;
constexpr float kLongestTap = 0.125f;
constexpr float kSmoothSeconds = 0.05f;
constexpr float kCloseUpSize = 4;
constexpr float kCloseUpSeconds = 2;

// One step of a critically damped spring.
Vec2 Smooth_Towards(Vec2 from, Vec2 target, Vec2& velocity, float seconds) {
    // The frequency is 2 / 0.05 = 40 per second. From rest, 1 unit away, after 0.025 s: decay is
    // e^-1 = 0.37, drift is 1, and the result lies (1 + 1) * 0.37 = 0.74 from the target.
    constexpr float kFrequency = 2 / kSmoothSeconds;
    const float decay = std::exp(-kFrequency * seconds);
    const Vec2 offset = from - target;
    const Vec2 drift = (velocity + kFrequency * offset) * seconds;
    velocity = (velocity - kFrequency * drift) * decay;
    return target + (offset + drift) * decay;
}

// Unlike std::clamp it allows the limits to cross, as they do for a view wider than the map.
float Keep_Between(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

bool Is_Dialogue_Showing() {
    const auto dialogue = Canvas_In_Game::Instance->Get_UI_Story_Dialogue_In_Game();
    return dialogue && dialogue->object().active();
}

}  // namespace

Camera_Movement& Camera_Movement::Build(Object& object) {
    object.set_name("Main_Camera");
    object.set_tag(Tags::MainCamera);
    Camera& camera = object.add<Camera>();
    auto& self = object.add<Camera_Movement>();
    self.cam = camera;
    return self;
}

void Camera_Movement::on_create() {
    Singleton::on_create();
    set_enabled(false);
}

void Camera_Movement::Set_Map_Renderer(SpriteRenderer& sprite) {
    map_Renderer = sprite;
    Update_Bound_Camera();
}

void Camera_Movement::Update_Bound_Camera() {
    const engine::Rect bounds = map_Renderer->world_bounds();
    // The corners are copied, so a sprite that is moved or resized later has to be set again.
    m_Min_Map = bounds.min;
    m_Max_Map = bounds.max;
}

Vec2 Camera_Movement::Clamp_Camera(Vec2 position) const {
    // The limits are for the centre of the view: on a map from 0 to 20 with a view 8 wide, x stays
    // between 4 and 16.
    const Vec2 half_View = cam->view().size() / 2.f;
    const Vec2 low = m_Min_Map + half_View, high = m_Max_Map - half_View;
    return {Keep_Between(position.x, low.x, high.x), Keep_Between(position.y, low.y, high.y)};
}

void Camera_Movement::Wait_Event_Move_Cam(Base_Turret& base_Turret) {
    // Not while the character runs, or the first short tap from bed would open a device touched long before.
    if (running()) m_Turret_Wait_Click = base_Turret;
}

// On the monsters' side there is no bed of the player's own, and the camera stays where the map put it.
void Camera_Movement::on_enable() {
    const Game_Controller* game = Game_Controller::Instance.get();
    if (!game || game->Get_Type_Mode_Play() != Type_Mode_Play::Player) return;
    const Ref<Room_Controller> room =
        Level_Controller::Instance ? Level_Controller::Instance->Find_Room_Curr_Player() : nullptr;
    if (!room) return;
    const Vec2 bed = room->Get_Position_Bed();
    // A touch still held from steering cannot drag the view, since its drag_Origin would be stale;
    // the next press clears both flags.
    is_First_Open_Camera = isTweenComplete = true;
    _tweenCamera.kill();
    _tweenCamera = tween::move(*this, object(), bed, kGlideSeconds).ease(Ease::Linear).on_complete([this, bed] {
        Pan_Camera();
        // Set last, so that a shift made by Pan_Camera in this frame does not leave the view off
        // the bed.
        object().set_position(bed);
    });
}

void Camera_Movement::on_update() {
    const engine::Input& input = engine::input();
    if (!input.held() && !input.released()) return;
    if (Game_Controller::Get_Is_End_Level() || !Canvas_In_Game::Get_Is_Map_Touchable()) return;
    if (input.pressed() || !isTweenComplete) Pan_Camera();
}

void Camera_Movement::Pan_Camera() {
    const engine::Input& input = engine::input();
    if (input.pointer_over_interface() || Is_Dialogue_Showing()) return;
    const Vec2 under_Pointer = cam->screen_to_world(input.pointer());
    if (input.pressed()) {
        isTweenComplete = is_First_Open_Camera = false;
        drag_Origin = under_Pointer;
        m_Time_Drag = engine::clock().time();
    }
    if (input.held()) {
        // Brings the grabbed point back under the pointer: with the camera at x 5, a grab at 7 and
        // the pointer now over 9, the target is 3.
        const Vec2 target = position() + drag_Origin - under_Pointer;
        object().set_position(Clamp_Camera(Smooth_Towards(position(), target, velocity, engine::clock().delta())));
    }
    if (input.released()) {
        // Emptied after a long drag as well, or a later tap elsewhere would open this device.
        const Ref<Base_Turret> device = std::exchange(m_Turret_Wait_Click, nullptr);
        if (device && engine::clock().time() - m_Time_Drag < kLongestTap) device->On_Ready_Click_Turret();
    }
}

Vec2 Camera_Movement::Get_Delta_Pos_Boss_Die(Type_Player type_Boss) {
    return My_Utils::Check_Is_Boss(type_Boss)
               ? match_content().m_Delta_Pos_Boss_Die_V1.at(My_Utils::Get_Id_Boss(type_Boss))
               : Vec2{};
}

void Camera_Movement::Move_Cam_To_Target(Type_Direction direction_Face, Type_Player type_Boss, Vec2 pos_Target,
                                         const Action& action_Move_Done) {
    // Only x is mirrored: facing left turns an offset of (1.5, 0.5) into (-1.5, 0.5).
    const Vec2 mirror{direction_Face == Type_Direction::Left ? -1 : 1, 1};
    object().set_position(pos_Target + Get_Delta_Pos_Boss_Die(type_Boss) * mirror);
    // Called straight after the jump, before the zoom has begun.
    if (action_Move_Done) action_Move_Done();
    tween::number<&Camera::size, &Camera::set_size>(*this, *cam, kCloseUpSize, kCloseUpSeconds).ease(Ease::InOutSine);
}
