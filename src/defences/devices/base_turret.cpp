/*
 * Carries a device from its assembly through ownership, upgrades and taps to its replacement or
 * removal. Its owner holds a record of it under the object's id, which is written when the owner
 * is set and at each new level, and taken out when the device goes. Start_Build_New_Turret and
 * Remove_Item_Success are the two ways out, and both set m_Is_Removed so that the other cannot act
 * on the same device afterwards. Derived devices join in through virtual hooks, whose place in the
 * sequence matters.
 */
#include "defences/devices/base_turret.h"

#include "defences/devices/device_parts.h"
#include "defences/devices/device_progress.h"
#include "defences/devices/ground_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/database.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_upgrade.h"

namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kBuildFromScale = 0.3f;

// Decides the object's layer in Assemble. A new kind of turret that is not added here lands on the
// layer of ordinary devices.
bool Is_Turret(Type_Turret kind) {
    return kind == Type_Turret::Turret || kind == Type_Turret::Turret_Bed || kind == Type_Turret::Turret_Pierce;
}

}  // namespace

void Base_Turret::Assemble(Type_Turret kind) {
    type_Turret = kind;
    object().set_name(Enum_Name(kind));
    object().set_layer(Is_Turret(kind) ? Layer::Turret : Layer::Device);
    object().add<Collider>(Collider::Box{{1, 1}});
    // Pictures hang on this child, so Pop_Model can scale them without scaling the collider, which
    // sits on the device itself.
    m_Model = object().add_child("Model");
}

SpriteRenderer& Base_Turret::Add_Picture(Sprite sprite, int layer, Vec2 offset) {
    return Device_Parts::Add_Sprite(*m_Model, sprite, Order::kDevice + layer, offset);
}

void Base_Turret::Pop_Model(float scale) {
    // A pop that is still running is stopped first, or two tweens would drive the same scale. The
    // ease overshoots 1 before it settles there.
    m_Tween_Pop.kill();
    m_Model->set_scale(scale);
    m_Tween_Pop = tween::scale(*this, *m_Model, 1.f, kPopSeconds).ease(Ease::OutBack).real_time();
}

void Base_Turret::on_start() {
    // A device that was removed before its start does not come alive.
    m_Is_Live = !m_Is_Removed;
    object().set_depth(Depth_At(position().y));
    // A room that was already set is kept; otherwise the parent object is asked for one.
    if (!m_Room_Controller && object().parent()) Set_Room_Controller(object().parent()->get<Room_Controller>());
    Init_Data();
}

void Base_Turret::Init_Data() {
    // The records come first, because an override of Update_Model_By_Level may read the current
    // level's numbers through Get_Skill.
    Update_Model_Price();
    Update_Model_By_Level();
}

// Owner

void Base_Turret::Set_Type_Player(Type_Player _type_Player) {
    if (_type_Player != type_Player) {
        // The list is emptied as it is walked, so the new owner's subscriptions start from
        // nothing. Without this, the old owner's changes would still reach the device.
        for (Bool_Global_Variable* channel : std::exchange(m_Channels, {})) channel->Stop_Listening(*this);
    }
    type_Player = _type_Player;
    m_Type_Character = Player_Manager::Instance->Get_Type_Character(type_Player);
    data_Player = Player_Manager::Instance->Get_Data_Player(type_Player);
    Update_Model_Price();
    // Last, as the listeners and the player's record rely on the owner, character and prices set
    // above.
    Add_Listener();
}

void Base_Turret::Check_Data_Player() {
    if (!data_Player) data_Player = Player_Manager::Instance->Get_Data_Player(type_Player);
}

void Base_Turret::Listen(Bool_Global_Variable& channel, Action handler) {
    // Dropping the earlier subscription makes a repeated call replace the handler instead of
    // adding a second. The channel is then remembered by plain pointer, so it must still exist
    // when the owner changes.
    channel.Stop_Listening(*this);
    channel.OnValueChanged.connect(*this, std::move(handler));
    m_Channels.push_back(&channel);
}

void Base_Turret::Add_Data_To_Player() {
    // Empty tiles are not recorded, and a removed device must not put itself back after its record
    // was taken out.
    if (!data_Player || type_Turret == Type_Turret::Ground || m_Is_Removed) return;
    data_Player->Add_Turret(object().id(), {object().id(), type_Turret, level_Curr});
}

bool Base_Turret::Is_Human() const {
    return data_Player && !data_Player->m_Is_AI;
}

bool Base_Turret::Is_Current_Player() const {
    // The first test keeps a device without an owner from matching when there is no current player
    // either.
    return type_Player != Type_Player::None && type_Player == Game_Controller::Instance->Get_Player_Curr();
}

