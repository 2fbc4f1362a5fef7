/*
 * Runs a door from the moment its room is taken: it slides shut, fills its health and follows its
 * owner's channels. The room supplies the facing and a first attack point, Init_Data reports the
 * starting place back to it, and Add_Listener starts the slide once an owner is known. On_Closed
 * finishes the work that needs the door in its final place. Health lives in the leaf's bar, which
 * upgrades refill through Restore.
 */
#include "defences/door/door_controller.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_progress.h"
#include "defences/door/door_leaf.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/boss_movement.h"
#include "screens/match/bars/health_bar.h"

using namespace Device_Bonuses;

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kHoldDistance = 0.6f;
constexpr float kTempDoorHealthFactor = 1.5f;
// Check_Tut_Move_Other_Door walks these in order, so they must not rise. The repeated 0.3 makes
// two separate calls succeed at that mark.
constexpr float kTutorialThresholds[] = {0.8f, 0.7f, 0.5f, 0.3f, 0.3f, 0.2f};

// Strongest first, because Get_Factor stops at the first unlocked perk: with Skill_26 and Skill_1
// both owned the factor is 1.25, not their product.
constexpr Perk_Factor kHealthPerks[] = {
    {Type_Skill_Tree::Skill_31_Hp_Door_40_Per, 1.4f}, {Type_Skill_Tree::Skill_26_Hp_Door_25_Per, 1.25f},
    {Type_Skill_Tree::Skill_12_Hp_Door_20_Per, 1.2f}, {Type_Skill_Tree::Skill_8_Hp_Door_15_Per, 1.15f},
    {Type_Skill_Tree::Skill_1_Hp_Door_10_Per, 1.1f},
};

}  // namespace

void Door_Controller::Set_Directions(Type_Direction close, Type_Direction facing) {
    m_Type_Direction_Close = close;
    m_Type_Direction_Door = facing;
}

void Door_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (!m_Room_Controller) return;
    m_Room_Controller->Assign_Door(*this);
    // A rebuilt door is told no directions: it already stands shut, and faces as the first one did.
    const Door_Spot& spot = m_Room_Controller->Get_Door_Spot();
    if (m_Type_Direction_Door == Type_Direction::None) m_Type_Direction_Door = spot.facing;
    // This point serves until a side detector replaces it through Set_Pos_Boss_Attack.
    m_Pos_Boss_Attack = spot.attack_Point;
}

void Door_Controller::Init_Data() {
    Base_Turret_Can_Upgrade::Init_Data();
    Get_Health_Bar().Set_Force_Show_Progress(false);
    if (DataSaved::Get_Current_Loading_Level() == 0 &&
        object().parent()->name() == Room_Controller::kTutorialRoomName) {
        // The place passed is the one the door will slide to, not the one where it stands.
        Level_Controller::Instance->Set_Door_Empty(object(), Get_Position_Door_Vec2());
    }
    // The position must be read before the slide; afterwards it would be that of the shut door.
    // The room is used unchecked, so it has to be set before Init_Data runs.
    m_Room_Controller->Set_Pos_Door_Initial(position());
    m_Room_Controller->Set_Direction_Door_Initial(m_Type_Direction_Close);
    Add_Doorway_Colliders();
}

void Door_Controller::Update_Model_By_Level() {
    const bool is_Side_On = Door_Leaf::Is_Side_On(m_Type_Direction_Door);
    m_Leaf->Set_Sprite(content().match_Sprites.Get_Sprite_Door_By_Level(level_Curr, is_Side_On));
}

// The room is taken

void Door_Controller::Add_Listener() {
    Add_Data_To_Player();
    Register_Data_Coin_Energy_Change();
    // The order of the two tests matters: without an owner the flag stays unset, so an early call
    // does not use up the single setup. Once it is set, later calls end here, and the slide and
    // the subscriptions are not repeated.
    if (!data_Player || std::exchange(m_Is_Add_Listener, true)) return;

    Slide_Shut();
    Fill_Health(1);  // skills and perks count from the first upgrade
    m_Is_Unlock_Skill_2_Repairer =
        m_Type_Character == Type_Character::Repairer && DataSaved::Get_Is_Unlock_Skill_2(m_Type_Character);
    Listen_To_Owner();
    if (Is_Human()) Listen_To_Human();
    Show_Character_Effects();
}

