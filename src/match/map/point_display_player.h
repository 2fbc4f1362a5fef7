// The characters' start points, handed out without repeats for as long as they last.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class Point_Display_Player : public Component {
public:
    // The camera starts on this component's object.
    explicit Point_Display_Player(std::vector<Vec2> points) : m_All_Pos_Player(std::move(points)) {}

    Vec2 Get_Random_Postion();
    Vec2 Get_Pos_First();

private:
    void on_start() override;

    void Check_Empty_Point();

    std::vector<Vec2> m_All_Pos_Player;
    std::vector<int> m_All_Id_Pos_Empty;
};
