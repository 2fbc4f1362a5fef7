/*
 * Fills the rows of the challenge nights and connects their picker to its own part of the save. A
 * binding draws the whole row, while a change of language redraws only the difficulty and the
 * survivors. Enabling the picker raises the saved sum behind the counts.
 */
#include "screens/home/levels/ui_select_level_challenge_mode.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/data_home.h"
#include "foundation/language_manager.h"
#include "foundation/my_utils.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/night_pictures.h"
#include "screens/widgets/numbered_words.h"

namespace {

constexpr int kFewestNewSurvivors = 2;
constexpr int kMostNewSurvivors = 4;

const Data_Info_Level& Night_Of(const LevelCellData& data) {
    return content().challenge_Levels.Get_Data_Info_Level(data.Level_Index());
}

}  // namespace

void Item_Level_Mode_Challenge::on_start() {
    // The texts written by Update_Content_Txt are plain strings in one language, so they must be
    // made again when it changes.
    Language_Manager::Changed().connect(*this, &Item_Level_Mode_Challenge::On_Language_Change);
}

void Item_Level_Mode_Challenge::ShowLevelRowCellByData(const LevelCellData& data) {
    kit::Set_Words(*levelNumberText, kit::Night_Words(data.levelNumber));
    m_Layout_Lock->set_active(data.Is_Locked());
    m_Layout_Unlock->set_active(!data.Is_Locked());
    // Only the newest open night gets the rim here, whatever has been completed.
    Turn_On_Anim_Highlight(data.Is_Next());
    Show_Night_Monster(*m_Icon_Boss, Night_Of(data), data.Is_Locked());
    Update_Content_Txt();
}

void Item_Level_Mode_Challenge::Update_Content_Txt() {
    // Reads the stored night, as a change of language passes none. SetData stores it before
    // drawing, and a cell not yet bound holds night 1.
    const Type_Level difficulty = Night_Of(_data).m_Level_Boss;
    m_Txt_Type_Level->set_text(My_Utils::Get_Name_Type_Level(difficulty));
    m_Txt_Type_Level->set_color(Data_Home::Instance->Get_Color_By_Level(difficulty));
    m_Txt_Player_Survived->set_text(
        fmt::format("<color=#0FEB8D>{}</color> <color=#fff>{}</color>", Get_Number_Player(),
                    My_Utils::Get_Content_By_Language("players survived", "người chơi sống sót")));
}

int Item_Level_Mode_Challenge::Get_Number_Player() const {
    // The night's own number plus a sum shared by all nights: 120 and a sum of 9 show 129. Each
    // raise therefore lifts every row equally.
    return Night_Of(_data).m_Fake_Number + DataSaved::Get_Sum_Player_Mode_Challenge();
}

void UI_Select_Level_Challenge_Mode::Add_Survivors() {
    // The range stops short of its upper end, so the + 1 lets 4 be drawn; the sum grows by 2, 3 or
    // 4.
    DataSaved::Inscrease_Sum_Player_Mode_Challenge(
        engine::cosmetic_random().range(kFewestNewSurvivors, kMostNewSurvivors + 1));
}

void UI_Select_Level_Challenge_Mode::on_start() {
    Base_UI::on_start();
    LoadData(RootManager::Instance->Get_Total_Level_Challenge(),
             DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge());
}

void UI_Select_Level_Challenge_Mode::OnReadyOpenUI() {
    Canvas_Home::Instance->m_UI_Home->Close_UI();
}

void UI_Select_Level_Challenge_Mode::_Btn_Close_OnClick() {
    Return_To_Hub();
}

void UI_Select_Level_Challenge_Mode::SelectedChanged(const LevelCellData& night) {
    // Kept apart from the choice of normal night, which this leaves as it was.
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(night.Level_Index());
}
