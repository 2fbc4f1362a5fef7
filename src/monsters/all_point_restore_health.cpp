/*
 * Picks one of a map's points, either at random or by its distance from a monster.
 */
#include "monsters/all_point_restore_health.h"

Vec2 All_Point_Restore_Health::Get_Random_Point() const {
    const int last = static_cast<int>(m_All_Point_Restore_Health.size()) - 1;
    return m_All_Point_Restore_Health.at(engine::random().range(0, last));
}

Vec2 All_Point_Restore_Health::Get_Nearest_Point_Health(Vec2 pos_Boss) const {
    // Squared distances rank the points just as true ones do, without the square root.
    const auto distance = [pos_Boss](Vec2 point) { return engine::distance_squared(point, pos_Boss); };
    const auto nearest = std::ranges::min_element(m_All_Point_Restore_Health, {}, distance);
    return m_All_Point_Restore_Health.at(nearest - m_All_Point_Restore_Health.begin());
}
