// What a match keeps for one kind of monster.
#pragma once

#include "foundation/bool_global_variable.h"

class Data_Boss {
public:
    void Reset_Data() { level_Boss = 0; }
    void Increase_Level(int level) { level_Boss += level; }
    int Get_Level_Boss() const { return level_Boss; }

    // Raised whenever a monster of this kind dies.
    Bool_Global_Variable& Get_Live_Data_Boss_Die() { return m_Live_Data_Boss_Die; }
    void Notify_Boss_Die() { m_Live_Data_Boss_Die.Set_Value(true); }

private:
    Bool_Global_Variable m_Live_Data_Boss_Die;
    int level_Boss = 0;
};
