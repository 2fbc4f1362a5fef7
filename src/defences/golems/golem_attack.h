// A golem's fight with one monster: going to meet it, hitting it, and giving it up when it dies or leaves.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;
class Boss_Movement;
class Golem_Controller;

class Golem_Attack : public Component {
public:
    explicit Golem_Attack(Ref<Golem_Controller> golem) : m_Golem_Controller(golem) {}

    // Sent by the bed, or answering a ranged hit: a ranged monster is then met where it stands.
    void Start_Attack_Boss(Base_Boss& boss);
    // For a melee monster that has come close.
    void Start_Attack_Boss_Fake(Base_Boss& boss);
    void Take_Damage_To_Boss(float damage);
    void End_Attack_Boss();
    // Takes the fight up again.
    void Reset_Stun();
    void Loop_Update();

    // Working is standing at the room's fighting point and attacking.
    bool GetGolemWork() const { return isGolemWork; }
    void SetGolemWork(bool is_Working) { isGolemWork = is_Working; }
    bool Get_Is_Stop_Move_Attack() const { return m_Is_Attacking_Boss; }
    void Set_Is_Attacking_Boss(bool value) { m_Is_Attacking_Boss = value; }
    bool Get_Is_Attacking_Boss_ADC() const { return m_Is_Attacking_Boss_ADC; }
    void Set_Is_Attacking_Boss_ADC(bool value) { m_Is_Attacking_Boss_ADC = value; }
    Ref<Base_Boss> Get_Curr_Boss_Attacking() const { return m_Curr_Boss_Attacking; }
    // Of the monster being fought; empty, or the origin, without one.
    Ref<Boss_Movement> Get_Curr_Boss_Movement() const;
    Vec2 Get_Pos_Take_Damage_Boss() const;
    // The place beside the monster being fought, on the side of the door.
    Vec2 Get_Pos_Move() const;
    // Whether it is fighting anything but a goblin wizard.
    bool Has_Warrior() const;
    void Set_Pos_Door_Of_Room(Vec2 pos) { m_Pos_Door_Of_Room = pos; }
    Vec2 Get_Pos_Door_Of_Room() const { return m_Pos_Door_Of_Room; }
    // How far from the door a melee monster is still fought.
    float Get_Range_Protect() const;

private:
    void Move_And_Attack_Boss();
    void Stand_And_Attack(float x_Boss);
    void Notify_Boss_Near_Attack_Again();
    bool Is_Worth_Fighting(Base_Boss& boss) const;

    Ref<Golem_Controller> m_Golem_Controller;
    Ref<Base_Boss> m_Curr_Boss_Attacking;
    Vec2 m_Pos_Door_Of_Room;
    bool m_Is_Start_Attack_Boss = false;  // a fight is under way
    bool m_Is_Attacking_Boss = false;
    bool m_Is_Attacking_Boss_ADC = false;  // the fight was begun by Start_Attack_Boss
    bool isGolemWork = false;
};
