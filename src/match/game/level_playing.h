// Which level has been chosen, whatever the mode.
#pragma once

#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"

// From 0, among the levels of the mode being played.
inline int Get_Level_Playing() {
    switch (DataSaved::Get_Type_Mode_Gameplay_Playing()) {
        case Type_Mode_Gameplay::Challenge:
            return DataSaved::Get_Current_Loading_Level_Mode_Challenge();
        case Type_Mode_Gameplay::Story_Level:
            return Database::instance->Get_Current_Loading_Level_Story(Database::instance->GetHardLevel());
        case Type_Mode_Gameplay::Story:
            break;
    }
    return DataSaved::Get_Current_Loading_Level();
}
