#include "defences/bullets/rocket_controller.h"

#include "defences/bullets/blast.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/effects.h"

namespace {

// The thrust, which is added to the speed every frame, builds up to this over these seconds.
constexpr float kFullThrust = 15;
constexpr float kThrustSeconds = 10;
constexpr Vec2 kSplashSize{1, 1};

}  // namespace

Rocket_Controller& Rocket_Controller::Build(Object& object) {
    auto& rocket = object.add<Rocket_Controller>();
    rocket.Assemble("Rocket");
    rocket.m_Icon->set_sprite(engine::sprite("shots/rocket"));
    My_Utils::Play_Pref_Effect_No_Destroy("rocket_trail", object);
    return rocket;
}

void Rocket_Controller::on_start() {
    tween::value(*this, 0, kFullThrust, kThrustSeconds, [this](float thrust) { m_Shot.speed += thrust; });
}

void Rocket_Controller::Loop_Fixed_Update() {
    if (m_Is_Allow_Follow_Target) Bullet_Controller::Loop_Fixed_Update();
}

// The splash catches the target as well, which is so hit twice.
void Rocket_Controller::Take_Damage_To_Boss(Base_Boss& boss) {
    Take_Damage_Rocket();
    Bullet_Controller::Take_Damage_To_Boss(boss);
}

void Rocket_Controller::Take_Damage_Rocket() {
    For_Each_Boss(engine::overlap_box(position(), kSplashSize, Layer_Mask::kBosses), [this](Base_Boss& boss) {
        boss.Take_Damage(m_Shot.damage, m_Shot.is_From_Player, true, 0);
        boss.Play_Effect_Take_Damage_By_Rocket();
    });
}
