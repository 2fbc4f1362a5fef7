// Which room a monster goes for next in the line-up variant, where a door has places for two and the rest queue.
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"

namespace {

// Room_Is_Full_Attacking leans on the same limit: a third monster is sent elsewhere or into a
// queue.
bool Has_Place_At_Door(const Ref<Room_Controller>& room) {
    return room->Get_Count_Boss_Attacking() < 2;
}

int Queue_Length(const Ref<Room_Controller>& room) {
    return room->Get_Count_Boss_Line_Up();
}

// Null for an empty list, which callers use as "no such room"; `pick` is reached only when there
// is something to pick from.
Ref<Room_Controller> Any_Of(const Level_Controller::Rooms& rooms) {
    return rooms.empty() ? nullptr : engine::random().pick(rooms);
}

}  // namespace

// The level plays no part. With 2 owned rooms the answer is 2, with 3 or more it is 3.
int Level_Controller::Init_Turn_Force_Has_Player(Type_Level) const {
    return Get_Count_All_Room_Has_Player() < 3 ? 2 : 3;
}

// The number is worked out on each call, but try_emplace stores it only for a new key, so rooms
// won or lost later do not change it.
int Level_Controller::Get_Turn_Force_Boss_Attack_Player(std::uint64_t key, Type_Level level) {
    return m_Map_Turn_Force_Boss_Attack_Player.try_emplace(key, Init_Turn_Force_Has_Player(level)).first->second;
}

// Starting from -1 makes the first result 0, then 1, 2 and so on; Find_Room_Normal takes it modulo
// 2.
int Level_Controller::Add_Data_Map_Count_Room_Has_Player(std::uint64_t key) {
    return ++m_Map_Count_Room_Has_Player.try_emplace(key, -1).first->second;
}

// Works on a copy, so callers may thin the result further without touching the owned list.
Level_Controller::Rooms Level_Controller::Get_Usable_Rooms_But(Ref<Room_Controller> excluded) const {
    Rooms rooms = m_All_Room_Has_Player;
    std::erase_if(rooms, [&](const Ref<Room_Controller>& room) { return !room->m_Bed || room == excluded; });
    return rooms;
}

// The last fallback draws on rooms with a place: the first check fails only when a usable room
// other than `prev_Room` has one. A null from Find_Room_Normal is passed on as it is.
Ref<Room_Controller> Level_Controller::Find_Room_V2(Ref<Room_Controller> prev_Room, Base_Boss& boss) {
    if (Check_Has_Room_Line_Up(prev_Room)) return Find_Room_To_Line_Up(prev_Room, boss);
    const Ref<Room_Controller> room = Find_Room_Normal(boss);
    return !room || Has_Place_At_Door(room) ? room : Find_Room_Has_Lower_2_Player({});
}

Ref<Room_Controller> Level_Controller::Find_Room_Normal(Base_Boss& boss) {
    const std::uint64_t key = boss.object().id();
    // Asked for before the early returns, so the number is fixed even when this choice does not
    // use it.
    const int turn_Force = Get_Turn_Force_Boss_Attack_Player(key, Game_Controller::Instance->Get_Level());
    const Rooms& owned = m_All_Room_Has_Player;
    const auto unguarded = std::ranges::find_if(owned, [](const auto& room) { return room->Check_Bed_Not_Kill(); });
    if (unguarded != owned.end()) return *unguarded;
    if (owned.size() == 1) return owned[0];
    // The counter gives 0, 1, 2, so the monster takes the first room, the second, then the first
    // again.
    if (owned.size() == 2) return owned[Add_Data_Map_Count_Room_Has_Player(key) % 2];
    return Find_Room_Among_Candidates(boss, turn_Force);
}

