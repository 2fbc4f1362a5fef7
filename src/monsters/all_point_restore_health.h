// A map's healing points, where monsters appear and where they retreat to.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class All_Point_Restore_Health : public Component {
public:
    explicit All_Point_Restore_Health(std::vector<Vec2> points) : m_All_Point_Restore_Health(std::move(points)) {}

    // Of two or more, never the last.
    Vec2 Get_Random_Point() const;
    Vec2 Get_Nearest_Point_Health(Vec2 pos_Boss) const;

private:
    std::vector<Vec2> m_All_Point_Restore_Health;
};