bool Base_Turret::Is_Owner() {
    const bool is_Owner = Is_Current_Player();
    Set_Active_Owner(is_Owner);
    return is_Owner;
}

void Base_Turret::Set_Active_Owner(bool isActive) {
    MyExtensions::Set_Active(m_Obj_Owner, isActive);
}

Ref<Bed_Controller> Base_Turret::Get_Bed() const {
    return m_Room_Controller ? m_Room_Controller->Get_Bed_Controller() : Ref<Bed_Controller>();
}

bool Base_Turret::Is_Working() const {
    // Also false without an owner or a room, as Get_Bed is then empty.
    return !Game_Controller::Get_Is_End_Level() && data_Player && Get_Bed();
}

// Levels

void Base_Turret::Add_Lesson_Hand(Object& parent) const {
    // From the left also in the bed's own column, as every device has its upgrade arrow on its right.
    const bool is_From_Left = m_Room_Controller && m_Room_Controller->Get_Position_Bed().x >= position().x;
    // With the bed at x 3, a device at 3 gets the hand from the left and one at 5 from the right.
    // A device without a room gets it from the right.
    Device_Parts::Add_Tutorial_Hand(parent, is_From_Left);
}

bool Base_Turret::Is_Last_Level() const {
    // Levels count from 0, so kLastLevel 19 is the twentieth level, and a piercing turret ends at
    // its fourth.
    return level_Curr >= (type_Turret == Type_Turret::Turret_Pierce ? kLastPiercingLevel : kLastLevel);
}

void Base_Turret::Update_Model_Price() {
    if (type_Turret == Type_Turret::Ground) return;
    model_Info_Turret_Curr = content().devices.Get_Data_Info_Turret(type_Turret, level_Curr);
    // The price of a step is kept in the record of the level it leads to: at level_Curr 4,
    // price_Upgrade comes from record 5.
    model_Info_Turret_Upgrade = content().devices.Get_Data_Info_Turret(type_Turret, level_Curr + 1);
    price_Upgrade = model_Info_Turret_Upgrade.price_Upgrades;
    requirement_Upgrade = model_Info_Turret_Upgrade.requirement_Upgrades;
}

// Never past the last level, whose record repeats for any level beyond it.
void Base_Turret::Upgrade_Item_Success() {
    // A next record without skills also blocks the step, leaving level and price as they were.
    if (!m_Is_Removed && !Is_Last_Level() && model_Info_Turret_Upgrade.model_Skills) InCrease_Level();
}

// Does not check for the last level itself; Upgrade_Item_Success does so before calling. The level
// must rise first, since the player's record and the prices are derived from it.
void Base_Turret::InCrease_Level() {
    ++level_Curr;
    Add_Data_To_Player();
    Update_Model_Price();
    Update_Model_By_Level();
    level_Changed.emit();
}

// Taps

void Base_Turret::On_Ready_Click_Turret() {
    // Is_Owner runs first, so a tap also refreshes the owner's marker, even on a removed device.
    if (Is_Owner() && !m_Is_Removed) On_Turret_Click();
}

void Base_Turret::On_Turret_Click() {
    if (Game_Controller::Get_Is_End_Level() || !Check_Can_Click()) return;
    if (Is_Last_Level()) return UI_Alert_InGame::Instance->Play_Anim_Max_Level();
    Canvas_In_Game::Instance->m_UI_Upgrade->Open_UI(*this, type_Player, model_Info_Turret_Upgrade,
                                                    model_Info_Turret_Curr.price_Upgrades);
}

// Building

Ref<Base_Turret> Base_Turret::Start_Build_New_Turret(Type_Turret kind, int level, bool is_Build_From_Skill) {
    // A fallen door still serves as the site of the temporary one, but a tile is built on only once.
    const bool is_Taken = m_Is_Removed && type_Turret == Type_Turret::Ground;
    if (Game_Controller::Get_Is_End_Level() || type_Player == Type_Player::None || is_Taken) return {};
    const engine::Template<Base_Turret> build = Data_Prefap_In_Game::Get_Pref_Turret(kind);
    // Nothing has changed yet, so the site stays usable.
    if (!build) return {};

    // A Safeguard's temporary door appears at the room's initial door position instead of on the
    // site, so this case needs a room.
    const bool slides_In = kind == Type_Turret::Temp_Door && m_Type_Character == Type_Character::Safeguard;
    Base_Turret& device =
        spawn(build, object().parent(), slides_In ? m_Room_Controller->Get_Pos_Door_Initial() : position());
    device.Set_Room_Controller(m_Room_Controller);
    // Must precede Set_Up_As_Built and Report_Build, which read the character and the owner's
    // state that it fills in.
    device.Set_Type_Player(type_Player);
    device.Set_Up_As_Built(level, is_Build_From_Skill);
    Create_New_Turret_Success(device);
    device.Report_Build(is_Build_From_Skill);

    // The old device skips Remove_Item_Success, which would lay an empty tile under the new one.
    // With the flag set, a removal still waiting on an effect does nothing.
    m_Is_Removed = true;
    Set_Status_Die();
    if (data_Player) data_Player->Remove_Turret(object().id());
    Remove_Ground_In_Room();
    object().destroy();
    return device;
}

