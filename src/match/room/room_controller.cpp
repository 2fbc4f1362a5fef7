// A room's owner, its places and its empty tiles.
#include "match/room/room_controller.h"

#include <ranges>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/map/map_layout.h"
#include "match/map/room_data_loader.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_light.h"

namespace {

// Counted from on_start. Tiles list themselves through Add_Ground_In_Room, and one that did so
// after the sorting would stay among the ordinary tiles.
constexpr float kTilesSettleSeconds = 1;
constexpr float kComputerWakeSeconds = 1;

}  // namespace

// Copies the map's places into the room, so the layout is not needed for them afterwards. The
// turret locations are bare points here; on_start later matches them with real tiles.
Room_Controller& Room_Controller::Build(Object& object, const Room_Layout& layout) {
    object.set_name(layout.name);
    auto& self = object.add<Room_Controller>();
    object.add<Room_Data_Loader>(layout.list_Prefap_Holder);
    self.m_Light = Room_Light::Build(object.add_child("Light"), layout);
    self.m_Door_Spot = layout.door;
    self.m_Pos_Bound_Bottom_Left = layout.bounds.min;
    self.m_Pos_Bound_Top_Right = layout.bounds.max;
    self.m_Pos_Boss_Fighting = layout.boss_Fighting;
    self.m_Pos_Golem_Fighting = layout.golem_Fighting;
    self.m_All_Location_Of_Turret_AI = layout.turret_Locations;
    self.m_All_Pos_Golem_Moves = layout.golem_Patrol;
    self.m_All_Pos_Boss_ADC = layout.ranged_Points;
    return self;
}

void Room_Controller::Compress_Data() {
    object().get<Room_Data_Loader>()->Add_New_Data_Holder();
}

void Room_Controller::on_start() {
    after(kTilesSettleSeconds, [this] { Update_Ground_To_Build_Turret(); });
}

// The owner is stored first because Get_Type_Character looks the character up through
// m_Player_Owner. Without player data, as when the room is released, the room is not welcomed and
// its listeners are dropped.
void Room_Controller::Set_Player_Owner(Type_Player type_Player) {
    m_Player_Owner = type_Player;
    data_Player = Player_Manager::Instance->Get_Data_Player(type_Player);
    if (data_Player) {
        data_Player->Set_Type_Character(Get_Type_Character(), Game_Controller::Instance->Get_Player_Curr(),
                                        Player_Manager::Instance->Get_Is_Using_Skin_2(type_Player));
        data_Player->Notify_Enter_Room(true);
    }
    // By index, because a device may add to the room as it changes hands.
    for (int i = 0, count = object().child_count(); i < count; ++i) {
        // Children that are not devices are passed over. The count was taken before the loop, so a
        // child added at the end meanwhile is not visited.
        if (const Ref<Base_Turret> device = object().child(i).get<Base_Turret>()) device->Set_Type_Player(type_Player);
    }
    // The first flag is true for whichever owner, the second only for a human one.
    m_Light->Set_Lit(type_Player != Type_Player::None, data_Player && !data_Player->Get_Is_AI());
    m_Is_Unlock_Skill_2_Witch =
        Get_Type_Character() == Type_Character::Witch && DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Witch);
    // Welcome_Owner uses data_Player without testing it, so it may run only on this branch.
    data_Player ? Welcome_Owner() : Remove_All_Listener();
}

void Room_Controller::Welcome_Owner() {
    if (m_Level_Controller) m_Level_Controller->Add_Data_To_Room_Has_Player(*this);
    if (data_Player->Get_Is_AI()) {
        // A computer owner begins to act after this pause. A human owner gets the two tutorial
        // listeners instead, and only while the loading level is 0.
        after(kComputerWakeSeconds, [this] { Start_Computer_Owner(); });
    } else if (DataSaved::Get_Current_Loading_Level() == 0) {
        Match_Channels& channels = match_channels();
        channels.m_Live_Data_Index_Claimed_Mission_Tutorial.OnValueChanged.connect(
            *this, &Room_Controller::Listener_Live_Data_Index_Claimed_Mission_Tutorial);
        channels.m_Live_Data_Can_Build_Crucific_Tutorial.OnValueChanged.connect(
            *this, &Room_Controller::Listener_Live_Data_Can_Build_Crucific_Tutorial);
    }
    Check_Skill_1_Raven();
    Check_Skill_1_Priest();
    Check_Skill_1_Onslaught();
}

Type_Character Room_Controller::Get_Type_Character() const {
    return Player_Manager::Instance->Get_Type_Character(m_Player_Owner);
}

// Looks the data up again if the owner was set before it could be found. It does not repeat the
// notices that Set_Player_Owner sends.
void Room_Controller::Check_Data_Player() {
    if (!data_Player && Player_Manager::Instance)
        data_Player = Player_Manager::Instance->Get_Data_Player(m_Player_Owner);
}

bool Room_Controller::Check_Has_Air_Conditioner() const {
    return data_Player && data_Player->Get_Sum_Air_Conditioner_Builded() > 0;
}

bool Room_Controller::Check_Has_Holy_Water_Conditioner() const {
    return data_Player && data_Player->Get_Sum_Holy_Water_Builded() > 0;
}

bool Room_Controller::Check_Bed_Not_Kill() const {
    return !m_Door && m_Bed && Get_Type_Character() != Type_Character::Safeguard;
}

bool Room_Controller::Check_Player_Is_Full_Health() const {
    // A room without a door answers false.
    return m_Door && m_Door->Check_Is_Full_Health();
}

void Room_Controller::Increase_XP_Golem(int experience) {
    if (m_Bed) m_Bed->Increase_XP_Golem(experience);
}

