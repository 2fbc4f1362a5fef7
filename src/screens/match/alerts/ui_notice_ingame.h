// The count-down of the seconds until the monsters come, and the way to it.
#pragma once

#include "foundation/base_ui.h"
#include "foundation/singleton.h"

class UI_Notice_Count_Down_Start_Game : public Base_UI {
public:
    static UI_Notice_Count_Down_Start_Game& Build(Object& object);

    using Base_UI::Open_UI;
    // Without an action it counts unseen.
    void Open_UI(int time_Countdown, Action actionClose) override;

private:
    void on_disable() override { cancel_calls("Loop_Count_Down"); }
    void OnReadyOpenUI() override;

    void Loop_Count_Down();
    void Show_Seconds();

    Ref<Label> m_Txt_Value;
    Ref<Animator> m_Anim_Value;
    int m_Time_Countdown = 0;
    Action m_Action_Close;
};

class UI_Notice_InGame : public Singleton<UI_Notice_InGame> {
public:
    static UI_Notice_InGame& Build(Object& object);

    // Runs the action when the count ends, or at once when there is no count-down to show.
    static void Start_Count_Down_Start_Game(Action action_Done);

private:
    Ref<UI_Notice_Count_Down_Start_Game> m_UI_Notice_Count_Down_Start_Game;
};
