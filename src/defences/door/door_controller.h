// A room's only barrier. It slides shut when the room is taken, stands the monsters' blows, and is where repairs,
// burns, boosters and the door-side devices take effect.
#pragma once

#include <array>

#include "defences/devices/base_turret_can_upgrade.h"

class Anim_Day_Leo;
class Boss_Movement;
class Door_Leaf;
class Health_Bar;

class Door_Controller : public Base_Turret_Can_Upgrade {
public:
    static Door_Controller& Build(Object& object);

    // The way it slides shut, by one tile, and the way it faces out of the room.
    void Set_Directions(Type_Direction close, Type_Direction facing);
    Type_Direction Get_Direction_Door() const { return m_Type_Direction_Door; }
    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;

    // Places
    // Where monsters stand to hit it: plain, and spread for one of them.
    Vec2 Get_Position_Door() const override { return m_Pos_Boss_Attack; }
    Vec2 Get_Position_Door_Attack(Type_Player type_Boss) const;
    void Set_Pos_Boss_Attack(Type_Direction side);
    // One tile on from where it is now, in the way it closes.
    Vec2 Get_Position_Door_Vec2() const;
    // Where a character is held outside.
    Vec2 Get_Pos_Lock_Move() const;
    void Set_Active_Collider_Lock_Player_Move(bool is_Active);

    // Health
    Health_Bar& Get_Health_Bar() const;
    float Get_Curr_Percent_HP() const;
    bool Check_Is_Full_Health() const;
    // A broken door ignores both until it is fixed. `percent` is a fraction of the maximum.
    void Take_Damage(float damage, Ref<Base_Boss> base_Boss) override;
    void Take_Damage_Percent(float percent);
    void On_Died() override;
    void Public_Kill_Door_Succes() { Kill_Door_Success(); }
    // In the tutorial, whether the monster has hurt it enough to try another door.
    bool Check_Tut_Move_Other_Door();

    void Active_Skill_2_Witch();

    bool m_Is_Closed = false;
    Ref<Boss_Movement> m_Boss_Follow_Character;  // who was chasing the character that took the room

private:
    static constexpr int kWizardBurnTicks = 5;

    // Shown once for each fall below its threshold.
    struct Alert {
        float threshold;
        Type_Alert type;
        bool is_Below = false;
        bool is_Cooling = false;
    };

    // door_template.cpp
    void Add_Doorway_Colliders();
    void Add_Side_Detectors();

    // door_controller.cpp
    void Init_Data() override;
    void Add_Listener() override;
    void Update_Model_By_Level() override;
    void InCrease_Level() override;
    void Create_New_Turret_Success(Base_Turret& base_Turret) override;
    std::optional<Type_Mission_Tut> Get_Upgrade_Lesson() const override { return Type_Mission_Tut::Mission_3; }
    void Slide_Shut();
    void On_Closed();
    void Listen_To_Owner();
    void Listen_To_Human();
    void Restore();
    void Fill_Health(float factor);
    float Get_Health_Factor() const;

    // door_damage.cpp
    void Suffer(float damage, bool is_Blow);
    void Reflect_By_Garlic() const;
    bool Is_Protected() const;
    bool Cross_Would_Save(float damage) const;
    void Start_Immortal(bool is_Blow);
    void Start_CD_Immortal();
    void Schedule_End_CD_Immortal();
    void End_Immortal_Now();
    void On_Data_Immortal_Change();
    void Check_Show_Alert();
    void ChecK_Reset_Alert();
    void Check_Show_Tutorials() const;
    void Fall_And_Stun_Monsters();
    void Offer_Fix();
    void Fix();
    void Kill_Door_Success();

    // door_repairs.cpp
    void Listener_Live_Data_Loop_Time();
    void Listener_Live_Data_Active_Skill_1();
    void On_Data_Repair_Station_Change();
    void Start_Skill_1();
    void Update_Health_By_Skill_1();
    void Repair_By_Stations();
    void Heal_By_Character();
    void Burn_By_Wizard();
    void Heal(float percent, Action full);
    void Show_Repair(bool is_Shown);
    void Update_Status_Burn_Door();
    void Loop_Burn_Door();

    // door_skills.cpp
    void Show_Character_Effects();
    void On_Active_Skill_2();
    void Start_Skill_2_Eilif();
    void Listener_Live_Data_Item_SP_Meteorite();
    void Drop_Meteorite();
    void Listener_Live_Data_Item_SP_Door_Protect();
    void Listener_Live_Data_Safeguard_Door_Shield();
    void Show_Shield();
    void On_Data_Garlic_Change();
    void On_Data_Air_Conditioner_Change();

    Type_Direction m_Type_Direction_Close = Type_Direction::None;
    Type_Direction m_Type_Direction_Door = Type_Direction::None;
    Vec2 m_Pos_Boss_Attack;

    Ref<Door_Leaf> m_Leaf;
    Ref<Object> m_Collider_Lock_Player_Move;
    Ref<Object> m_Anim_Repair, m_Anim_Garlic;
    Ref<Object> m_Pos_Effect_Cross, m_Pos_Effect_Shield, m_Pos_Effect_Air_Condition, m_Pos_Effect_Calida,
        m_Pos_Effect_Heal_Calida, m_Pos_Burn_Door, m_Pos_Burn_Health_By_Golbin_Wizard;
    Ref<Anim_Day_Leo> m_Anim_Day_Leo;

    std::array<Alert, 2> m_Alerts{{{0.5f, Type_Alert::Door_HP_Lower_50}, {0.3f, Type_Alert::Door_HP_Lower_30}}};
    std::size_t m_Tut_Thresholds_Passed = 0;
    int m_Time_Burn_Health_By_Skill_Widzrd = kWizardBurnTicks;
    bool m_Is_Add_Listener = false;
    bool m_Is_Broken = false;
    bool m_Is_Tutorials = false;
    bool m_Is_Timing_Immortal = false;  // the cross's window, or its cooldown
    bool m_Is_Lock_Skill_1 = false;
    bool m_Is_Using_Item_SP_Door_Protect = false;
    bool m_Is_Live_Data_Safeguard_Door_Shield = false;  // shows, but stops no blow
    bool m_Is_Unlock_Skill_2_Repairer = false;
};
