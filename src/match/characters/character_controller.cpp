/*
 * Takes one figure from its spawn to a bed or to its capture. A computer player's figure is sent
 * off by Set_Target_Move, and Follow_Target then checks on each update whether the bed is still
 * free and whether it has been reached; the human's is steered by On_Move_By_JoyStick or sent by
 * Auto_Find_Room_Nearest_And_Move. Both kinds of arrival meet in Take_Bed, while On_Died is the
 * other way out. Set_Model_Player_Join_Game has to come before on_start, which asks Is_Human and
 * plays an animation on the rig loaded there.
 */
#include "match/characters/character_controller.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "engine/animation/rig.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "foundation/tags.h"
#include "match/characters/character_sensors.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/map/level_controller.h"
#include "match/models/model_anim_character.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/boss_movement.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/tutorial/ui_fake_joystick.h"

namespace {

constexpr float kHumanSpeed = 3, kComputerSpeed = 2.4f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kDoorReleaseDistance = 0.5f;
constexpr float kRoomCheckSeconds = 0.125f;
constexpr float kSecondsFromBedToClock = 1.15f;
constexpr float kDustSeconds = 0.4f;

Canvas_In_Game& Screens() {
    return *Canvas_In_Game::Instance;
}

}  // namespace

void Character_Controller::Set_Model_Player_Join_Game(bool isUsingSkin2,
                                                      const Model_Player_Join_Game& model_Player_Join_Game) {
    m_Model_Player_Join_Game = model_Player_Join_Game;
    m_Is_Moving = false;
    Model_Anim_Character& model = spawn(Data_Prefap_In_Game::Get_Pref_Spine_Character(), m_Model);
    model.Set_Data_Character(isUsingSkin2, model_Player_Join_Game.type_Character);
    m_Anim = model.Get_SkeletonAnimation();
}

bool Character_Controller::Is_Human() const {
    return Get_Type_Player() == Game_Controller::Instance->Get_Player_Curr();
}

void Character_Controller::on_start() {
    const bool is_Human = Is_Human();
    // With these sensors off, a computer player's figure neither takes a bed by touching it nor is
    // held at a door. It arrives by distance, in Follow_Target.
    for (const Ref<Object>& part : {m_Pointer, m_Obj_Player_Collider, m_Obj_Collider_Door}) part->set_active(is_Human);
    m_Agent->set_speed(is_Human ? kHumanSpeed : kComputerSpeed);
    Play_Anim(is_Human ? Type_Animation::Idle : Type_Animation::Run, true);
    if (is_Human) Loop_Check_Inside_Room();
}

void Character_Controller::on_disable() {
    // Covers a figure that is switched off while still being steered, before End_Move_By_Joystick
    // could stop the sound.
    SoundController::Stop_Sounds(Type_Sound::Character_Run);
}

void Character_Controller::Play_Anim(Type_Animation type_Animation, bool isLoop) {
    if (!m_Anim || !m_Anim->data()) return;
    const bool runs = type_Animation == Type_Animation::Run;
    const bool is_Raven = m_Model_Player_Join_Game.type_Character == Type_Character::Raven;
    m_Anim->play(runs ? "run" : is_Raven ? "Idle" : "idle", isLoop);
    // Cancelled first, so that a second run in a row does not raise dust twice as often, and so
    // that standing still ends it.
    cancel_calls("Dust");
    if (runs) call_every("Dust", 0, kDustSeconds, [this] { m_Dust->play(); });
}

void Character_Controller::Loop_Update() {
    if (Game_Controller::Get_Is_End_Level()) return;
    object().set_depth(Depth_At(position().y));
    if (m_Is_Moving) Follow_Target();
    // The lock ends once the figure is more than 0.5 from the door's hold point, whichever way it
    // went. A figure stopped with no door recorded is not let go here.
    if (m_Is_Lock_Move && m_Door_Controller &&
        glm::distance(position(), m_Door_Controller->Get_Pos_Lock_Move()) > kDoorReleaseDistance)
        Reset_Lock_Move();
}

void Character_Controller::Look_Right(bool is_Right) {
    m_Obj_Look_At->set_scale({is_Right ? 1 : -1, 1});
}

void Character_Controller::Set_Target_Move(Ref<Bed_Controller> bed_Controller) {
    m_Target_Move = bed_Controller;
    m_Is_Moving_By_Joystick = false;
    m_Is_Moving = true;
    Play_Anim(Type_Animation::Run, true);
    Move_To_Target();
}

void Character_Controller::Move_To_Target() {
    // Without a target the agent is switched off, but m_Is_Moving stays set, so Follow_Target
    // looks for a free room on the next update.
    m_Agent->set_enabled(static_cast<bool>(m_Target_Move));
    if (m_Target_Move) m_Agent->set_destination(m_Target_Move->position());
}

