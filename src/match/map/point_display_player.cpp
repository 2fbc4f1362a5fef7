/*
 * Hands out start points through a list of free indices, which is refilled once it runs empty, so
 * repeats begin only then.
 */
#include "match/map/point_display_player.h"

#include <numeric>

#include "engine/graphics/camera.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "match/players/player_manager.h"

void Point_Display_Player::on_start() {
    Camera::main()->object().set_position(position());
    Check_Empty_Point();
}

// One point for each slot of the mode.
void Point_Display_Player::Check_Empty_Point() {
    if (!m_All_Id_Pos_Empty.empty()) return;
    const bool is_Story = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level;
    // With 8 points and 5 slots the indices are 0 to 4, and the last three points stay unused.
    m_All_Id_Pos_Empty.resize(
        std::min(m_All_Pos_Player.size(), is_Story ? Player_Manager::kStorySlots : kAllPlayerSlots.size()));
    std::iota(m_All_Id_Pos_Empty.begin(), m_All_Id_Pos_Empty.end(), 0);
}

// Shuffled, so the game's own draws are left as they were.
Vec2 Point_Display_Player::Get_Random_Postion() {
    Check_Empty_Point();
    MyExtensions::Shuffle(m_All_Id_Pos_Empty);
    const int index = m_All_Id_Pos_Empty.front();
    m_All_Id_Pos_Empty.erase(m_All_Id_Pos_Empty.begin());
    return m_All_Pos_Player[index];
}

Vec2 Point_Display_Player::Get_Pos_First() {
    // Keeps later random draws off this point. It needs a filled list: a refill brings index 0
    // back.
    std::erase(m_All_Id_Pos_Empty, 0);
    return m_All_Pos_Player.at(0);
}