void Door_Controller::Slide_Shut() {
    tween::move(*this, object(), Get_Position_Door_Vec2(), kSlideSeconds).on_complete([this] { On_Closed(); });
}

void Door_Controller::On_Closed() {
    // The detectors are added only now, so that they probe the tiles beside the shut door and not
    // those it passes on the way.
    Add_Side_Detectors();
    const Ref<Character_Controller> human = Game_Controller::Instance->Get_Curr_Character_Controller();
    if (human && m_Room_Controller->Check_Inside_In_Room(human->position())) {
        Game_Controller::Instance->Change_Tag_Character_Player(Tags::Untagged, m_Room_Controller);
    }
    if (m_Boss_Follow_Character && Get_Bed()) m_Boss_Follow_Character->Check_Target_Attack_Bed(*Get_Bed());
    // Set last, so whatever the calls above trigger still sees the door as not closed.
    m_Is_Closed = true;
}

void Door_Controller::Listen_To_Owner() {
    Listen(match_channels().m_Live_Data_Loop_Time, [this] { Listener_Live_Data_Loop_Time(); });
    Listen(data_Player->Get_Live_Data_Repair_Station_Change(), [this] { On_Data_Repair_Station_Change(); });
    Listen(data_Player->Get_Live_Data_Immortal_Change(), [this] { On_Data_Immortal_Change(); });
    Listen(data_Player->Get_Live_Data_Air_Conditioner_Change(), [this] { On_Data_Air_Conditioner_Change(); });
    Listen(data_Player->Get_Live_Data_Garlic_Change(), [this] { On_Data_Garlic_Change(); });
    // A rebuilt door finds these already standing.
    On_Data_Air_Conditioner_Change();
    On_Data_Garlic_Change();
}

void Door_Controller::Listen_To_Human() {
    Data_Player& human = *data_Player;
    Listen(human.Get_Live_Data_Active_Skill_1(), [this] { Listener_Live_Data_Active_Skill_1(); });
    Listen(human.Get_Live_Data_Active_Skill_2(), [this] { On_Active_Skill_2(); });
    Listen(human.Get_Live_Data_Item_Support_Meteorite(), [this] { Listener_Live_Data_Item_SP_Meteorite(); });
    Listen(human.Get_Live_Data_Live_Data_Item_Support_Door_Protect(),
           [this] { Listener_Live_Data_Item_SP_Door_Protect(); });
    Listen(human.Get_Live_Data_Live_Data_Safeguatd_Door_Shield(),
           [this] { Listener_Live_Data_Safeguard_Door_Shield(); });
    // A door rebuilt while the booster runs is protected by it.
    Listener_Live_Data_Item_SP_Door_Protect();
    // Runs once for each door object, since Add_Listener lets its setup through a single time.
    Device_Progress::Report_Owned(type_Turret, level_Curr);

    m_Is_Tutorials = Game_Controller::Is_Tutorial_Night();
    if (m_Is_Tutorials) {
        Listen(match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial,
               [this] { Listener_Live_Data_Index_Claimed_Mission_Tutorial(); });
    }
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge) {
        Listen(match_channels().m_Live_Data_Start_Burn_Door, [this] { Update_Status_Burn_Door(); });
    }
}

// Health

Health_Bar& Door_Controller::Get_Health_Bar() const {
    return m_Leaf->Bar();
}

float Door_Controller::Get_Curr_Percent_HP() const {
    return Get_Health_Bar().Get_Percent_Curr_Health();
}

bool Door_Controller::Check_Is_Full_Health() const {
    return Get_Health_Bar().Check_Is_Full_Health();
}

void Door_Controller::InCrease_Level() {
    // The base class goes first, because Restore works out the new health from level_Curr.
    Base_Turret_Can_Upgrade::InCrease_Level();
    Restore();
}

