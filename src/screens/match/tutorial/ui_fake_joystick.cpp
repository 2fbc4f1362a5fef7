/*
 * Keeps the tutorial hand pointing at the current goal by aiming again on a timer. Each pass
 * compares the stored target with the one that suits where the character stands; if they differ it
 * asks the level for the right one, which comes back through Set_Target_Move and starts a new
 * pass.
 */
#include "screens/match/tutorial/ui_fake_joystick.h"

#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"

namespace {

constexpr float kAimSeconds = 1.5f;
constexpr float kWaitForCharacterSeconds = 0.125f;

// A character counts as inside a room only a step past the doorway, and the hand must not send it back from there.
bool Is_Over_The_Threshold(const Level_Controller& level, Vec2 character) {
    constexpr float kStep = 1.5f;
    const Ref<Object> bed = level.Get_Bed_Empty();
    const Vec2 doorway = level.Get_Pos_Door_Empty();
    // Near the doorway and no farther from the bed than the doorway is. With the doorway 4 from
    // the bed, a character 1 from the doorway counts at 3.5 from the bed, but not at 4.5.
    return bed && glm::distance(character, doorway) < kStep &&
           glm::distance(character, bed->position()) <= glm::distance(doorway, bed->position());
}

}  // namespace

float UI_Fake_Joystick::Get_Angle(Vec2 a, Vec2 b) {
    return engine::angle_of(b - a);
}

void UI_Fake_Joystick::Set_Target_Move(Ref<Object> target, Vec2 pos) {
    m_Target_Move = target;
    pos_Temp = pos;
    // While the component is not running the target is just stored, and on_enable aims at it
    // later.
    if (running()) Play_Anim_Hand();
}

void UI_Fake_Joystick::Play_Anim_Hand() {
    // Passes also start from outside the timer, and without this each would leave another timer
    // going.
    m_Next_Aim.kill();
    if (!m_Target_Move || DataSaved::Get_Current_Loading_Level() != 0) return m_Hand->set_active(false);

    const Ref<Character_Controller> character = Game_Controller::Instance->Get_Curr_Character_Controller();
    if (!character) return Aim_Again_After(kWaitForCharacterSeconds);

    // The level answers with Set_Target_Move, which aims again.
    Level_Controller& level = *Level_Controller::Instance;
    const bool is_Inside = character->Check_Is_Inside_Room_Tut() || Is_Over_The_Threshold(level, character->position());
    if (m_Target_Move != (is_Inside ? level.Get_Bed_Empty() : level.Get_Door_Empty())) {
        return is_Inside ? level.Move_To_Bed_Empty() : level.Move_To_Door_Empty();
    }

    // Measured from the target to the character because the hand rests on the left: a target due
    // left gives a line to the right, which is no turn.
    m_Rec_Layout_Hand->set_rotation(Get_Angle(pos_Temp, character->position()));
    m_Hand->set_active(true);
    Aim_Again_After(kAimSeconds);
}

void UI_Fake_Joystick::Aim_Again_After(float seconds) {
    m_Next_Aim = after(seconds, [this] { Play_Anim_Hand(); }).real_time();
}
