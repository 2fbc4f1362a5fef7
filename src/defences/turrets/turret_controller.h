// The basic turret. Its shots carry its owner's character, pay through an ATM, and can be silenced by monsters.
#pragma once

#include "defences/turrets/base_shooting_turret.h"

class Collect_Popup;

class Turret_Controller : public Base_Shooting_Turret {
public:
    static Turret_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;

    void Set_Stun(bool is_Stun);
    void Set_Scare(bool is_Scare);
    // A charm takes hold when its heart has flown over from `pos_Boss`, unless it was released meanwhile.
    void Set_Charm(Vec2 pos_Boss, bool is_Charm);
    bool Is_Blocked() const override { return m_Is_Stun || m_Is_Scare || m_Is_Charm; }

    // The tutorial's hand.
    void Show_Tut_5();

protected:
    void Assemble_Basic_Turret(Type_Turret kind);
    // With an ATM, at the end of the frame.
    void Pay_For_Shot();

private:
    // A pooled bullet, hidden a second after it is taken.
    void Launch_Bullet(const Model_Shot& shot);
    void Add_Character_Bonus() override;
    void Check_Data_Perk_Increase_Damage() override;
    void Check_Data_Perk_Increase_Speed_Atk() override;
    void Update_Model_By_Level() override;
    void Update_Model_Fire();
    void Before_Remove_Item() override;
    void Spawn_Bullet() override;
    Type_Bullet_Skill Draw_Bullet_Skill() const;
    Routine Thread_Check_Add_Coin_To_ATM(int level);
    void Check_Add_Coin_To_ATM(int level);
    int Get_Energy_Increase(int level) const;
    void Remove_All_Effect_Stun() { m_Pos_Effect_Stun->destroy_children(); }
    void Remove_All_Effect_Scare() { m_Pos_Effect_Scare->destroy_children(); }
    void Remove_All_Effect_Charm() { m_Pos_Effect_Charm->destroy_children(); }

    Ref<Object> m_Pos_Effect_Stun, m_Pos_Effect_Scare, m_Pos_Effect_Charm, m_Pos_Effect_Fire;
    Ref<Collect_Popup> m_Anim_Collect_Coin, m_Anim_Collect_Energy;
    int m_Charm_Releases = 0;  // a heart sent before the last release is void
    bool m_Is_Stun = false;
    bool m_Is_Scare = false;
    bool m_Is_Charm = false;
};