void Base_Turret::Set_Up_As_Built(int level, bool is_Build_From_Skill) {
    const bool is_Safeguard = m_Type_Character == Type_Character::Safeguard;
    switch (type_Turret) {
        case Type_Turret::Turret:
        case Type_Turret::Energy_Tower:
            // Turns a level counted from 1 into one from 0: 5 becomes 4, the default 0 is raised
            // to 0 from -1, and 25 stops at 19. The player's record is then written again, as
            // Set_Type_Player stored it with the old level.
            level_Curr = std::clamp(level - 1, 0, kLastLevel);
            Add_Data_To_Player();
            break;
        case Type_Turret::Door:
            // A Safeguard's door gains a level through the full step, so level_Changed is raised
            // too.
            if (is_Safeguard) InCrease_Level();
            break;
        case Type_Turret::Temp_Door:
            m_Is_Can_Click = !is_Safeguard;
            break;
        case Type_Turret::Holy_Water:
            m_Is_Can_Click = !(is_Build_From_Skill && m_Type_Character == Type_Character::Priest);
            break;
        case Type_Turret::Turret_Bed:
            // Base_Turret_Can_Upgrade::Check_Can_Remove reads this flag for an Onslaught, so the
            // turret that came with the skill cannot be removed.
            m_Is_Remove = !(is_Build_From_Skill && m_Type_Character == Type_Character::Onslaught);
            break;
        default:
            break;
    }
    Pop_Model(kBuildFromScale);
    My_Utils::Play_Pref_Effect("build_puff", object());
}

void Base_Turret::Report_Build(bool is_Build_From_Skill) const {
    // These two saves go by the seat, Player_1, while the missions below go by whether the owner
    // is human.
    if (type_Player == Type_Player::Player_1) {
        if (type_Turret == Type_Turret::Turret) Database::instance->SetDameTaken(true);
        DataHomeGame::Instance->Set_Build_AllTurret(type_Turret);
    }
    // A computer's build completes none of the player's story missions.
    if (!Is_Human()) return;
    if (is_Build_From_Skill) Check_Skill_Build_Mission(type_Turret);
    Device_Progress::Report_Build(type_Turret, type_Player);
}

// Removing

void Base_Turret::Take_Damage(float /*damage*/, Ref<Base_Boss> base_Boss) {
    // The base keeps no health: the amount is ignored and only the monster is remembered.
    m_Base_Boss = base_Boss;
}

void Base_Turret::Remove_Item_By_Boss() {
    My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Destroy_Turret, object(), *this,
                               [this] { Remove_Item_Success(); });
}

void Base_Turret::Remove_Item_Success() {
    // Sets the flag and tests its old value in one step, so a second call, even from a hook below,
    // ends here.
    if (std::exchange(m_Is_Removed, true)) return;
    Set_Status_Die();
    // Runs while the player still holds the device's record. Before_Destroy_Game_Object runs once
    // that is gone and any empty tile is in place.
    Before_Remove_Item();
    if (data_Player) {
        data_Player->Remove_Turret(object().id());
        My_Utils::Decrease_Number_Turret_SO(data_Player, type_Turret);
    }
    // Only the real door is left out; a temporary door does leave a tile.
    if (type_Turret != Type_Turret::Door) Leave_Empty_Tile();
    const bool is_Door = type_Turret == Type_Turret::Door || type_Turret == Type_Turret::Temp_Door;
    My_Utils::Play_Pref_Effect(is_Door || type_Turret == Type_Turret::Bed ? "door_break" : "build_puff", object());
    Before_Destroy_Game_Object();
    object().destroy();
}

// The tile takes over parent, position, room and owner, so it must be laid before the device is
// destroyed. Without an owner, Start_Build_New_Turret would refuse to build on it.
void Base_Turret::Leave_Empty_Tile() {
    Ground_Controller& ground = spawn(Ground_Controller::Build, object().parent(), position());
    ground.Set_Room_Controller(m_Room_Controller);
    ground.Set_Type_Player(type_Player);
}
