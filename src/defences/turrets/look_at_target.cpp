/*
 * Set_Target and the fixed update share one turning step, which stops once the level has ended.
 */
#include "defences/turrets/look_at_target.h"

#include "match/game/game_controller.h"

void Look_At_Target::Set_Target(Ref<Object> target) {
    m_Target = target;
    Loop_Fixed_Update();
}

void Look_At_Target::Loop_Fixed_Update() {
    if (m_Target && !Game_Controller::Get_Is_End_Level()) Point_At(object(), m_Target->position());
}

void Look_At_Target::Point_At(Object& object, Vec2 point) {
    // A point due right has angle 0, so the up axis turns by -90; a coincident point gives no
    // direction.
    if (point != object.position()) object.set_rotation(engine::angle_of(point - object.position()) - 90);
}
