/*
 * Two collider listeners with different memories: one passes a single monster to the controller
 * and switches its own collider off, the other keeps a list that grows on entry and shrinks on
 * exit.
 */
#include "defences/golems/golem_sensors.h"

#include "defences/golems/golem_controller.h"
#include "engine/physics/collider.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"

void Golem_Collider_Detect_Vampire::on_create() {
    m_Collider = object().get<Collider>();
    m_Collider->entered.connect(*this, &Golem_Collider_Detect_Vampire::On_Contact);
}

void Golem_Collider_Detect_Vampire::Set_Locked(bool is_Locked) {
    m_Collider->set_enabled(!is_Locked);
}

void Golem_Collider_Detect_Vampire::On_Contact(Collider& other) {
    // Contacts may still arrive after the first one has locked the sensor; they are turned away
    // here.
    if (!m_Collider->enabled() || Game_Controller::Get_Is_End_Level()) return;
    const Ref<Base_Boss> boss = other.object().get<Base_Boss>();
    if (!boss || !boss->Get_Is_Live() || boss->Is_Summoned() ||
        boss->Get_Room_Attacking() != m_Golem_Controller->Get_Room_Controller())
        return;
    // A ranged monster also uses up the detection, though it is not handed on.
    Set_Locked(true);
    if (!boss->Get_Boss_ADC()) m_Golem_Controller->Set_Attack_Vampire(boss);
}

void Golem_Collider_Detect_All_Vampire::on_create() {
    Collider& aura = *object().get<Collider>();
    aura.entered.connect(*this, [this](Collider& other) {
        const Ref<Base_Boss> boss = other.object().get<Base_Boss>();
        if (boss && std::ranges::find(m_All_Bos, boss) == m_All_Bos.end()) m_All_Bos.push_back(boss);
    });
    aura.exited.connect(*this, [this](Collider& other) { std::erase(m_All_Bos, other.object().get<Base_Boss>()); });
}

std::vector<Ref<Base_Boss>> Golem_Collider_Detect_All_Vampire::Get_All_Boss() {
    // A monster can die or vanish without leaving the circle, so the list is pruned whenever it is
    // read.
    std::erase_if(m_All_Bos, [](const Ref<Base_Boss>& boss) { return !boss || !boss->Get_Is_Live(); });
    return m_All_Bos;
}
