/*
 * Picks the level table afresh on each call: the saved gameplay mode decides, except that Story
 * gives way to the very-hard variant.
 */
#include "foundation/data/data_home.h"

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"

const Data_Info_Level_Manager& Data_Home::Get_Data_Info_Level_Manager() const {
    const Type_Mode_Gameplay mode = DataSaved::Get_Type_Mode_Gameplay_Playing();
    if (mode == Type_Mode_Gameplay::Story && RootManager::Check_AB_Level_Very_Hard()) {
        return m_Data_Info_Level_Very_Hard_Manager;
    }
    return content().Get_Levels(mode);
}
