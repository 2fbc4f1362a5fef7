// The defender that some beds raise. It patrols its room, goes out to fight whoever attacks it, and grows with its
// bed's experience. This is the unit as a whole: its level, its life, the states that monsters put on it, and when it
// takes up or leaves a fight.
#pragma once

#include <span>
#include <string_view>

#include "defences/defence_numbers.h"
#include "foundation/base_update.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"

class Base_Boss;
class Boss_Movement;
class Golem_Animation;
class Golem_Attack;
class Golem_Collider_Detect_Vampire;
class Golem_Movement;
class Golem_Skill;
class Model_Anim_Character;
class Room_Controller;

class Golem_Controller : public Umbrith::Base_Update {
public:
    static Golem_Controller& Build(Object& object, Type_Golem kind);

    void Set_Data(Room_Controller& room_Controller, std::span<const Vec2> data_Move_Default);
    // `level` counts from 0. The golem keeps its fraction of health.
    void Set_Level(int level);
    void Set_Exp(float curr_Exp, float max_Exp);
    void Set_Pos_Door_Of_Room();
    void Loop_Update() override;
    void Play_Animation(Type_Animation type);

    // Being hurt
    void Apply_Damage(float damage);
    void On_Died();
    // Holds until the next of the three states below begins or ends.
    void Set_Stun(bool is_Stun);
    void Set_Stun_By_Skill_A(float time_Stun, bool is_Stun);
    void Set_Scare(float time_Stun, bool is_Scare);
    // Takes hold when its heart has flown over from `pos_Boss`.
    void Set_Charm(float time_Stun, Vec2 pos_Boss, bool is_Stun);

    // Fighting
    void Set_Attack_Vampire(Ref<Base_Boss> boss);
    void Take_Damage_To_Boss();
    // Sends it back on patrol. Golem_Attack's operation of the same name also forgets the fight.
    void End_Attack_Boss();
    void Reset_Lock_Vampire();

    Type_Golem Get_Type_Golem() const { return m_Type_Golem; }
    const Model_Golem& Get_Numbers() const { return defence_numbers().golems.at(m_Type_Golem); }
    int Get_Level() const { return m_Curr_Level; }
    bool Get_Is_Live() const { return m_Is_Live; }
    bool Get_Is_Stunning() const { return m_Is_Stun; }
    // Whether it has reached its place and is attacking.
    bool Get_Is_Stop_Move_Attack() const;
    bool Check_Is_Inside_Room() const;
    Ref<Room_Controller> Get_Room_Controller() const { return m_Room_Controller; }
    Ref<Golem_Attack> Get_Golem_Attack() const { return m_Golem_Attack; }
    Ref<Golem_Movement> Get_Golem_Movement() const { return m_Golem_Movement; }
    Ref<Golem_Skill> Get_Golem_Skill() const { return m_Golem_Skill; }
    Ref<Base_Boss> Get_Curr_Boss_Attacking() const;
    Ref<Boss_Movement> Get_Curr_Boss_Movement() const;
    // Where its monster is hit, and the middle of its patrol.
    Vec2 Get_Pos_Attack() const;
    Vec2 Get_Position_Fighting() const;
    Type_Direction Get_Direction_With_Door() const;

    // Where monsters hit it, and where they stand on either side of it.
    Vec2 Get_Pos_Apply_Damage() const { return m_Pos_Apply_Damage->position(); }
    Vec2 Get_Pos_Boss_Attack_Left() const { return position() - Vec2{kReach, 0}; }
    Vec2 Get_Pos_Boss_Attack_Right() const { return position() + Vec2{kReach, 0}; }

    Ref<Room_Controller> m_Room_Controller;
    Ref<Object> m_Pos_Apply_Damage;
    bool m_Is_Live = false;
    bool is_Boss_ADC_Attacking = false;  // a ranged monster is attacking the room

private:
    int Get_Sorting_Order() const;
    static constexpr float kReach = 1;

    // One of the reasons why it cannot act.
    struct Affliction {
        Ref<Object> pos_Effect;
        Tween end;
        bool is_On = false;
    };

    void Afflict(Affliction& affliction, std::string_view effect, float seconds, bool is_On);
    void Loop_Check_Set_Attack_Vampire() { Set_Attack_Vampire(m_Curr_Boss); }
    void Answer_Ranged_Boss();

    Type_Golem m_Type_Golem{};
    Ref<Golem_Skill> m_Golem_Skill;
    Ref<Golem_Movement> m_Golem_Movement;
    Ref<Golem_Animation> m_Golem_Animation;
    Ref<Golem_Attack> m_Golem_Attack;
    Ref<Golem_Collider_Detect_Vampire> m_Golem_Collider_Detect_Vampire;
    Ref<Model_Anim_Character> m_Golem_Character;

    int m_Curr_Level = 0;
    float m_Damage = 0;
    Affliction m_Stun, m_Scare, m_Charm;
    bool m_Is_Stun = false;
    Ref<Base_Boss> m_Curr_Boss;  // the melee monster that it noticed last
    bool isConfirm = false;      // it has turned on a ranged monster that hit it
};
