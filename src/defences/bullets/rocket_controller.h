// The bed turret's rocket. It starts slowly, gathers speed, and hurts every monster close to where it strikes.
#pragma once

#include "defences/bullets/bullet_controller.h"

class Rocket_Controller : public Bullet_Controller {
public:
    static Rocket_Controller& Build(Object& object);

    // Once launched, it stays where it is until this is allowed.
    void Set_Is_Allow_Follow_Target(bool is_Allowed) { m_Is_Allow_Follow_Target = is_Allowed; }
    void Loop_Fixed_Update() override;

private:
    void on_start() override;
    void Dress() override {}
    float Get_Speed() const override { return m_Shot.speed / 2; }
    void Take_Damage_To_Boss(Base_Boss& boss) override;
    void Take_Damage_Rocket();
    void Vanish() override { object().destroy(); }
    // It flies as low as it was launched.
    void Leave_Barrel() override {}

    bool m_Is_Allow_Follow_Target = false;
};