// Makes it as good as new at its present level.
void Door_Controller::Restore() {
    if (!data_Player) return;
    m_Is_Broken = false;
    Fill_Health(Get_Health_Factor());
    Get_Health_Bar().Set_Show_Progress(false);
    if (data_Player->Check_Has_Turret(Type_Turret::Cross)) End_Immortal_Now();
    m_Leaf->Stop_Shaking();
}

void Door_Controller::Fill_Health(float factor) {
    const float bonus = Get_Door_Health(m_Type_Character, !Is_Human(), level_Curr);
    // The factor scales the configured health and the character's bonus together: (100 + 20) at
    // 1.25 gives 150. The alerts are then reset, so that none still counts the health as below its
    // mark.
    Get_Health_Bar().Increae_Max_Health((static_cast<float>(Get_Skill().HP) + bonus) * factor, true);
    for (Alert& alert : m_Alerts) alert.is_Below = false;
}

float Door_Controller::Get_Health_Factor() const {
    const float perk = Get_Factor(kHealthPerks);
    if (m_Type_Character != Type_Character::Repairer) return perk;
    // The Repairer's share multiplies the perk's. With a perk of 1.1, a human gets 1.1 * 1.1 =
    // 1.21, and a computer with Skill_23 unlocked gets 1.1 * 1.3 = 1.43.
    return perk * (!Is_Human() && Has_Perk(Type_Skill_Tree::Skill_23_Skill_2_Repairer) ? 1.3f : 1.1f);
}

void Door_Controller::Create_New_Turret_Success(Base_Turret& base_Turret) {
    // Taken from the maximum, not from what is left: a door with a maximum of 200 gives 300
    // however damaged it is.
    base_Turret.Set_Data_Health(Get_Health_Bar().Get_Max_Health() * kTempDoorHealthFactor);
}

bool Door_Controller::Check_Tut_Move_Other_Door() {
    // The count is tested before it is used as an index. Each call passes one threshold at most,
    // so a drop straight to 0.45 returns true three times, for 0.8, 0.7 and 0.5, and then false
    // until health falls below 0.3.
    if (!m_Is_Tutorials || m_Tut_Thresholds_Passed == std::size(kTutorialThresholds)) return false;
    if (Get_Curr_Percent_HP() >= kTutorialThresholds[m_Tut_Thresholds_Passed]) return false;
    ++m_Tut_Thresholds_Passed;
    return true;
}

// Places

void Door_Controller::Set_Pos_Boss_Attack(Type_Direction side) {
    // The point is stored before the monster and the room are told, so that either can read the
    // new one.
    m_Pos_Boss_Attack = My_Utils::Get_Pos_Boss_Attack(position(), side);
    if (m_Boss_Follow_Character && Get_Bed()) m_Boss_Follow_Character->Change_Target_Attack_Door(*Get_Bed());
    m_Room_Controller->Update_Pos_Boss_Attack_Done();
}

Vec2 Door_Controller::Get_Position_Door_Attack(Type_Player type_Boss) const {
    // A temporary Door_Spot is filled with the door's present values, so that the door and the
    // spot its room keeps follow the same rule.
    return Door_Spot{position(), m_Type_Direction_Door, m_Pos_Boss_Attack}.Get_Position_Door_Attack(type_Boss);
}

Vec2 Door_Controller::Get_Position_Door_Vec2() const {
    // Measured from where the door stands now. Asked again after the slide, it would give a place
    // one step farther on, so the target has to be taken before the door moves.
    return My_Utils::Get_New_Pos_By_Direction(position(), m_Type_Direction_Close);
}

Vec2 Door_Controller::Get_Pos_Lock_Move() const {
    // Stepping from the origin yields the bare direction, which is then shortened: a step of (0,
    // 1) puts the hold point 0.6 above the door's middle.
    return position() + My_Utils::Get_New_Pos_By_Direction({}, m_Type_Direction_Door) * kHoldDistance;
}

void Door_Controller::Set_Active_Collider_Lock_Player_Move(bool is_Active) {
    m_Collider_Lock_Player_Move->set_active(is_Active);
}