// With no free room to turn to, it keeps to its old way and asks again.
void Character_Controller::Follow_Target() {
    const bool is_Paused = Game_Controller::Instance->Get_Pause_Dialogue();
    // A bed counts as lost as soon as it has an owner, so two figures sent to the same bed part
    // ways when the first lies down. During a pause neither a new room nor an arrival is acted on.
    if (is_Paused || !m_Target_Move || m_Target_Move->type_Player != Type_Player::None) {
        const Ref<Room_Controller> room = Level_Controller::Instance->Get_Room_Empty(position(), false);
        if (room && !is_Paused) Set_Target_Move(room->m_Bed);
        return;
    }
    if (m_Agent->has_path()) Look_Right(m_Agent->next_corner().x > position().x);
    if (glm::distance(position(), m_Target_Move->position()) < kArrivalDistance) End_Move_To_Bed();
}

bool Character_Controller::Auto_Find_Room_Nearest_And_Move() {
    Screens().m_UI_Fake_Joystick->Hide();
    const Ref<Room_Controller> room = Level_Controller::Instance->Get_Room_Empty(position(), true);
    if (!room || object().doomed()) return false;
    // Remembered for the arrival: End_Move_To_Bed starts the clock only for a human who was sent
    // to bed, not for one who steered there.
    m_Is_Auto_Sleep = Is_Human();
    Set_Target_Move(room->m_Bed);
    return true;
}

void Character_Controller::End_Move_To_Bed() {
    if (Is_Human()) return End_Move_To_Bed(*m_Target_Move);
    // Cleared before the bed gets its owner, or Follow_Target would take the bed for lost and set
    // off to another.
    m_Is_Moving = false;
    engine::guarded("End_Move_To_Bed: ", [this] { Take_Bed(*m_Target_Move); });
    object().destroy();
}

void Character_Controller::Take_Bed(Bed_Controller& bed) {
    Screens().m_UI_GamePlay->Register_Postion_Player(Get_Type_Player(), bed.position());
    bed.Set_Player_Owner(Get_Type_Player());
    if (!m_Boss_Follow_Character) return;
    // A chaser that has followed it in turns on the bed; the door deals with one that it shuts out.
    const bool is_Chaser_Inside = m_Boss_Follow_Character->Check_Target_Attack_Bed(bed);
    const Ref<Door_Controller> door = bed.Get_Room_Controller()->m_Door;
    // For a computer player the door hears of the chaser only if it was left outside; for the
    // human it hears of it in both cases.
    if (door && (Is_Human() || !is_Chaser_Inside)) door->m_Boss_Follow_Character = m_Boss_Follow_Character;
}

void Character_Controller::End_Move_To_Bed(Bed_Controller& bed_Controller) {
    // An arrival can be reported twice, by the touch sensor and by Follow_Target, or by two beds
    // touched together. The first one counts; a second would claim another bed and open the
    // screens again.
    if (std::exchange(m_End_Move_To_Bed, true)) return;
    m_Is_Moving = false;
    m_Tween_Loop_Check_Inside_Room.kill();
    if (m_Is_Auto_Sleep) End_Auto_Sleep();
    // Has to come before the destroy, or the camera would go down with the figure that it rides
    // on.
    Release_Camera();
    object().destroy();
    // Members are still read after destroy() here and below, so this relies on the object being
    // doomed at that point and not yet gone.
    Take_Bed(bed_Controller);

    Screens().m_UI_GamePlay->Set_Active_Joystick(false);
    Screens().m_UI_GamePlay->Player_Go_To_Bed_Done();
    Screens().m_UI_Fake_Joystick->Hide();
    if (Gift_In_Game_Controller::Instance) Gift_In_Game_Controller::Instance->Start_Show_Gift();
    if (const int picks = My_Utils::Get_Number_Free_Turret(); picks > 0) Screens().m_UI_Select_Turret->Open_UI(picks);
    Game_Controller::Instance->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_1, Get_Type_Player());
    Level_Controller::Instance->Hide_Tut_Find_Empty_Room();
}

void Character_Controller::End_Auto_Sleep() {
    Screens().m_UI_GamePlay->Set_Active_Follow_Me(false);
    Game_Controller& game = *Game_Controller::Instance;
    // The delay is set on the game and captures nothing of the figure, which is destroyed long
    // before the 1.15 s are over.
    game.after(kSecondsFromBedToClock, [&game] { game.Init_Config_Time(); });
}

void Character_Controller::Release_Camera() {
    Object& camera = Camera::main()->object();
    // The camera may be riding on another figure, or on none; then it is left where it is.
    if (camera.is_below(object())) camera.set_parent({});
}

void Character_Controller::Start_Move_By_Joystick() {
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    m_Is_Moving_By_Joystick = true;
    Play_Anim(Type_Animation::Run, true);
}

