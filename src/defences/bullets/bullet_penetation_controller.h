// The piercing turret's bolt: half as fast as a bullet, and it strips armour.
#pragma once

#include "defences/bullets/bullet_controller.h"

class Bullet_Penetation_Controller : public Bullet_Controller {
public:
    static Bullet_Penetation_Controller& Build(Object& object);

private:
    void Dress() override;
    float Get_Speed() const override { return m_Shot.speed / 2; }
    void Take_Damage_To_Boss(Base_Boss& boss) override;
    void Vanish() override { object().destroy(); }
};
