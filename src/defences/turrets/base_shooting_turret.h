// What all turrets share: finding and holding a target, the rhythm of fire, and what the owner's support devices and
// perks do to range, rate and damage.
#pragma once

#include "defences/bullets/model_shot.h"
#include "defences/devices/base_turret_can_upgrade.h"

class Look_At_Target;

class Base_Shooting_Turret : public Base_Turret_Can_Upgrade {
public:
    // On each re-aim pulse.
    void Update_Detect_Target();
    // `attacker` has hit the room's door.
    void Update_Target_To_Turret(Base_Boss& attacker);
    bool Get_Is_Attacking() const;
    void Data_Coin_Energy_Change() override;

    Ref<Base_Boss> Get_Target() const { return m_Target; }
    float Get_Range() const { return m_Range; }
    float Get_Damage() const { return m_Damage; }

protected:
    // For templates: the base, the turning head with its barrel, and the markers.
    void Assemble_Turret(Type_Turret kind);

    void Add_Listener() override;
    void Update_Model_Price() final;
    std::optional<Type_Mission_Tut> Get_Upgrade_Lesson() const override { return Type_Mission_Tut::Mission_5; }

    // Each multiplies its number, `m_Damage` or `m_CD`, by the best perk of its kind.
    virtual void Check_Data_Perk_Increase_Damage() = 0;
    virtual void Check_Data_Perk_Increase_Speed_Atk() = 0;
    // What the owner's character makes of both, before the perks.
    virtual void Add_Character_Bonus() {}

    virtual void Spawn_Bullet() = 0;
    // Whether a monster's skill keeps it from firing.
    virtual bool Is_Blocked() const { return false; }
    // Seconds from this firing step to the next.
    virtual float Next_Interval();
    virtual void On_Target_Lost() {}

    bool Has_Live_Target() const;
    // A shot at the target, with the damage of this moment.
    Model_Shot Make_Shot() const;
    Vec2 Get_Pos_Head() const;

    Ref<SpriteRenderer> m_Model_Chan_De, m_Model_Turret;
    Ref<Look_At_Target> m_Look_At_Target;
    Ref<Object> mIconBullets;  // the barrel, which recoils
    Ref<Base_Boss> m_Target;
    // Set at each re-pricing.
    float m_Damage = 0;
    float m_CD = 1;  // before support devices and the booster
    bool m_Has_ATM = false;

private:
    void On_Data_Compass_Change();
    void On_Data_Bibble_Change();
    void On_Data_ATM_Change();
    void On_Data_Electric_Change();
    void Listener_Live_Data_Item_SP_Speed_X2();

    Ref<Base_Boss> Find_Nearest_Boss() const;
    float Distance_To(const Base_Boss& boss) const;
    void Update_New_Target(Base_Boss& boss);
    void Fight_Bullet();
    void Play_Shot_Effects();
    void Play_Sound_Shoot() const;
    float Check_Data_Perk_Skill_28() const;
    void Show_Effect_Electric(bool is_Shown);
    void Remove_Effect_Electric() { Show_Effect_Electric(false); }
    void Replay_Effect_Electric();
    void Aim_At(Base_Boss& boss);

    Ref<Particles> m_Muzzle_Flash, m_Effect_Electric;
    Tween tweenRecoil;
    float m_Range = 0;
    int m_Critical_Threshold = 0;
    bool m_Has_Door_Damage_Perk = false;
    bool m_Has_Bibble = false;
    bool m_Has_Electric = false;
    bool m_Is_Using_Item_SP_Speed_X2 = false;
};
