// Story missions shown as single lines, without a reward to claim.
#pragma once

#include <string>

#include "foundation/prelude.h"

class UIStoryMission;
struct Data_Item_Story_Mission;

// Says what a mission asks for, and whether it is done.
class Item_UI_Mission_StoryLevel : public Component {
public:
    void SetData(bool isComplete, const std::string& des);

protected:
    Ref<Label> m_Txt_Des;
    Ref<Object> m_Label_Complete, m_Label_In_Progress;
};

// Follows one of the three missions of the level at hand: the one being played, or else the newest.
class ItemStoryMission final : public Component {
public:
    static ItemStoryMission& Build(Object& object, UIStoryMission& panel, int index,
                                   const Data_Item_Story_Mission& mission);
    ItemStoryMission(UIStoryMission& panel, int position, const Data_Item_Story_Mission& mission);

    void On_Ready_Update_UI();
    std::string Get_Content_Description() const;

private:
    void on_start() override { On_Ready_Update_UI(); }

    void Update_Status_Button();
    void _Btn_Go_On_Click();

    Ref<UIStoryMission> uiStoryMission;
    const int index;
    const Data_Item_Story_Mission& dataStoryMission;

    Ref<Label> m_Txt_Des;
    Ref<Object> m_Obj_Btn_Go, m_Label_Complete;
};
