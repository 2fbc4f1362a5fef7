// The picker of the ten story levels, a popup over the hub with a tab for each difficulty. A level's torches count its
// completed missions.
#pragma once

#include "foundation/save/game_data.h"
#include "screens/home/levels/level_picker.h"

class Item_Level_Mode_Story final : public Level_Cell_View {
public:
    static Item_Level_Mode_Story& Build(Object& object);

private:
    void on_disable() override { _tweenScale.kill(); }

    void ShowLevelRowCellByData(const LevelCellData& data) override;
    void CheckFireMissionComplete(int index, bool isHard);
    void Turn_On_Anim_HighlightBoss(bool is_On);

    Ref<Label> m_Txt_Name;
    Ref<Object> lockImage, m_Obj_Tut_Hand;
    Ref<Object> m_Layout_Nor, m_Layout_Hard;
    Ref<Object> m_Layout_Boss, m_Layout_BossDontUnlock;
    std::vector<Ref<Image>> m_Mision;  // the torches
    Tween _tweenScale;
};

class UI_Select_Level_Story final : public Level_Picker {
public:
    static constexpr int kLevelCount = GameData::kStoryLevels;

    static UI_Select_Level_Story& Build(Object& object);
    UI_Select_Level_Story() : Level_Picker(1, kRowHeight) {}

    // Once every normal level is won.
    static bool Is_Hard_Open();

    void _Btn_Close_OnClick() override;

private:
    static constexpr float kRowHeight = 122;  // all ten rows are in view

    void on_enable() override;
    void on_disable() override { tweenCLose.kill(); }
    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;
    void SelectedChanged(const LevelCellData& night) override;
    int Get_Jump_Row() const override { return kLevelCount - 1; }

    void Click_Change_Mode_Nor();
    void Click_Change_Mode_Hard();
    void Choose_Difficulty(bool hard);
    void Update_Data(bool hard);

    bool is_Hard = false;
    Ref<Object> m_Layout_Nor, m_Layout_Hard, lockIcon;
    Ref<Animator> m_Anim_Popup;
    Tween tweenCLose;
};
