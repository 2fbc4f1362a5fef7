/*
 * Makes the collider on creation and filters its entries, so that derived sensors hear of a
 * contact only while the collider runs, the monster lives and the night goes on.
 */
#include "monsters/sensors/boss_sensor.h"

#include "engine/physics/collider.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "monsters/base_boss.h"

Boss_Sensor::Boss_Sensor(Base_Boss& boss, float radius, engine::LayerMask detects)
    : m_Base_Boss(boss), m_Radius(radius), m_Detects(detects) {}

void Boss_Sensor::on_create() {
    object().set_layer(Layer::Sensor);
    m_Collider = object().add<Collider>(Collider::Circle{m_Radius, {}}, m_Detects);
    m_Collider->entered.connect(*this, [this](Collider& other) {
        if (!m_Collider->running() || !m_Base_Boss->Get_Is_Live() || Game_Controller::Get_Is_End_Level()) return;
        On_Contact(other.object());
    });
}

void Boss_Sensor::Set_Locked(bool is_Locked) {
    // A lock asked for before on_create has run is not remembered.
    if (m_Collider) m_Collider->set_enabled(!is_Locked);
}
