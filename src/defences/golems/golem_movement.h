// A golem's legs: it strolls between random points of its room, resting now and then, and runs where a fight sends it.
#pragma once

#include <optional>
#include <span>

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Golem_Controller;

// What it does on reaching a point of its patrol.
enum class Type_Action_Golem { Idle, Run };

class Golem_Movement : public Component {
public:
    // `look_At` is the part that is mirrored to face left.
    Golem_Movement(Ref<Golem_Controller> golem, Ref<NavAgent> agent, Ref<Object> look_At)
        : m_Golem_Controller(golem), m_Agent(agent), m_Obj_Look_At(look_At) {}

    // It patrols the box around these points; with none it stays where it is.
    void Set_Data(std::span<const Vec2> all_Target_Move);
    // The middle of that box.
    Vec2 Get_Position_Fighting() const { return m_Patrol_Box ? m_Patrol_Box->center() : position(); }
    void Loop_Update();

    void Move_To_Default_Position();
    void Stop_Move_To_Default() { cancel_calls("Run_To_Default_Position"); }
    void Set_Start_Move_To_Point(Vec2 pos, Action action_Move_Done) { Start_Walk(Walk::Point, pos, action_Move_Done); }
    // To the point that a ranged monster keeps for golems.
    void Set_Start_Move_To_Por_ADC(Vec2 pos, Action action_Move_Done) {
        Start_Walk(Walk::Ranged, pos, action_Move_Done);
    }
    bool Moving_Pos_Boss_ADC() const { return m_Walk == Walk::Ranged; }
    void Set_Moving_Pos_Boss_ADC(bool is_Moving);

    // Halts without forgetting where it was going; a walk to a point can be continued.
    void Stop_Move();
    void Continue_Move();

    // Faces that way or that x, and keeps so until its next walk.
    void Update_Look_At(Type_Direction direction);
    void Update_Look_At(float x);
    Type_Direction Get_Direction_Look_At() const;

private:
    enum class Walk { None, Patrol, Point, Ranged };

    void on_start() override {
        m_Is_Start = true;
        Move_To_Default_Position();
    }
    void Start_Walk(Walk walk, Vec2 pos, Action action_Move_Done);
    void Head_For_Target();
    void On_Patrol_Arrival();
    static Type_Action_Golem Get_Random_Action_Golem();
    void Run_To_Default_Position();

    Ref<Golem_Controller> m_Golem_Controller;
    Ref<NavAgent> m_Agent;  // switched on only while walking
    Ref<Object> m_Obj_Look_At;
    std::optional<engine::Rect> m_Patrol_Box;
    Walk m_Walk = Walk::None;
    bool m_Is_Start = false;
    Vec2 m_Pos_Target;
    Action m_Action_Move_Done;
};
