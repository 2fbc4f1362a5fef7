// The skills that act on a whole room, and the tutorial's pointing at its tiles.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "defences/turrets/turret_controller.h"
#include "foundation/my_utils.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kWitchCooldownSeconds = 15;
constexpr float kTempDoorSlideSeconds = 0.5f;

// The player may have built on every one of them.
void Point_At_One_Of(const Room_Controller::List<Ground_Controller>& grounds) {
    if (const Ref<Ground_Controller> ground = Room_Controller::Get_Random_Ground(grounds)) ground->Show_Tut_4();
}

}  // namespace

void Room_Controller::Check_Skill_1_Raven() {
    if (Get_Type_Character() == Type_Character::Raven) Build_Turret_From_Gift(Type_Turret::Mining_Machine, 1, false);
}

void Room_Controller::Check_Skill_1_Priest() {
    if (Get_Type_Character() == Type_Character::Priest) Build_Turret_From_Gift(Type_Turret::Holy_Water, 1, true);
}

void Room_Controller::Check_Skill_1_Onslaught() {
    if (Get_Type_Character() == Type_Character::Onslaught) Build_Turret_From_Gift(Type_Turret::Turret_Bed, 1, true);
}

// Fires the skill at the door, then keeps itself going every 15 seconds for as long as monsters
// are attacking. Once a cooldown ends with no attacker the chain stops, and it takes a new call
// from outside to start it again.
void Room_Controller::Loop_Active_Skill_2_Witch() {
    if (!m_Is_Unlock_Skill_2_Witch || !m_Door || m_Is_CD_Skill_2_Witch) return;
    // Set before the door acts, so that a call arriving during the skill or its cooldown returns
    // at the guard and no second timer starts.
    m_Is_CD_Skill_2_Witch = true;
    m_Door->Active_Skill_2_Witch();
    after(kWitchCooldownSeconds, [this] {
        // Has to be cleared before the repeat, whose guard would otherwise return at once and end
        // the chain.
        m_Is_CD_Skill_2_Witch = false;
        if (m_Total_Boss_Attack > 0) Loop_Active_Skill_2_Witch();
    });
}

bool Room_Controller::Check_Is_Active_Skill_2_Safeguard() const {
    // The flag alone is not enough, as the room's character must also be the Safeguard.
    return m_Is_Active_Skill_2_Safeguard && Get_Type_Character() == Type_Character::Safeguard;
}

// Can be called repeatedly: while a temporary door stands, it is returned and nothing is built.
// The result is empty when there is no door to build from, when the skill is not active or when
// the building fails.
Ref<Base_Turret> Room_Controller::Check_And_Build_Skill_2_Safeguard(Ref<Base_Turret> door) {
    if (m_Door_Skill_2_Safeguard || !door || !Check_Is_Active_Skill_2_Safeguard()) return m_Door_Skill_2_Safeguard;
    m_Door_Skill_2_Safeguard = door->Start_Build_New_Turret(Type_Turret::Temp_Door, 0, false);
    if (!m_Door_Skill_2_Safeguard) return {};

    Object& temp_Door = m_Door_Skill_2_Safeguard->object();
    // The door is built at its open place, and the shut one is worked out from there along the
    // room's closing direction.
    const Vec2 shut = My_Utils::Get_New_Pos_By_Direction(temp_Door.local_position(), m_Type_Direction_Close);
    tween::move(*this, temp_Door, shut, kTempDoorSlideSeconds);
    // Apart from the slide, which ends early when the door falls on the way: the bed would keep showing its shield
    // and a later fallen door would get a second temporary one.
    after(kTempDoorSlideSeconds, [this] {
        if (m_Bed) m_Bed->State_Shield_Bed();
        Is_Active_Skill_2_Safeguard();
    });
    return m_Door_Skill_2_Safeguard;
}

// The permanent door is built from the temporary one, and just once: while it exists, further
// calls return the same door.
Ref<Base_Turret> Room_Controller::Check_And_Build_Skill_2_Safeguard_Real_Door(Base_Turret& temp_Door) {
    if (!m_Real_Door_Skill_2_Safeguard)
        m_Real_Door_Skill_2_Safeguard = temp_Door.Start_Build_New_Turret(Type_Turret::Door, 0, false);
    return m_Real_Door_Skill_2_Safeguard;
}

bool Room_Controller::Check_Show_Tut_4() {
    return Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_4);
}

bool Room_Controller::Check_Show_Tut_5() {
    return Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_5);
}

bool Room_Controller::Check_Show_Tut_6() {
    return Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_6);
}

void Room_Controller::Listener_Live_Data_Index_Claimed_Mission_Tutorial() {
    // Dead turrets are dropped first, because the lesson below dereferences the front entry
    // without checking it.
    engine::erase_dead(m_All_Turret_In_Room);
    if (Check_Show_Tut_4()) Point_At_One_Of(m_All_Ground_Using_Build_Turret);
    if (Check_Show_Tut_5() && !m_All_Turret_In_Room.empty()) m_All_Turret_In_Room.front()->Show_Tut_5();
    if (Check_Show_Tut_6()) Point_At_One_Of(m_All_Ground_Can_Build);
}

// The tile that the hand points at is kept out of the free ones, so that no gift lands on it.
void Room_Controller::Listener_Live_Data_Can_Build_Crucific_Tutorial() {
    const bool can_Build = match_channels().m_Live_Data_Can_Build_Crucific_Tutorial.Value();
    // A repeated true keeps the tile already chosen. With no free tile nothing is reserved, and
    // the choice waits for the next time that this listener runs.
    if (can_Build && !m_Ground_Build_Crucific && !m_All_Ground_Can_Build.empty()) {
        m_Ground_Build_Crucific = Get_Random_Ground(m_All_Ground_Can_Build);
        m_Ground_Build_Crucific->Show_Tut_4();
        // From here the tile is held by m_Ground_Build_Crucific instead of the free list, and the
        // branch below has to give it back.
        Remove_Ground_In_Room(m_Ground_Build_Crucific);
    } else if (!can_Build && m_Ground_Build_Crucific) {
        // The member is emptied as the tile is taken out of it, so the next true can reserve a new
        // one.
        const Ref<Ground_Controller> ground = std::exchange(m_Ground_Build_Crucific, nullptr);
        ground->Remove_Tut();
        // A tile that is about to be destroyed must not return to the free list, where a later
        // build could pick it.
        if (!ground->object().doomed()) Add_Ground_In_Room(ground);
    }
}

void Room_Controller::Remove_All_Listener() {
    match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial.Stop_Listening(*this);
    match_channels().m_Live_Data_Can_Build_Crucific_Tutorial.Stop_Listening(*this);
}
