/*
 * Turns a count of nights and the saved progress into rows of cells, and a tap on a cell into a
 * start. LoadData fills _data and reloads the list, which asks for rows through GetCellView, and
 * each row hands its cells their share. A tap comes back through CellViewSelected.
 */
#include "screens/home/levels/level_picker.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/leave_for_waiting_room.h"

void Level_Cell_View::SetData(const LevelCellData* data, Level_Picker& picker) {
    m_Picker = picker;
    container->set_active(data != nullptr);
    if (!data) return;
    // A copy is kept, for OnSelected to send back and for cells that redraw later.
    _data = *data;
    object().set_name(fmt::format("Level_{}", _data.levelNumber));
    levelButton->set_interactable(!_data.Is_Locked());
    ShowLevelRowCellByData(_data);
}

void Level_Cell_View::OnSelected() {
    m_Picker->CellViewSelected(_data);
}

void LevelCellView::SetData(std::span<const LevelCellData> data, int startingIndex, Level_Picker& picker) {
    std::size_t index = startingIndex;
    for (const Ref<Level_Cell_View>& view : levelRowCellViews) {
        // With 5 nights, two to a row, row 2 starts at index 4; its second cell gets index 5,
        // hence null, and hides.
        view->SetData(index < data.size() ? &data[index] : nullptr, picker);
        ++index;
    }
}

void Level_Picker::LoadData(int total_Levels, int max_Level_Unlocked) {
    _data.clear();
    for (int number = 1; number <= total_Levels; ++number) _data.push_back({number, max_Level_Unlocked});
    myScroller->reload();
    Jump_To_Index();
}

void Level_Picker::Jump_To_Index() {
    myScroller->jump_to(Get_Jump_Row());
}

int Level_Picker::Get_Jump_Row() const {
    // Two to a row, index 7 is in row 3, so the result is 2. The list must hold a night, as at()
    // throws on an empty one.
    return _data.at(0).maxLevelUnlocked / numberOfCellPerRow - 1;
}

int Level_Picker::GetNumberOfCells() const {
    // Rounds up: 5 nights, two to a row, give (5 + 2 - 1) / 2 = 3 rows.
    return (static_cast<int>(_data.size()) + numberOfCellPerRow - 1) / numberOfCellPerRow;
}

Object& Level_Picker::GetCellView(int row) {
    auto& view = myScroller->take_row<LevelCellView>();
    view.SetData(_data, row * numberOfCellPerRow, *this);
    return view.object();
}

void Level_Picker::CellViewSelected(const LevelCellData& night) {
    SoundController::Play_Sound_Plays();
    // The choice must be saved before the waiting room opens.
    SelectedChanged(night);
    Leave_For_Waiting_Room(*this);
}

void Level_Picker::Return_To_Hub() {
    // Named with its class to skip the virtual call: the pickers' overrides call Return_To_Hub,
    // which would otherwise never end.
    Base_UI::_Btn_Close_OnClick();
    myScroller->set_scroll_position(0);
    Canvas_Home::Instance->m_UI_Home->Open_UI();
    Canvas_Home::Instance->m_UI_Base->Open_UI();
}
