// The missions of the story mode: a row for each level, with a tab for each difficulty.
#pragma once

#include <string>

#include "foundation/base_ui.h"

namespace engine {
class RecyclingList;
}

class UIStoryMission final : public Base_UI {
public:
    static UIStoryMission& Build(Object& object);

    // The text of a story level's mission. Both count from 0.
    static std::string DesMission(int level, int index);

    // Sets out for a story level, in the difficulty on show.
    void _Btn_Go_OnCLick(int fixIndex);
    // Refills the rows, for a claim that none of them made.
    void ClaimMission() { LoadData(); }

    bool Is_Hard() const { return isHard; }
    bool GetInGame() const { return isInGame; }

private:
    void on_enable() override { EnableScollEact(true); }
    void on_disable() override { EnableScollEact(false); }
    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;

    void Click_Change_Mode_Nor();
    void Click_Change_Mode_Hard();
    void Show_Difficulty(bool hard);
    void ChangeStatusButton();
    void SetBGMode();
    void LoadData();
    void EnableScollEact(bool isEnable);
    static float GetCellViewSize();
    Object& GetCellView(int row);
    void On_Ready_Go_To_Waiting_Room(int fixIndex);

    bool isHard = false;
    bool isInGame = false;  // it is shown over a match
    Ref<Animator> m_Anim_Popup;
    Ref<Object> layoutLock, m_Layout_Hard, m_Layout_Nor;
    Ref<Image> bgLayout;
    Ref<engine::RecyclingList> myScroller;
};
