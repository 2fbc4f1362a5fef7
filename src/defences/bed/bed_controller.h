// A room's bed: its owner's life and income. Each second it pays what it earns itself and what the room's other devices
// have handed it. It also carries the skills that act on income, and raises the golem of Calida and Eilif.
#pragma once

#include "defences/devices/base_turret_can_upgrade.h"

class Collect_Popup;
class Golem_Controller;

class Bed_Controller : public Base_Turret_Can_Upgrade {
public:
    static Bed_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    // A character lies down, and the whole room becomes its player's.
    void Set_Player_Owner(Type_Player owner);
    Vec2 Get_Pos_Character() const { return position(); }
    void Data_Coin_Energy_Change() override;
    void Play_Sound_Character_Die() override;
    // Whether the tutorial is asking for its upgrade.
    bool Check_Show_Tut_2() const { return Is_Upgrade_Lesson(); }
    // Takes away Safeguard's shield.
    void State_Shield_Bed();

    // Income
    // Paid at the end of the running second.
    void Increase_Coin_From_Other(int number);
    void Increase_Energy_From_Other(int number);
    // The bed's own gold a second: plain, and with the money booster.
    int Get_Coin_In_Bed() const { return m_Coin_Increase; }
    int Get_Real_Coin() const;

    // The golem
    Ref<Golem_Controller> Get_Golem() const { return m_Curr_Golem; }
    void Increase_XP_Golem(int delta);
    void Start_Count_Down_Spawn_Golem();
    void Spawn_Golem_Now();
    void Update_Pos_Boss_Attack_Done();
    // A monster has begun to attack the room, and one has stopped.
    void CheckTypeBossAttackingDoor(Base_Boss& mBoss);
    void CheckBossAttackingDoorGolemReturn(bool is_Any_Boss_Left);

    Ref<Golem_Controller> m_Curr_Golem;

private:
    static constexpr int kFirstLevelExp = 20;

    void Init_Data() override;
    void Add_Listener() override;
    void Update_Model_Price() override;
    void Update_Model_By_Level() override;
    void Before_Destroy_Game_Object() override;
    std::optional<Type_Mission_Tut> Get_Upgrade_Lesson() const override { return Type_Mission_Tut::Mission_2; }
    // The bed has marks under both its corners, so its hand points at its side from above the upgrade arrow.
    void Add_Lesson_Hand(Object& parent) const override;

    void Show_Sleeper();
    void Listen_To_Human();
    void Start_Skills();
    bool Has_Skill_2(Type_Character character) const;

    void Play_Anim_Collect_Dotween();
    void Pay_Owner();
    void Update_UI();
    int Get_Own_Coin() const;
    int Get_Energy_Increase();
    bool Is_Using_Item_SP_Money_X2() const;
    void On_Active_Skill_2();

    void Start_Golem();
    void Spawn_Golem();
    void Show_Golem_Exp() const;

    Ref<SpriteRenderer> m_Sprite_Bed, m_Sprite_Character_Sleep, m_Sprite_Blanket;
    Ref<Collect_Popup> m_Anim_Collect_Coin, m_Anim_Collect_Energy;
    Ref<Particles> m_Effect_Sleep;
    Ref<Object> m_Anchor;  // marks the current player's bed
    Ref<Object> m_Pos_Effect_Coin, m_Pos_Shield;

    int m_Coin_Increase = 0;
    int m_Energy_Increase = 0;
    int m_Total_Coin_Inscrease_Other = 0;
    int m_Total_Energy_Inscrease = 0;
    bool m_Is_Playing_Anim_Energy = false;
    bool m_Is_Energy_Spawn_By_Sami = false;
    bool m_Is_Playing_Skill_2_Student = false;
    bool m_Is_Play_Sound_Die = false;

    // These outlive each golem.
    int m_Curr_Level_Golem = 0;
    int m_Curr_Exp_Golem = 0;
    int m_Max_Exp_Golem = kFirstLevelExp;
    bool m_Is_Golem_Spawned = false;
    bool m_Is_Updated_Pos_Attack_Done = false;
};
