// A turret's homing bullet. It ends once, by hitting its monster or by losing it, and either way shows its damage.
#pragma once

#include "defences/bullets/model_shot.h"
#include "foundation/base_update.h"

class Bullet_Controller : public Umbrith::Base_Update {
public:
    static Bullet_Controller& Build(Object& object);

    void Set_Target(const Model_Shot& shot);
    // Taken from the turrets' pool, it is shown for that long from now, and given back to the pool at its end. One
    // still in flight then flies on hidden, and still hits, as meant. A bullet made on its own shows for its whole
    // flight and is destroyed at its end.
    void Taken_From_Pool(float display_Seconds);
    void Loop_Fixed_Update() override;

protected:
    void Assemble(std::string name);

    virtual void Dress();
    // Units a second.
    virtual float Get_Speed() const { return m_Shot.speed; }
    virtual void Take_Damage_To_Boss(Base_Boss& boss);
    virtual void Vanish();
    // Out of the barrel, it is drawn over the figures.
    virtual void Leave_Barrel();

    Model_Shot m_Shot;
    Ref<SpriteRenderer> m_Icon;

private:
    void Roll_Critical();
    void Move_End();

    Ref<Particles> m_Effect_Fire;  // made for the first of Calida's shots
    float m_Age = 0;               // counted only until it has left the barrel
    bool is_End = true;
    bool m_Is_Pooled = false;
};
