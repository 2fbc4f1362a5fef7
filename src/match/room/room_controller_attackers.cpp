// The monsters at a room's door: those that are hitting it and, in the line-up variant, those that wait their turn.
#include "defences/bed/bed_controller.h"
#include "defences/golems/golem_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/my_extensions.h"
#include "foundation/recycle_bin.h"
#include "foundation/root_manager.h"
#include "match/data_in_game.h"
#include "match/layers.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"

namespace {

// A third attacker is the first to exceed this.
constexpr int kMostAttackersInLineUp = 2;
constexpr float kMeteoriteGraceSeconds = 1;
constexpr float kQueueClearance = 0.2f;

// Compares addresses through the projection, so a const monster can be looked up without making a
// reference to it.
bool Is_Listed(const Room_Controller::List<Base_Boss>& list, const Base_Boss& boss) {
    return std::ranges::find(list, &boss, &Ref<Base_Boss>::get) != list.end();
}

}  // namespace

// A monster that was listed before it began to hit is never counted.
void Room_Controller::Set_Status_Attacking(Base_Boss& boss, bool is_From_Golem) {
    if (Check_Contain_In_Boss_Attacking(boss)) return;
    // Raised before the notice below, which reads this total to decide whether the room is under
    // attack.
    ++m_Total_Boss_Attack;
    Add_Boss_Attacking(boss, false);
    Notify_Attacking(is_From_Golem);
    if (boss.Get_Boss_ADC() && m_Bed && m_Bed->Get_Golem()) m_Bed->Get_Golem()->is_Boss_ADC_Attacking = true;
    // Holds for the first attacker only; a second one brings the total to 2 and does not start the
    // loop again.
    if (m_Total_Boss_Attack <= 1) Loop_Active_Skill_2_Witch();
}

void Room_Controller::Stop_Status_Attacking(Base_Boss& boss) {
    if (!Check_Contain_In_Boss_Attacking(boss)) return;
    // The total is kept apart from the list. A monster listed by Add_Boss_Attacking alone was
    // never counted, so stopping it could otherwise take 0 to -1.
    m_Total_Boss_Attack = std::max(m_Total_Boss_Attack - 1, 0);
    Notify_Attacking(false);
    Remove_Boss_Attacking(boss);
}

void Room_Controller::Add_Boss_Attacking(Base_Boss& boss, bool is_From_Boss_Manager) {
    if (!Check_Contain_In_Boss_Attacking(boss)) {
        m_All_Boss_Attacking.push_back(boss);
        // Runs after the monster is listed, so that it counts itself.
        Check_Is_Full_Attacking(boss, is_From_Boss_Manager);
    }
    // The bed is told even when the monster was already listed.
    if (m_Bed) m_Bed->CheckTypeBossAttackingDoor(boss);
}

void Room_Controller::Remove_Boss_Attacking(Base_Boss& boss) {
    std::erase(m_All_Boss_Attacking, Ref(boss));
    // The count drops dead entries first, so the bed hears whether a living attacker remains. It
    // is not told when the monster leaves because of a trap's stun.
    if (!boss.Check_Stun_By_Trap() && m_Bed) m_Bed->CheckBossAttackingDoorGolemReturn(Get_Count_Boss_Attacking() > 0);
}

bool Room_Controller::Check_Contain_In_Boss_Attacking(const Base_Boss& boss) const {
    return Is_Listed(m_All_Boss_Attacking, boss);
}

void Room_Controller::Clean_Data_Boss_Attacking() {
    engine::erase_dead(m_All_Boss_Attacking);
}

int Room_Controller::Get_Count_Boss_Attacking() {
    Clean_Data_Boss_Attacking();
    return static_cast<int>(m_All_Boss_Attacking.size());
}

// Being const, it does not clear dead entries, so the caller must test the reference even when the
// list is not empty.
Ref<Base_Boss> Room_Controller::Get_Boss_Attacking() const {
    return m_All_Boss_Attacking.empty() ? nullptr : m_All_Boss_Attacking.back();
}

Ref<Base_Boss> Room_Controller::Get_Last_Boss_Attacking() {
    if (Get_Count_Boss_Attacking() == 0) return {};
    const Ref<Base_Boss> last = m_All_Boss_Attacking.back();
    // Takes the monster off the list only; the attack total and the bed are left alone.
    m_All_Boss_Attacking.pop_back();
    return last;
}

