// One row of the story missions: a level and its three missions. Rows are recycled, so binding sets everything.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class UIStoryMission;

class Item_UI_Mission_Story final : public Component {
public:
    // `position` is the mission's place in its level, from 0.
    static Item_UI_Mission_Story& Build(Object& object, UIStoryMission& panel, int position);
    Item_UI_Mission_Story(UIStoryMission& panel, int position);

    void SetData(int level_Index, bool is_Hard);

private:
    enum class Status { Locked, Open, Complete, Claimed };

    Status Get_Status() const;
    void Update_Status_Button();
    void _Btn_Go_On_Click();
    void _Btn_Claim_On_Click();

    Ref<UIStoryMission> m_Panel;
    const int m_Position;
    int fixIndex = 0;  // the story level, from 0
    bool isHard = false;

    Ref<Label> m_Txt_Des, txtCoin, txtMoney;
    Ref<Image> paperLock;
    Ref<Object> m_Obj_Btn_Go, m_Obj_Btn_Lock, m_Obj_Btn_Claim, m_Label_Complete, fireComplete, bgClaim;
};

class Layout_UI_Mission final : public Component {
public:
    static constexpr float kHeight = 590;

    static Layout_UI_Mission& Build(Object& object, UIStoryMission& panel);

    void SetData(int level_Index, bool is_Hard);

private:
    void SetBgLayout(bool isHard);
    void SetTitleLayout(bool isHard);
    void SetTextLevel(int index);

    std::vector<Ref<Item_UI_Mission_Story>> levelRowCellViews;
    Ref<Label> txtLevel;
    Ref<Image> bgLayout, titleImg;
};
