// Which rooms are free and which are owned.
#include "match/map/level_controller.h"

#include "defences/bed/bed_controller.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "match/camera/camera_movement.h"
#include "match/game/game_controller.h"
#include "match/map/map_layout.h"
#include "match/map/point_display_player.h"
#include "match/room/room_controller.h"
#include "monsters/all_point_restore_health.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/tutorial/ui_fake_joystick.h"

namespace {

// The member pointer lets the caller choose which of a room's door positions counts. An empty list
// gives null, as there would be no smallest element to read. Squared distances order the rooms
// just as well, and of two equal ones the first is taken.
Ref<Room_Controller> Nearest_Of(const Level_Controller::Rooms& rooms, Vec2 from,
                                Vec2 (Room_Controller::*place)() const) {
    const auto distance = [&](const Ref<Room_Controller>& room) {
        return engine::distance_squared(((*room).*place)(), from);
    };
    return rooms.empty() ? nullptr : *std::ranges::min_element(rooms, {}, distance);
}

}  // namespace

void Level_Controller::on_start() {
    // Must come before the copy below, or the reserved room would stay among the unclaimed ones.
    // The shuffle comes after the copy and affects the empty list alone, which Get_Random_Room
    // walks in order.
    Reserve_Tutorial_Room();
    m_All_Room_Not_Has_Player_Move = m_All_Room_Empty;
    MyExtensions::Shuffle(m_All_Room_Empty);
    Camera::main()->set_background(kMapThemes.at(To_Int(m_Layout->theme)).background);
    Camera_Movement::Instance->Set_Map_Renderer(*m_Ground_Tile);
    if (RootManager::Check_AB_Boss_Line_Up())
        match_channels().m_Live_Data_Loop_Time.OnValueChanged.connect(*this, &Level_Controller::Loop_Time);
}

void Level_Controller::on_disable() {
    // Done whether or not on_start connected.
    match_channels().m_Live_Data_Loop_Time.Stop_Listening(*this);
}

// Without a hint object nothing is reserved, and on an ordinary night the hint is merely hidden.
// On the tutorial night a room of the given name must exist, since the result of the search is
// used unchecked.
void Level_Controller::Reserve_Tutorial_Room() {
    if (!m_Obj_Tut_Find_Room) return;
    if (!Game_Controller::Is_Tutorial_Night()) return Hide_Tut_Find_Empty_Room();
    DataSaved::Set_Index_Claimed_Mission_Tutorial(0);
    m_Room_Tut = m_Parent_Room->find(Room_Controller::kTutorialRoomName)->get<Room_Controller>();
    // Keeps Get_Random_Room from giving the reserved room to another character.
    std::erase(m_All_Room_Empty, m_Room_Tut);
}

void Level_Controller::Loop_Time() {
    for (const Ref<Room_Controller>& room : m_All_Room_Has_Player) {
        if (room->m_Bed) room->Loop_Check_Boss_Attacking();
    }
}

void Level_Controller::Add_Data_To_Room_Empty(Room_Controller& room) {
    // A room listed twice would come up twice in each round of Get_Random_Room.
    if (std::ranges::count(m_All_Room_Empty, Ref(room)) == 0) m_All_Room_Empty.push_back(room);
}

void Level_Controller::Start_Bake_Mesh() {
    m_Nav_Mesh->bake(m_Layout->Walk_Grid());
}

Vec2 Level_Controller::Get_Random_Position_Player_Start_Game() {
    return m_Point_Display_Player->Get_Random_Postion();
}

Vec2 Level_Controller::Get_First_Position_Player_Start_Game() {
    return m_Point_Display_Player->Get_Pos_First();
}

Vec2 Level_Controller::Get_Random_Pos_Point_Restore_Health() const {
    return m_All_Point_Restore_Health->Get_Random_Point();
}

Vec2 Level_Controller::Get_Nearest_Point_Health(Vec2 from) const {
    return m_All_Point_Restore_Health->Get_Nearest_Point_Health(from);
}

Ref<Room_Controller> Level_Controller::Get_Random_Room() {
    if (m_All_Room_Empty.empty()) return {};
    // Walks the shuffled list in turn: with three rooms, calls 0, 1 and 2 give three different
    // ones and call 3 starts again. The room stays in the empty list until it is owned, but it
    // leaves the unclaimed list, so the random pick in Get_Room_Empty passes it by.
    const Ref<Room_Controller> room = m_All_Room_Empty[index_Random++ % m_All_Room_Empty.size()];
    std::erase(m_All_Room_Not_Has_Player_Move, room);
    return room;
}

