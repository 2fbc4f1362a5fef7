/*
 * Drops spent burns, shows or clears the flame, then deals one tick of damage for each turret's
 * burn and one for the timed burn.
 */
#include "monsters/burn_track.h"

#include "foundation/effects.h"
#include "monsters/base_boss.h"

namespace {

constexpr int kBurnTicks = 5;
constexpr float kTimedBurnShareOfHealth = 0.02f;

}  // namespace

void Burn_Track::Ignite(std::uint64_t id_Turret, float damage) {
    m_All_Turret_Burn_Health[id_Turret] = {kBurnTicks, damage};
}

void Burn_Track::Start_Timed_Burn() {
    m_Time_Burn_Health = kBurnTicks;
}

void Burn_Track::Loop_Check_Burn_Health(Base_Boss& boss) {
    std::erase_if(m_All_Turret_Burn_Health, [](const auto& entry) { return entry.second.m_Time_Burn < 0; });
    const bool is_Burning = !m_All_Turret_Burn_Health.empty() || m_Time_Burn_Health > 0;
    if (!is_Burning) return Remove_Effect_Burn_Health();
    if (m_Pos_Burn_Health->child_count() == 0) My_Utils::Play_Pref_Effect_No_Destroy(m_Effect, *m_Pos_Burn_Health);

    // A turret's burn starts at 5 and is dropped below 0, so it hurts six times. The timed one
    // stops at 0 after five, each taking 2 %.
    for (auto& [turret, burn] : m_All_Turret_Burn_Health) {
        --burn.m_Time_Burn;
        boss.Take_Damage(burn.m_Damage, false, false);
    }
    if (m_Time_Burn_Health > 0) {
        --m_Time_Burn_Health;
        boss.Take_Damage_Percent(kTimedBurnShareOfHealth);
    }
}
