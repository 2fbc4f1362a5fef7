// Walks a monster to a point, to a bed or after a character, and turns it left or right. Its frame step is also the one
// that drives the monster's bar, sorting order, bats and golem fight.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Ammor_Follow;
class Base_Boss;
class Bed_Controller;
class Boss_Attack_Golem;
class Character_Controller;

class Boss_Movement : public Component {
public:
    // Adds the body, the agent, the figure's holder and the armour icon.
    static Boss_Movement& Build(Base_Boss& boss, float speed);

    Base_Boss& Get_Base_Boss() const { return *m_Base_Boss; }
    // What is seen of the monster hangs under the figure, and under that what is mirrored.
    Object& Get_Figure() const { return *m_Figure; }
    // A figure this tall hides a door that it stands below, unless it steps back.
    void Set_Height(float height) { m_Height = height; }
    Object& Get_Obj_Look_At() const { return *m_Obj_Look_At; }
    Ammor_Follow& Get_Ammor_Follow() const { return *m_Ammor_Follow; }
    void Set_Active_Ammor_Follow(bool is_Active);
    void Set_Anim(Rig& skeleton);
    void Set_Order_Layer_Default(int order) { m_Order_Layer_Default = order; }

    // Walking. Each walk replaces the last, and what that was to do on arrival.

    void Set_Start_Move_To_Point(Vec2 pos, Action action_Move_Done);
    // A target that has gone counts as reached.
    void Set_Start_Move_To_Target(Object& target, Action action_Move_Done);
    void Move_To_Health_Point(Action action_Move_Done);
    // Pauses the walk without forgetting it.
    void Stop_Move();
    void Continue_Move();
    bool Get_Is_Moving() const { return m_Is_Moving || m_Is_Moving_To_Point; }
    void Set_Moving_To_Point(bool is_Moving) { m_Is_Moving_To_Point = is_Moving; }
    // Stops it for good.
    void Set_State_Die();

    // Facing

    Type_Direction Get_Direction_Look_At() const { return m_Curr_Direction; }
    void Update_Look_At(Type_Direction type_Direction);
    // Does nothing while the facing is fixed.
    void Update_Look_At(float pos_X_Target);
    void Set_Is_Force_Look_At(Type_Direction type_Direction, bool is_Force);
    void Force_Look_At(float pos_X_Target);
    void Reset_Force_Look_At() { m_Is_Force_Look_At = false; }
    // Stops, turns to `pos` and strikes a blow that lands nothing.
    void Strike_For_Show(Vec2 pos);

    // Chasing a character

    void Move_To_Character();
    bool Get_Is_Moving_Attack_Character() const { return m_Is_Moving_Attack_Character; }
    // The character has reached `bed`. True when the monster is in the room with it, and goes for the bed.
    bool Check_Target_Attack_Bed(Ref<Bed_Controller> bed_Controller);
    // It is shut out, and goes for the door.
    void Change_Target_Attack_Door(Ref<Bed_Controller> bed_Controller);

private:
    void on_start() override;
    void on_update() override;
    void on_late_update() override;

    void Update_Sorting_Order();
    void Update_Stance();
    void Head_For(Vec2 destination);
    bool Has_Arrived() const;
    void Move_To_Target_Done();
    Type_Direction Get_Side_Of(float pos_X) const;

    void Update_Pos_Character();
    void Catch_Character(Character_Controller& character);
    void End_Anim_Attack_Character();
    void End_Chase();
    bool Is_In_Room_Of(const Bed_Controller& bed) const;
    bool Follow_To_Room_Of(const Bed_Controller& bed);

    Ref<Base_Boss> m_Base_Boss;
    Ref<Boss_Attack_Golem> m_Boss_Attack_Golem;
    Ref<NavAgent> m_Agent;
    Ref<Collider> m_Body;
    Ref<Object> m_Figure, m_Obj_Look_At;
    Ref<Ammor_Follow> m_Ammor_Follow;
    Ref<Rig> m_Anim_Boss;
    int m_Order_Layer_Default = 0;
    float m_Height = 0;

    Action m_Action_Move_Done;
    Ref<Object> m_Target_Move;
    Vec2 m_Pos_Target;
    bool m_Is_Moving = false;           // to m_Target_Move
    bool m_Is_Moving_To_Point = false;  // to m_Pos_Target
    bool m_Is_Moving_Attack_Character = false;
    bool m_Is_Die = false;

    Type_Direction m_Curr_Direction = Type_Direction::Right;
    bool m_Is_Force_Look_At = false;
};
