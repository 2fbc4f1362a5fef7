// Which room a monster attacks next, and what it goes for first there.
#include "defences/bed/bed_controller.h"
#include "defences/golems/golem_controller.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_attack_golem.h"
#include "monsters/reentry_guard.h"

namespace {

constexpr float kSecondsAtOneDoor = 20;
constexpr float kRetrySeconds = 1;
// Four failures in a row each allow another try and the fifth ends them. A choice that finds a
// room sets the count back to zero.
constexpr int kMostRetries = 4;

Level_Controller& Map() {
    return *Level_Controller::Instance;
}

}  // namespace

// One choice

void Base_Boss::Start_Move_To_Door() {
    // A choice during a retreat would leave the monster neither healing nor able to retreat again.
    if (m_Is_Moving_To_Health_Point) return;
    // A choice can lead back into this method: Attack_Chosen_Room may end in
    // On_Ready_Kill_Player_Done, which asks for the next room.
    const Reentry_Guard guard(isMovingToDoor, "Start_Move_To_Door");
    if (guard.Is_Refused()) return;

    m_Is_In_Pos_Line_Up = false;
    m_Is_Attacking_Player = false;
    Stop_Golem_Fight_For_Choice();
    // Copied now because Check_Trap_On_Leaving clears the original a few steps on, while
    // Wants_Full_Door_Of_Player still asks about it during the choice.
    m_Tmp_Moving_From_Health_Point = m_Moving_From_Health_Point;
    if (Game_Controller::Get_Is_End_Level()) return Cancle_Start_Move_To_Door();
    if (!m_Is_Live) return;

    Set_Active_Anim_Door_Attack(false);
    Set_Active_Collider_Detect_Target(false);
    // A blow begun at the last bed must not fall on the next.
    cancel_calls("On_Ready_Kill_Player_Done");
    Check_Trap_On_Leaving();
    Set_Stop_Attacking_Player();
    For_Each_Summon([](Base_Boss& bat) {
        bat.Set_Stop_Attacking_Player();
        bat.Cancle_Start_Move_To_Door();
    });

    // Has to be scheduled ahead of the choice, since an exception would leave this method before
    // any later line could do it.
    call_later("Recheck_Finded_Room", kRetrySeconds, [this] { Recheck_Finded_Room(); });
    // While the choice runs, m_Room_Attacking still holds the last room: Find_Room_V2 receives it
    // and Wants_Full_Door_Of_Player compares with it. Clearing it first would change the result.
    m_Room_Attacking = Get_Random_Room_Has_Player();
    cancel_calls("Recheck_Finded_Room");
    cancel_calls("Start_Attack");
    // Cleared after Check_Trap_On_Leaving has read it for the old room. Update_Skil_J waits until
    // it is set again.
    m_Is_Take_Damaged_To_Room = false;
    Show_Health_Bar();

    if (!m_Room_Attacking) return Retry_Choice();
    m_Count_Check_Null_Room = 0;
    // The summons, stopped above, choose rooms for themselves once this choice has succeeded.
    // After a failure they wait for the retry.
    For_Each_Summon(&Base_Boss::Start_Move_To_Door);
    Attack_Chosen_Room();
}

void Base_Boss::Stop_Golem_Fight_For_Choice() {
    // The challenge test comes first, so there the flag is left as it is. Elsewhere the exchange
    // makes sure that one fight is stopped once.
    if (Is_Challenge() || !std::exchange(m_Call_Start_Move_To_Door_From_Golem, false)) return;
    m_Boss_Attack_Golem->Stop_Attack_Golem(true);
    For_Each_Summon([](Base_Boss& bat) { bat.m_Boss_Attack_Golem->Stop_Attack_Golem(true); });
}

void Base_Boss::Check_Trap_On_Leaving() {
    // Coming from the health point excuses one departure from the trap. The exchange uses up that
    // excuse.
    const bool has_Just_Healed = std::exchange(m_Moving_From_Health_Point, false);
    if (!has_Just_Healed && m_Is_Take_Damaged_To_Room && Game_Controller::Instance->Get_Sum_Player_In_Map() >= 2) {
        Check_Stun_By_Trap();
    }
}