// The monster works through a shuffled list of its own, but comes to the human's room only on its forced turns.
Ref<Room_Controller> Level_Controller::Find_Room_Among_Candidates(Base_Boss& boss, int turn_Force) {
    // Read before any increase below, so all the tests in this call see the old count.
    const int turn = boss.Get_Count_Room_Has_Player();
    boss.Check_Data_Room_Will_Attacking();
    if (boss.Get_Count_List_Room_Will_Attacking() == 0) {
        boss.Add_Data_List_Room_Will_Attacking(m_All_Room_Has_Player);
        // Lowers only this call's copy; the number stored for the monster stays.
        turn_Force = std::min(turn_Force, boss.Get_Count_List_Room_Will_Attacking());
    }
    if (const Ref<Room_Controller> occupied = boss.Get_Room_Has_Player_In_List_Room_Will_Attacking()) {
        boss.Increase_Count_Room_Has_Player();
        // Counts 0, 1 and 3 yield the occupied room, while 2 and 4 yield null, which Find_Room_V2
        // also returns.
        return turn == 0 || turn % 2 == 1 ? occupied : nullptr;
    }

    Ref<Room_Controller> room = boss.Get_Room_In_List_Room_Will_Attacking(0);
    if (!room || !DataSaved::Is_Player_Mode()) return room;
    if (room->Get_Player_Owner() == Game_Controller::Instance->Get_Player_Curr()) {
        boss.Remove_Room_In_List_Room_Will_Attacking(0);
        room = boss.Get_Room_In_List_Room_Will_Attacking(0);
    }
    // With a force of 3, counts 0 and 1 take from the list and count 2 gives the human's room. The
    // candidate stays listed then, because its removal comes later.
    if (turn + 1 >= turn_Force) {
        boss.Reset_Count_Room_Has_Player();
        return Get_Room_Curr_Player();
    }
    boss.Increase_Count_Room_Has_Player();
    // Null when the human's room was the last one listed.
    if (room) boss.Remove_Room_In_List_Room_Will_Attacking(0);
    return room;
}

bool Level_Controller::Check_Has_Room_Line_Up(Ref<Room_Controller> prev_Room) const {
    const Rooms others = Get_Usable_Rooms_But(prev_Room);
    // With no other usable room none_of is true, so the answer is yes and Find_Room_To_Line_Up
    // deals with the empty list.
    return std::ranges::any_of(others, [](const auto& room) { return Queue_Length(room) > 0; }) ||
           std::ranges::none_of(others, Has_Place_At_Door);
}

Ref<Room_Controller> Level_Controller::Find_Room_To_Line_Up(Ref<Room_Controller> prev_Room, Base_Boss& boss) {
    Rooms others = Get_Usable_Rooms_But(prev_Room);
    // Taking the minimum of an empty range is undefined, so this must come first.
    if (others.empty()) return Find_Room_Normal(boss);
    const int shortest = Queue_Length(std::ranges::min(others, {}, Queue_Length));
    // Queues of 2, 0 and 0 leave the last two rooms, and chance decides between them.
    std::erase_if(others, [&](const auto& room) { return Queue_Length(room) > shortest; });
    return Any_Of(others);
}

Ref<Room_Controller> Level_Controller::Find_Room_Has_Lower_2_Player(Ref<Room_Controller> excluded) const {
    Rooms others = Get_Usable_Rooms_But(excluded);
    std::erase_if(others, std::not_fn(Has_Place_At_Door));
    return Any_Of(others);
}

void Level_Controller::Room_Is_Full_Attacking(Room_Controller& room, Base_Boss& boss, bool is_From_Boss_Manager) {
    const bool has_Other_Rooms = Get_Count_All_Room_Has_Player() > 1;
    Ref<Room_Controller> target = has_Other_Rooms ? Find_Room_Has_Lower_2_Player(room) : room;
    if (!target) target = Find_Room_To_Line_Up(room, boss);
    if (!target) return;
    // The given monster moves only when this is the sole owned room and the call is from the boss
    // manager; otherwise the room's last attacker gives way.
    const Ref<Base_Boss> mover = !has_Other_Rooms && is_From_Boss_Manager ? boss : room.Get_Last_Boss_Attacking();
    if (mover) mover->Force_Move_And_Attack_Door(*target);
}

bool Level_Controller::Check_Exist_Pos_Line_Up_In_Other_Room(const Room_Controller& room, Vec2 pos) const {
    return std::ranges::any_of(m_All_Room_Has_Player, [&](const Ref<Room_Controller>& other) {
        return other.get() != &room && other->m_Bed && other->Check_Pos_Has_Exist_In_Line_Up(pos);
    });
}
