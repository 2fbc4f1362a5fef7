// A ranged monster's bullet. It homes on its target in fixed steps, and lands the monster's blow when it gets there.
#pragma once

#include "foundation/base_update.h"

class Base_Boss;

class Bullet_Controller_Boss : public Umbrith::Base_Update {
public:
    static Bullet_Controller_Boss& Build(Object& object);

    // `damage` is only the number that it shows: the monster works out the blow on arrival.
    void Set_Target(Object& target, float speed, float damage, Base_Boss& base_Boss);
    void Loop_Fixed_Update() override;

private:
    void Take_Damage_To_Target();
    void Move_End();

    Ref<SpriteRenderer> m_Icon;
    Ref<Object> m_Target;
    Ref<Base_Boss> m_Boss;
    float m_Speed = 0;
    float m_Damage = 0;
    float m_Age = 0;  // seconds in flight
    bool is_End = true;
};