// The order is the priority: a bed that passes Check_Bed_Not_Kill, then the door, the temporary
// door and a live golem. With none of them the monster runs for the bed. The caller must have set
// a room.
void Base_Boss::Attack_Chosen_Room() {
    const Room_Controller& room = *m_Room_Attacking;
    if (room.Check_Bed_Not_Kill()) return Start_Move_Attack_Player();
    if (room.m_Door) return Move_And_Attack_Door(false);
    if (room.m_Temp_Door) return Move_And_Attack_Temp_Door(false);
    if (const Ref<Golem_Controller> golem = Get_Room_Golem()) return Set_Target_Golem(*golem);
    Start_Move_Attack_Player();
}

// Whether another try is allowed.
bool Base_Boss::Count_Failed_Choice() {
    return ++m_Count_Check_Null_Room <= kMostRetries && Map().Get_Count_All_Room_Has_Player() > 0;
}

void Base_Boss::Retry_Choice() {
    if (!Count_Failed_Choice()) return;
    Play_Animation(Type_Animation::Idle);
    Map().Recheck_Room_Has_Player();
    // With the list empty, Find_Room_V1 fills and shuffles it anew from the rooms the map has just
    // checked.
    m_List_Room_Will_Attacking.clear();
    m_Tween_Start_Move_To_Door.kill();
    m_Tween_Start_Move_To_Door = after(kRetrySeconds, [this] { Start_Move_To_Door(); });
}

// Comes due only when a choice has thrown.
void Base_Boss::Recheck_Finded_Room() {
    if (Count_Failed_Choice()) Start_Move_To_Door();
}

// The wish lasts until a choice uses it. During a retreat Start_Move_To_Door returns at once, and
// the flag waits for the next choice.
void Base_Boss::Force_Attack_PLayer() {
    m_Is_Force_Attack_Player = true;
    Cancle_Start_Move_To_Door();
    Start_Move_To_Door();
}

void Base_Boss::Leave_Room() {
    Set_Stop_Attacking_Player();
    Cancle_Start_Move_To_Door();
    m_Room_Attacking = nullptr;
}

// The time limit at one door, which a challenge does without

void Base_Boss::Cancle_Start_Move_To_Door() {
    cancel_calls("Start_Move_To_Door");
}

void Base_Boss::Delay_Start_Move_To_Door(float time) {
    call_later("Start_Move_To_Door", time, [this] { Start_Move_To_Door(); });
}

// Time already used is taken off: 5 seconds spent leave 15. When they run out, Start_Move_To_Door
// picks a room again.
void Base_Boss::Restart_Door_Timer(float seconds_Spent) {
    if (Is_Challenge()) return;
    Cancle_Start_Move_To_Door();
    Delay_Start_Move_To_Door(kSecondsAtOneDoor - seconds_Spent);
}

// The rules

Ref<Room_Controller> Base_Boss::Get_Random_Room_Has_Player() {
    if (std::exchange(m_Is_Force_Attack_Player, false)) return Map().Find_Room_Curr_Player();
    return RootManager::Check_AB_Boss_Line_Up() ? Map().Find_Room_V2(m_Room_Attacking, *this) : Find_Room_V1();
}

Ref<Room_Controller> Base_Boss::Find_Room_V1() {
    const Level_Controller::Rooms& owned = Map().Get_All_Room_Has_Player();
    for (const Ref<Room_Controller>& room : owned) {
        if (room && room->Check_Bed_Not_Kill()) return room;
    }
    // Two rooms take turns. From a count of 0 the increment gives 1 and the second room, then 2
    // and the first.
    if (owned.size() == 2) return owned[++m_Count_Room_Has_Player % 2];
    if (owned.size() == 1) return owned.front();

    Check_Data_Room_Will_Attacking();
    if (m_List_Room_Will_Attacking.empty()) {
        Add_Data_List_Room_Will_Attacking(owned);
        m_Turn_Force_Has_Player = std::min(m_Turn_Force_Has_Player, Get_Count_List_Room_Will_Attacking());
        if (m_List_Room_Will_Attacking.empty()) return {};
    }

    // A character standing in a room draws the monster, which now and then hesitates for a second first.
    if (const Ref<Room_Controller> occupied = Get_Room_Has_Player_In_List_Room_Will_Attacking()) {
        // Counts 0, 1 and 3 give the room, 2 and 4 give null, which Start_Move_To_Door turns into
        // a retry after a second. The rotation uses the same counter, so the two affect each
        // other.
        const int count = m_Count_Room_Has_Player++;
        return count == 0 || count % 2 == 1 ? occupied : nullptr;
    }
    if (!DataSaved::Is_Player_Mode()) return m_List_Room_Will_Attacking.front();
    return Wants_Full_Door_Of_Player() ? Take_Turn_Of_Player() : Find_Room_In_Rotation();
}

