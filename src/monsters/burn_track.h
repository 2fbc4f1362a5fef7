// The burns of one colour of flame on a monster: one for each turret whose bullets set it alight, and a timed one that
// takes a share of its health. They hurt once a second.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "foundation/prelude.h"

class Base_Boss;

struct Model_Burn_Health {
    int m_Time_Burn = 0;  // it still hurts at 0
    float m_Damage = 0;
};

class Burn_Track {
public:
    Burn_Track() = default;
    // `effect` must outlive the track.
    Burn_Track(Object& holder, std::string_view effect) : m_Pos_Burn_Health(holder), m_Effect(effect) {}

    bool Has_Burn(std::uint64_t id_Turret) const { return m_All_Turret_Burn_Health.contains(id_Turret); }
    // Starts that turret's burn afresh.
    void Ignite(std::uint64_t id_Turret, float damage);
    void Start_Timed_Burn();
    void Loop_Check_Burn_Health(Base_Boss& boss);
    void Remove_Effect_Burn_Health() { m_Pos_Burn_Health->destroy_children(); }

private:
    std::map<std::uint64_t, Model_Burn_Health> m_All_Turret_Burn_Health;
    int m_Time_Burn_Health = 0;  // ticks left of the timed burn
    Ref<Object> m_Pos_Burn_Health;
    std::string_view m_Effect;
};