void Room_Controller::Update_Pos_Boss_Attack_Done() {
    if (m_Bed) m_Bed->Update_Pos_Boss_Attack_Done();
}

Vec2 Room_Controller::Get_Position_Door_Not_Close() const {
    return m_Door ? m_Door->position() : m_Door_Spot.position;
}

Vec2 Room_Controller::Get_Position_Door_Attack(Type_Player type_Boss) const {
    return m_Door ? m_Door->Get_Position_Door_Attack(type_Boss) : m_Door_Spot.Get_Position_Door_Attack(type_Boss);
}

Vec2 Room_Controller::Get_Position_Door() const {
    return m_Door ? m_Door->Get_Position_Door() : m_Door_Spot.attack_Point;
}

Vec2 Room_Controller::Get_Pos_Door_Of_Room() const {
    // The remembered place is refreshed only by a call made while the door is shut, which is why a
    // const method writes to a mutable field.
    if (m_Door && m_Door->m_Is_Closed) temp_Vec_3 = m_Door->position();
    return temp_Vec_3;
}

Vec2 Room_Controller::Get_Position_Bed(const Action& on_Missing) const {
    if (m_Bed) return m_Bed->position();
    // The default action is empty and must be tested before it is run.
    if (on_Missing) on_Missing();
    return kNoBed;
}

bool Room_Controller::Check_Inside_In_Room(float x, float y) const {
    return MyExtensions::Find_Point_In_Rectangle(m_Pos_Bound_Bottom_Left, m_Pos_Bound_Top_Right, {x, y});
}

void Room_Controller::Remove_Ground_In_Room(Ref<Ground_Controller> ground) {
    // Sorting moves a tile from the free list to the slots, so the slots are searched only when
    // the free list did not hold it.
    if (std::erase(m_All_Ground_Can_Build, ground) == 0) Remove_Ground_To_Build_Turret(ground);
}

// The matching stops at the first location that has no empty tile, and at the room's own limit.
void Room_Controller::Update_Ground_To_Build_Turret() {
    // Equals a distance of 0.00001, so only rounding differences between a tile and its location
    // are forgiven.
    constexpr float kSameSpot = 1e-10f;  // squared distance
    m_All_Ground_Using_Build_Turret.clear();
    // With nine locations on the map only the first six are tried, so their order in the layout
    // matters.
    const auto locations = m_All_Location_Of_Turret_AI | std::views::take(kMostTurretSlots);
    for (const Vec2& location : locations) {
        // Searches from the latest tile backwards and skips empty references.
        const auto ground = std::ranges::find_if(m_All_Ground_Can_Build | std::views::reverse, [&](const auto& entry) {
            return entry && engine::distance_squared(entry->position(), location) < kSameSpot;
        });
        // The base of a reverse iterator lies one past its element: a match at index 2 has base 3,
        // and a match at index 0 has base 1. Only a failed search gives the beginning of the list.
        if (ground.base() == m_All_Ground_Can_Build.begin()) break;
        // The tile must be added before the erase, because the iterator points into the list that
        // the erase shifts.
        Add_Ground_To_Build_Turret(*ground);
        m_All_Ground_Can_Build.erase(std::prev(ground.base()));
    }
    MyExtensions::Shuffle(m_All_Ground_Using_Build_Turret);
}

Ref<Ground_Controller> Room_Controller::Get_Random_Ground(const List<Ground_Controller>& grounds) {
    // The upper bound is left out of the draw: five tiles give range(0, 4) and thus index 0 to 3.
    // The empty list is answered first, since its bound would be -1.
    return grounds.empty() ? nullptr : grounds[engine::random().range(0, static_cast<int>(grounds.size()) - 1)];
}

// An ordinary turret prefers the slots and leaves the other tiles to other devices, which prefer
// the reverse; each falls back on the other list. The bed turret takes only a slot, the one
// nearest the door, and gets null when there is none.
Ref<Ground_Controller> Room_Controller::Choose_Ground_For_Gift(Type_Turret type_Turret) const {
    const List<Ground_Controller>&slots = m_All_Ground_Using_Build_Turret, &others = m_All_Ground_Can_Build;
    if (type_Turret == Type_Turret::Turret) return Get_Random_Ground(slots.empty() ? others : slots);
    if (type_Turret != Type_Turret::Turret_Bed) return Get_Random_Ground(others.empty() ? slots : others);

    // Reckoned from where the door's slide would take it, one tile on; from the doorway once the door has fallen.
    const Vec2 door = m_Door ? m_Door->Get_Position_Door_Vec2() : m_Door_Spot.position;
    const auto distance_To_Door = [door](const Ref<Ground_Controller>& slot) {
        // Squared distances order the slots just as true distances would. The slot must not be
        // null.
        return engine::distance_squared(slot->position(), door);
    };
    Ref<Ground_Controller> nearest;
    for (const Ref<Ground_Controller>& slot : slots) {
        // Of equally near slots the later wins: squared distances 4, 1 and 1 choose the third. The
        // test for an empty nearest comes first, so the distance is never taken from a null
        // reference.
        if (slot && (!nearest || distance_To_Door(slot) <= distance_To_Door(nearest))) nearest = slot;
    }
    return nearest;
}

void Room_Controller::Build_Turret_From_Gift(Type_Turret type_Turret, int level, bool is_From_Skill) {
    if (Game_Controller::Get_Is_End_Level()) return;
    const Ref<Ground_Controller> ground = Choose_Ground_For_Gift(type_Turret);
    // With no tile left the gift lapses, and the count of turrets below stays as it was.
    if (!ground) return;
    ground->Start_Build_New_Turret(type_Turret, level, is_From_Skill);
    My_Utils::Increase_Number_Turret(data_Player, type_Turret);
}