// The aggressive variant never leaves the human's door whole for long.
bool Base_Boss::Wants_Full_Door_Of_Player() const {
    if (RootManager::Get_Type_AI_Boss() != Type_AI_Boss::AI_ATK) return false;
    const Ref<Room_Controller> room = Map().Find_Room_Curr_Player();
    if (!room || !room->Check_Player_Is_Full_Health()) return false;
    // A monster that has just left another room goes there. One without a room does too, unless it
    // comes from the health point.
    return m_Room_Attacking ? m_Room_Attacking != room : !m_Tmp_Moving_From_Health_Point;
}

// The computer players' rooms in shuffled order, with the human's at every so many choices.
Ref<Room_Controller> Base_Boss::Find_Room_In_Rotation() {
    // The human's room is visited by count and not through the list, so it is dropped from the
    // front. If nothing else was left, null leads to a retry with a fresh list.
    if (m_List_Room_Will_Attacking.front()->Get_Player_Owner() == Game_Controller::Instance->Get_Player_Curr()) {
        Remove_Room_In_List_Room_Will_Attacking(0);
        if (m_List_Room_Will_Attacking.empty()) return {};
    }
    // With a turn of 3 and a count of 0, two choices come from the list and the third goes to the
    // human. That third choice leaves the front of the list in place for the next one.
    if (++m_Count_Room_Has_Player >= m_Turn_Force_Has_Player) return Take_Turn_Of_Player();

    const Ref<Room_Controller> next = m_List_Room_Will_Attacking.front();
    Remove_Room_In_List_Room_Will_Attacking(0);
    return next;
}

Ref<Room_Controller> Base_Boss::Take_Turn_Of_Player() {
    m_Count_Room_Has_Player = 0;
    Init_Turn_Force_Has_Player(Map().Get_Count_All_Room_Has_Player());
    return Map().Find_Room_Curr_Player();
}

void Base_Boss::Init_Turn_Force_Has_Player(int sum_Player) {
    m_Turn_Force_Has_Player = sum_Player < 3 ? 2 : 3;
}

// The rooms still to visit

void Base_Boss::Check_Data_Room_Will_Attacking() {
    // The list outlives a single choice, so rooms in it may have lost their owner since it was
    // filled.
    std::erase_if(m_List_Room_Will_Attacking, [](const Ref<Room_Controller>& room) {
        return !room || room->Get_Player_Owner() == Type_Player::None;
    });
}

Ref<Room_Controller> Base_Boss::Get_Room_Has_Player_In_List_Room_Will_Attacking() const {
    for (const Ref<Room_Controller>& room : m_List_Room_Will_Attacking) {
        if (room && room->Get_Has_Character_Inside_Room()) return room;
    }
    return {};
}

void Base_Boss::Add_Data_List_Room_Will_Attacking(const std::vector<Ref<Room_Controller>>& rooms) {
    // This is a copy, so shuffling and removing leave the map's own list alone.
    m_List_Room_Will_Attacking = rooms;
    MyExtensions::Shuffle(m_List_Room_Will_Attacking);
}

Ref<Room_Controller> Base_Boss::Get_Room_In_List_Room_Will_Attacking(int index) const {
    return index >= 0 && index < Get_Count_List_Room_Will_Attacking() ? m_List_Room_Will_Attacking[index] : nullptr;
}

void Base_Boss::Remove_Room_In_List_Room_Will_Attacking(int index) {
    if (index < 0 || index >= Get_Count_List_Room_Will_Attacking()) return;
    m_List_Room_Will_Attacking.erase(m_List_Room_Will_Attacking.begin() + index);
}
