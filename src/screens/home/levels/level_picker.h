// What the three level pickers share: a recycling list of nights, in which a tap on an open one leads to the waiting
// room. A picker says how many nights there are and where the choice is kept; its cell view says how a night looks.
#pragma once

#include <span>
#include <vector>

#include "foundation/base_ui.h"
#include "foundation/data/model_name.h"
#include "screens/home/levels/level_cell_data.h"

namespace engine {
class RecyclingList;
}

class Level_Picker;

// Shows one night, and is bound to another whenever its row is recycled.
class Level_Cell_View : public Component {
public:
    // Without a night, as at the end of a short last row, the cell is hidden.
    void SetData(const LevelCellData* data, Level_Picker& picker);

protected:
    virtual void ShowLevelRowCellByData(const LevelCellData& data) = 0;
    void OnSelected();
    void Turn_On_Anim_Highlight(bool is_On) { hightLightImage->set_active(is_On); }

    LevelCellData _data;
    Ref<Object> container;
    Ref<Button> levelButton;
    Ref<Label> levelNumberText;
    Ref<Object> hightLightImage;

private:
    Ref<Level_Picker> m_Picker;
};

// One row of a picker's list.
class LevelCellView final : public Component {
public:
    void SetData(std::span<const LevelCellData> data, int startingIndex, Level_Picker& picker);

    std::vector<Ref<Level_Cell_View>> levelRowCellViews;
};

class Level_Picker : public Base_UI {
public:
    void CellViewSelected(const LevelCellData& night);

protected:
    Level_Picker(int cells_Per_Row, float row_Height) : numberOfCellPerRow(cells_Per_Row), cellHeight(row_Height) {}

    // Makes the list, of rows of `cell_Template`'s cells, in the whole of `parent`.
    void Build_List(Object& parent, engine::Template<Level_Cell_View> cell_Template, float padding);
    // Makes the panel a page with a title and a way back, and returns the room for the list.
    Object& Build_Page(std::string name, const Model_Name& title, const char* emblem);

    void LoadData(int total_Levels, int max_Level_Unlocked);
    // Goes back to the hub, for a picker that took its place.
    void Return_To_Hub();

    // Saves the night as the one to play.
    virtual void SelectedChanged(const LevelCellData& night) = 0;
    // The row to have at the top: by default the one before the newest night's.
    virtual int Get_Jump_Row() const;

private:
    int GetNumberOfCells() const;
    float GetCellViewSize() const { return cellHeight; }
    Object& GetCellView(int row);
    void Jump_To_Index();

    Ref<engine::RecyclingList> myScroller;
    std::vector<LevelCellData> _data;
    int numberOfCellPerRow;
    float cellHeight;
};
