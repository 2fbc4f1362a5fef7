/*
 * Fills the cells of the normal nights and connects their picker to the save. The list is loaded
 * once at the start, opening the picker closes the hub, and closing it brings the hub back. Each
 * cell sets all its parts on every binding, because a recycled one still shows its last night.
 */
#include "screens/home/levels/ui_select_level.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/night_pictures.h"
#include "screens/widgets/numbered_words.h"

void LevelRowCellView::ShowLevelRowCellByData(const LevelCellData& data) {
    const Data_Info_Level& night = content().main_Levels.Get_Data_Info_Level(data.Level_Index());
    const bool is_Complete = DataSaved::Get_Level_Complete(data.Level_Index());

    kit::Set_Words(*levelNumberText, kit::Night_Words(data.levelNumber));
    kit::Set_Words(*m_Txt_Name, night.m_Name_Level);
    m_Picture->set_sprite(Get_Night_Picture(night));
    m_Picture->set_color(data.Is_Locked() ? kLockedPictureTint : Color{});
    Show_Night_Monster(*m_Icon_Boss, night, data.Is_Locked());

    lockImage->set_active(data.Is_Locked());
    m_Mark_Complete->set_active(!data.Is_Locked() && is_Complete);
    // An open night without a win keeps its rim, even when it isn't the newest. The rim and the
    // mark of completion thus never show together.
    Turn_On_Anim_Highlight(!data.Is_Locked() && !is_Complete);
    m_Obj_Tut_Hand->set_active(data.Has_Tutorial_Hand());
}

// The saved progress cannot change while the home scene lasts, so the list is made once.
void UI_Select_Level::on_start() {
    Base_UI::on_start();
    LoadData(RootManager::Instance->Get_Total_Level(), DataSaved::Get_Max_Level_Unlocked_Index());
}

void UI_Select_Level::OnReadyOpenUI() {
    Canvas_Home::Instance->m_UI_Home->Close_UI();
}

void UI_Select_Level::_Btn_Close_OnClick() {
    Return_To_Hub();
}

void UI_Select_Level::SelectedChanged(const LevelCellData& night) {
    // The save counts from 0, so night 1 is stored as 0.
    DataSaved::Set_Current_Loading_Level(night.Level_Index());
}
