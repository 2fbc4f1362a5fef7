// The picker of the challenge nights: each row has its night's monster, difficulty and count of survivors.
#pragma once

#include "screens/home/levels/level_picker.h"

class Item_Level_Mode_Challenge final : public Level_Cell_View {
public:
    static Item_Level_Mode_Challenge& Build(Object& object);

private:
    void on_start() override;

    void ShowLevelRowCellByData(const LevelCellData& data) override;
    void On_Language_Change() { Update_Content_Txt(); }
    void Update_Content_Txt();
    int Get_Number_Player() const;

    Ref<Object> m_Layout_Lock, m_Layout_Unlock;
    Ref<Label> m_Txt_Type_Level, m_Txt_Player_Survived;
    Ref<Image> m_Icon_Boss;
};

class UI_Select_Level_Challenge_Mode final : public Level_Picker {
public:
    static UI_Select_Level_Challenge_Mode& Build(Object& object);
    UI_Select_Level_Challenge_Mode() : Level_Picker(1, kRowHeight) {}

    // The counts of survivors creep up with each look at them.
    static void Add_Survivors();

    void _Btn_Close_OnClick() override;

private:
    static constexpr float kRowHeight = 250;

    void on_enable() override { Add_Survivors(); }
    void on_start() override;
    void OnReadyOpenUI() override;
    void SelectedChanged(const LevelCellData& night) override;
};