void Character_Controller::On_Move_By_JoyStick(Vec2 direction) {
    Look_Right(direction.x > 0);
    // The goal is a point just ahead of the figure, renewed with each call, so the clamps below
    // limit the goal and not the figure itself.
    Vec2 destination = position() + direction;
    // A caught character is held too, but by no door: only a recorded door clamps the way.
    if (m_Is_Lock_Move && m_Door_Controller) {
        const Vec2 hold = m_Door_Controller->Get_Pos_Lock_Move();
        // With the hold at y 5 and the figure at 4.8, a push of 1 upwards aims at 5.8 and is cut
        // to 5, while a push downwards aims at 3.8 and passes. Sideways movement stays free.
        if (m_Direction_Door == Type_Direction::Top) destination.y = std::min(destination.y, hold.y);
        if (m_Direction_Door == Type_Direction::Bottom) destination.y = std::max(destination.y, hold.y);
        if (m_Direction_Door == Type_Direction::Right) destination.x = std::min(destination.x, hold.x);
        if (m_Direction_Door == Type_Direction::Left) destination.x = std::max(destination.x, hold.x);
    }
    // End_Move_By_Joystick switches the agent off, so it has to be on again before it can steer.
    m_Agent->set_enabled(true);
    m_Agent->steer_towards(destination);
}

void Character_Controller::End_Move_By_Joystick() {
    SoundController::Stop_Sounds(Type_Sound::Character_Run);
    m_Is_Moving_By_Joystick = false;
    m_Agent->set_enabled(false);
    Play_Anim(Type_Animation::Idle, true);
}

void Character_Controller::Lock_Move(Door_Controller& door_Controller, Type_Direction type_Direction) {
    m_Door_Controller = door_Controller;
    m_Is_Lock_Move = true;
    // Stored already reflected, because On_Move_By_JoyStick reads it as the way that is barred.
    m_Direction_Door = My_Utils::Get_Reflect_Direction(type_Direction);
    // Reset_Lock_Move switches this collider on again, so each lock needs its release.
    door_Controller.Set_Active_Collider_Lock_Player_Move(false);
}

void Character_Controller::Reset_Lock_Move() {
    m_Collider_Check_Inside_Room->object().set_active(false);
    // Has to precede the line that forgets the door, or its collider would stay off.
    if (m_Door_Controller) m_Door_Controller->Set_Active_Collider_Lock_Player_Move(true);
    m_Door_Controller = nullptr;
    m_Is_Lock_Move = false;
}

void Character_Controller::Set_Active_Check_Inside_Room() {
    // Off and on again on purpose: enabling runs the sensor's on_enable, which forgets the old
    // room, and its next touch then names the present one.
    m_Collider_Check_Inside_Room->object().set_active(false);
    m_Collider_Check_Inside_Room->object().set_active(true);
}

bool Character_Controller::Check_Is_Inside_Room() {
    const bool is_Inside = m_Room_Inside && m_Room_Inside->Check_Inside_In_Room(position());
    // Asking has a side effect for the human: every call also renews the tag, Untagged inside a
    // room and Character outside one.
    if (Is_Human())
        Game_Controller::Instance->Change_Tag_Character_Player(is_Inside ? Tags::Untagged : Tags::Character,
                                                               m_Room_Inside);
    return is_Inside;
}

bool Character_Controller::Check_Is_Inside_Room_Tut() {
    // The order matters: a true first half guarantees that m_Room_Inside is set before its name is
    // read.
    return Check_Is_Inside_Room() && m_Room_Inside->object().name() == Room_Controller::kTutorialRoomName;
}

void Character_Controller::Loop_Check_Inside_Room() {
    if (!Check_Is_Inside_Room()) m_Room_Inside = nullptr;
    // Schedules itself again, about eight times a second. The handle is replaced each time, so
    // killing it in End_Move_To_Bed stops the round that is pending.
    m_Tween_Loop_Check_Inside_Room = after(kRoomCheckSeconds, [this] { Loop_Check_Inside_Room(); });
}

// The collider is re-armed so that whatever it touches meets it afresh.
void Character_Controller::Change_New_Tag(std::string_view new_tag) {
    object().set_tag(std::string(new_tag));
    boxCollider->set_enabled(false);
    boxCollider->set_enabled(true);
}

// Its agent goes on where it was sent; the blow that follows ends it.
void Character_Controller::Stop_Move() {
    m_Is_Moving = m_Is_Moving_By_Joystick = false;
    m_Is_Lock_Move = true;
}

// Two monsters may land their blows in the same frame; the character is put out once.
void Character_Controller::On_Died() {
    if (object().doomed()) return;
    Stop_Move();
    // As on the way to bed, the camera is detached before its carrier is destroyed.
    Release_Camera();
    object().destroy();
    Screens().Set_Active_Btn_Join_Stick(false);
    Data_Player::Of_Slot(Get_Type_Player()).Notify_Die(true);
    // The human's capture ends the night on the result screen: a frozen match with nothing to press would leave the
    // player stuck.
    if (Is_Human()) Game_Controller::Instance->Lose_Night();
    Game_Controller::Instance->Decrease_Player_In_Map();
}