void Room_Controller::Loop_Check_Boss_Attacking() {
    std::erase_if(m_All_Boss_Attacking,
                  [this](const Ref<Base_Boss>& boss) { return !boss || boss->Get_Room_Attacking().get() != this; });
}

bool Room_Controller::Check_Tut_Use_Item() {
    // The count has just cleared dead entries, so the front one, the earliest to arrive, can be
    // used directly.
    return Get_Count_Boss_Attacking() > 0 && m_All_Boss_Attacking.front()->Check_Tut_Use_Item();
}

void Room_Controller::Check_Is_Full_Attacking(Base_Boss& boss, bool is_From_Boss_Manager) {
    // Two attackers may stay. When a third is listed in the line-up variant, the level controller
    // takes over, so it must have been set by then.
    if (Get_Count_Boss_Attacking() > kMostAttackersInLineUp && RootManager::Check_AB_Boss_Line_Up()) {
        m_Level_Controller->Room_Is_Full_Attacking(*this, boss, is_From_Boss_Manager);
    }
}

void Room_Controller::Notify_Attacking(bool is_From_Golem) {
    if (!data_Player) return;
    const bool is_Attacked = m_Total_Boss_Attack > 0;
    data_Player->Notify_Attacking(is_Attacked);
    if (!is_From_Golem) data_Player->Notify_Attacking_Door(is_Attacked);
    // Suppose an attack ends and another begins half a second later. Without this, the call left
    // from the first would switch the meteorite off in the middle of the second.
    cancel_calls("Delay_Inactive_Meteorite");
    if (is_Attacked) return data_Player->Notify_Check_Can_Active_Meteorite(true);
    call_later("Delay_Inactive_Meteorite", kMeteoriteGraceSeconds, [this] { Delay_Inactive_Meteorite(); });
}

void Room_Controller::Delay_Inactive_Meteorite() {
    // The owner may have changed during the delay, so the data is tested again.
    if (data_Player) data_Player->Notify_Check_Can_Active_Meteorite(false);
}

void Room_Controller::Add_Boss_Line_Up(Base_Boss& boss) {
    Clean_Data_Boss_Line_Up();
    Add_Once(m_All_Boss_Line_Up, Ref(boss));
}

void Room_Controller::Remove_Boss_Line_Up(Base_Boss& boss) {
    // Those behind keep their positions; Remove_And_Sort_Line_Up is the one that moves them up.
    std::erase(m_All_Boss_Line_Up, Ref(boss));
}

bool Room_Controller::Check_Contain_In_Boss_Line_Up(const Base_Boss& boss) const {
    return Is_Listed(m_All_Boss_Line_Up, boss);
}

void Room_Controller::Clean_Data_Boss_Line_Up() {
    engine::erase_dead(m_All_Boss_Line_Up);
}

int Room_Controller::Get_Count_Boss_Line_Up() {
    Clean_Data_Boss_Line_Up();
    return static_cast<int>(m_All_Boss_Line_Up.size());
}

Ref<Base_Boss> Room_Controller::Get_Boss_Transfer() const {
    return m_All_Boss_Line_Up.empty() ? nullptr : m_All_Boss_Line_Up.back();
}

void Room_Controller::Remove_First_Boss_Line_Up() {
    if (Get_Count_Boss_Line_Up() > 0) Remove_And_Sort_Line_Up(*m_All_Boss_Line_Up.front());
}

void Room_Controller::Remove_And_Sort_Line_Up(Base_Boss& boss) {
    Clean_Data_Boss_Line_Up();
    const auto released = std::ranges::find(m_All_Boss_Line_Up, Ref(boss));
    if (released == m_All_Boss_Line_Up.end()) return;
    // A monster for which the line had no room waits at the attack point, and has no stored place.
    const auto place = [this](std::size_t index) {
        // Stored places match the queue by index, front first.
        return index < m_Data_Pos_Line_Up.size() ? m_Data_Pos_Line_Up[index] : Get_Position_Door();
    };
    Vec2 look_At = Get_Position_Door_Not_Close();
    for (std::size_t i = released - m_All_Boss_Line_Up.begin(); i + 1 < m_All_Boss_Line_Up.size(); ++i) {
        // Each monster takes the place ahead of it and faces what lies before that place. If A
        // leaves the queue A, B, C, then B goes to place 0 facing the door, and C to place 1
        // facing place 0.
        m_All_Boss_Line_Up[i + 1]->Moving_To_Line_Up(place(i), std::exchange(look_At, place(i)));
    }
    boss.Force_Move_And_Attack_Door(*this);
    // Comes last because the loop's indices count the released monster. It searches afresh, so it
    // does not depend on an iterator found before the moves.
    Remove_Boss_Line_Up(boss);
}

