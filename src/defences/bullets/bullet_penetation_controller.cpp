/*
 * Reuses the common bullet's flight and hit, changing the picture and speed, weakening the monster
 * struck, and destroying the bolt at its end.
 */
#include "defences/bullets/bullet_penetation_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "monsters/base_boss.h"

namespace {

constexpr float kPierceSeconds = 5;

}  // namespace

Bullet_Penetation_Controller& Bullet_Penetation_Controller::Build(Object& object) {
    auto& bolt = object.add<Bullet_Penetation_Controller>();
    bolt.Assemble("Bolt");
    return bolt;
}

void Bullet_Penetation_Controller::Dress() {
    m_Icon->set_sprite(content().match_Sprites.Get_Sprite_Bullel_Pierce(m_Shot.level));
}

void Bullet_Penetation_Controller::Take_Damage_To_Boss(Base_Boss& boss) {
    // The hit goes first, so the bolt's own damage lands before its penetration is applied.
    Bullet_Controller::Take_Damage_To_Boss(boss);
    boss.Change_Penetation(m_Shot.penetration, kPierceSeconds);
}
