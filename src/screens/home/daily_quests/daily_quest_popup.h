// What the quest popups of the home and the match share: a row for each of today's quests, and the time to midnight.
#pragma once

#include "foundation/base_ui.h"

struct Data_Daily_Quest;

// Shows the quest of one slot, and follows its changes while it is on screen.
class Daily_Quest_Row : public Component {
public:
    void On_Ready_Update_UI();

protected:
    explicit Daily_Quest_Row(Type_Mission_Daily slot) : m_Type_Mission_Daily(slot) {}

    // Returns the empty place at the right, for the row's buttons or labels.
    Object& Build_Card(Object& object);
    // A row low enough for three of them to fit in the night beside the player's room. Returns the place for its
    // labels, under the reward at the right.
    Object& Build_Low_Card(Object& object);

    const Data_Daily_Quest& Get_Quest() const;
    bool Is_Complete() const;
    // Whether the bar has a single step, whatever the quest counts.
    virtual bool Is_All_Or_Nothing() const { return false; }
    virtual void Update_Status_Button() = 0;

    const Type_Mission_Daily m_Type_Mission_Daily;
    Ref<Label> m_Txt_Reward;

private:
    void on_enable() override;
    void on_disable() override;
    std::string Get_Content_Description() const;
    void Set_Content_Progress();

    Ref<Label> m_Txt_Des, m_Txt_Progress;
    Ref<Image> m_Icon, m_Progress;
};

class Daily_Quest_Popup : public Base_UI {
protected:
    // Returns the parent of the rows.
    Object& Build_Frame(Object& object, std::string name);
    // The same, with the count-down on a line of its own above the rows and the popup as high as what it shows.
    Object& Build_Low_Frame(Object& object, std::string name);

private:
    void on_disable() override { cancel_calls("Update_Label_Time"); }
    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;
    void Update_Label_Time();

    Ref<Animator> m_Anim_Popup;
    Ref<Label> m_Txt_Time;
};