// Tries the reserved tutorial room, then the unclaimed rooms, and once those are used up the
// nearest room still empty. The result is null when both lists are empty.
Ref<Room_Controller> Level_Controller::Get_Room_Empty(Vec2 pos_Player, bool is_Nearest) {
    // Only while it is free: a character whose bed has been taken asks again every frame, and would run for ever.
    if (m_Room_Tut && m_Room_Tut->m_Bed && m_Room_Tut->Get_Player_Owner() == Type_Player::None) return m_Room_Tut;
    Rooms& unclaimed = m_All_Room_Not_Has_Player_Move;
    if (unclaimed.empty()) return Nearest_Of(m_All_Room_Empty, pos_Player, &Room_Controller::Get_Position_Door);
    // This choice claims nothing, so the same room can be given again; the random pick below takes
    // its room off the list.
    if (is_Nearest) return Nearest_Of(unclaimed, pos_Player, &Room_Controller::Get_Position_Door_Not_Close);
    const Ref<Room_Controller> room = engine::random().pick(unclaimed);
    std::erase(unclaimed, room);
    return room;
}

// Moves a room from both free lists to the owned one, and does nothing if it is already there.
void Level_Controller::Add_Data_To_Room_Has_Player(Room_Controller& room) {
    if (std::ranges::count(m_All_Room_Has_Player, Ref(room)) > 0) return;
    m_All_Room_Has_Player.push_back(room);
    std::erase(m_All_Room_Empty, Ref(room));
    std::erase(m_All_Room_Not_Has_Player_Move, Ref(room));
    // Else the hint would go on pointing at a room that someone has already taken.
    if (Ref(room) == m_Room_Tut) Hide_Tut_Find_Empty_Room();
}

// Taken by value, so a caller may pass an element of this very list. The room does not return to
// the empty list here; Add_Data_To_Room_Empty does that.
void Level_Controller::Remove_Data_To_Room_Has_Player(Ref<Room_Controller> room) {
    std::erase(m_All_Room_Has_Player, room);
}

// Rebuilds the owned list in the order of the scene's children, so an index taken earlier may now
// mean another room. Every child is expected to carry a Room_Controller, and the two free lists
// are left alone.
void Level_Controller::Recheck_Room_Has_Player() {
    m_All_Room_Has_Player.clear();
    for (const Object* child : m_Parent_Room->children()) {
        const Ref<Room_Controller> room = child->get<Room_Controller>();
        if (room->m_Bed && room->Get_Player_Owner() != Type_Player::None) m_All_Room_Has_Player.push_back(room);
    }
}

// An index out of range, negative ones included, gives null.
Ref<Room_Controller> Level_Controller::Get_Room_Has_Player_By_Index(int index) const {
    return index >= 0 && index < Get_Count_All_Room_Has_Player() ? m_All_Room_Has_Player[index] : nullptr;
}

// Returns null quietly when the current player owns no room; Get_Room_Curr_Player also logs it as
// an error.
Ref<Room_Controller> Level_Controller::Find_Room_Curr_Player() const {
    const auto owner = [](const Ref<Room_Controller>& room) { return room->Get_Player_Owner(); };
    const auto found = std::ranges::find(m_All_Room_Has_Player, Game_Controller::Instance->Get_Player_Curr(), owner);
    return found != m_All_Room_Has_Player.end() ? *found : nullptr;
}

Ref<Room_Controller> Level_Controller::Get_Room_Curr_Player() const {
    const Ref<Room_Controller> room = Find_Room_Curr_Player();
    if (!room) engine::log::error("NULL : Get_Room_Curr_Player");
    return room;
}

bool Level_Controller::Check_Has_Room_Has_Player() const {
    return std::ranges::any_of(m_All_Room_Has_Player,
                               [](const auto& room) { return room->Get_Has_Character_Inside_Room(); });
}

bool Level_Controller::Check_Is_Empty_Slot_To_Build() const {
    // Uses the quiet search, since having no room yet is an ordinary answer of false here.
    const Ref<Room_Controller> room = Find_Room_Curr_Player();
    return room && room->Check_Is_Empty_Slot_To_Build();
}

// Keeps the bed for later: the joystick hint turns to it when Move_To_Bed_Empty is called. Outside
// the tutorial there is no reserved room, and the call is ignored.
void Level_Controller::Set_Bed_Empty(Object& bed) {
    if (m_Room_Tut) m_Bed_Empty = bed;
}

// Unlike the bed, the door becomes the hint's target at once, so the player is led there first.
// The point to walk to is given apart from the door object.
void Level_Controller::Set_Door_Empty(Object& door, Vec2 pos_Door) {
    if (!m_Room_Tut) return;
    m_Door_Empty = door;
    m_Pos_Door = pos_Door;
    Move_To_Door_Empty();
}

void Level_Controller::Move_To_Bed_Empty() {
    if (m_Bed_Empty)
        Canvas_In_Game::Instance->m_UI_Fake_Joystick->Set_Target_Move(*m_Bed_Empty, m_Bed_Empty->position());
}

void Level_Controller::Move_To_Door_Empty() {
    if (m_Door_Empty) Canvas_In_Game::Instance->m_UI_Fake_Joystick->Set_Target_Move(*m_Door_Empty, m_Pos_Door);
}

void Level_Controller::Hide_Tut_Find_Empty_Room() {
    MyExtensions::Set_Active(m_Obj_Tut_Find_Room, false);
}
