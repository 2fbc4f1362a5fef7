// The picker of the normal nights, two to a row.
#pragma once

#include "screens/home/levels/level_picker.h"

// Its parts are switched by two facts, whether the night is locked and whether it is complete.
// Build must set all of these fields before the first binding.
class LevelRowCellView final : public Level_Cell_View {
public:
    static LevelRowCellView& Build(Object& object);

private:
    void ShowLevelRowCellByData(const LevelCellData& data) override;

    Ref<Image> m_Picture, m_Icon_Boss;
    Ref<Label> m_Txt_Name;
    Ref<Object> lockImage, m_Mark_Complete, m_Obj_Tut_Hand;
};

class UI_Select_Level final : public Level_Picker {
public:
    static UI_Select_Level& Build(Object& object);
    UI_Select_Level() : Level_Picker(kCellsPerRow, kRowHeight) {}

    void _Btn_Close_OnClick() override;

private:
    // Static constants, because the constructor hands them to the base class before this class's
    // own members exist.
    static constexpr int kCellsPerRow = 2;
    static constexpr float kRowHeight = 392;

    void on_start() override;
    void OnReadyOpenUI() override;
    void SelectedChanged(const LevelCellData& night) override;
};