// They stay listed in the queue.
void Room_Controller::On_Kill_Door_Success() {
    // Walks over a copy, so that a monster leaving or joining the queue during its call cannot
    // upset the loop.
    for (const Ref<Base_Boss>& boss : List<Base_Boss>(m_All_Boss_Line_Up)) {
        if (boss) boss->Destroy_Door_Complete({});
    }
}

// The monster must already be in the queue: as the third it gets stored place 2 if there is one.
// Otherwise a new place is sought and kept for later queues. The attack point means that no room
// was found, and is not stored.
Vec2 Room_Controller::Get_Position_Line_Up() {
    const int queued = Get_Count_Boss_Line_Up();
    if (queued > 0 && queued <= std::ssize(m_Data_Pos_Line_Up)) return m_Data_Pos_Line_Up[queued - 1];
    const Vec2 position = Get_New_Pos_Line_Up();
    if (position != Get_Position_Door()) m_Data_Pos_Line_Up.push_back(position);
    return position;
}

// The line runs from the door through the first attacker and on through the places so far.
Vec2 Room_Controller::Get_New_Pos_Line_Up() {
    const std::size_t places = m_Data_Pos_Line_Up.size();
    const Vec2 attacker =
        Get_Count_Boss_Attacking() > 0 ? m_All_Boss_Attacking.front()->position() : Get_Position_Door();
    if (places == 0) return Get_New_Pos_Line_Up(Get_Position_Door_Not_Close(), attacker);
    // The last two points give the line's direction: with one place, the attacker and that place;
    // with three, places 1 and 2.
    return Get_New_Pos_Line_Up(places == 1 ? attacker : m_Data_Pos_Line_Up[places - 2], m_Data_Pos_Line_Up.back());
}

Vec2 Room_Controller::Get_New_Pos_Line_Up(Vec2 previous, Vec2 current) const {
    using namespace MyExtensions;
    const Type_Direction ahead = Get_Type_Direction(previous, current);
    // Goes straight on if it can, and otherwise tries a turn to either side. The order decides
    // which free place wins.
    for (const Type_Direction way :
         {ahead, Get_Corner_Direction_By_Reflect_Clock(ahead), Get_Corner_Direction_By_Clock(ahead)}) {
        const Vec2 position = Get_Straight_Pos(current, way);
        if (Check_Can_Line_Up(position)) return position;
    }
    return Get_Position_Door();
}

bool Room_Controller::Check_Can_Line_Up(Vec2 position) const {
    // A place must be clear of walls and not belong to the queue of another room.
    return engine::overlap_circle(position, kQueueClearance, Layer_Mask::kWalls).empty() &&
           !m_Level_Controller->Check_Exist_Pos_Line_Up_In_Other_Room(*this, position);
}

bool Room_Controller::Check_Pos_Has_Exist_In_Line_Up(Vec2 position) const {
    return std::ranges::find(m_Data_Pos_Line_Up, position) != m_Data_Pos_Line_Up.end();
}

float Room_Controller::Get_Pos_Look_At(const Base_Boss& boss) {
    const bool is_Door_Left =
        MyExtensions::Get_Type_Direction(boss.position(), Get_Position_Door()) == Type_Direction::Left;
    // Gives a point one unit to the side: a monster at x 3 looks towards 2 if the door is to its
    // left, and towards 4 in every other case, including a door above or below.
    return boss.position().x + (is_Door_Left ? -1 : 1);
}

void Room_Controller::Create_Pref_Point_Line_Up(Vec2 position) {
    spawn(Data_In_Game::Get_Pref_Point_Test_Line_Up(), Recycle_Bin::Instance->object(), position);
}
