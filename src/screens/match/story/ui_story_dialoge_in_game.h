// Types out a story level's dialogue, a line at a time, over the frozen match.
#pragma once

#include <string_view>

#include "foundation/base_ui.h"

struct DataStory;

class UI_Story_Dialoge_In_Game : public Base_UI {
public:
    static UI_Story_Dialoge_In_Game& Build(Object& object);

    // Opens the next line, or closes the box when that line is to wait or there is none.
    void Process_Data_Condition();
    // On the last two story levels the monsters' deaths tell the tale.
    void On_Monster_Died();
    void Close_UI() override;

    void ButtonContinueClick() { Process_Data_Condition(); }

private:
    void OnReadyOpenUI() override;

    static const DataStory& Story();
    bool Has_Line_Left() const;
    void ShowChat(std::string_view mess, Action onComplete);

    Ref<Object> button_Tap_To_Continue;
    Ref<Image> m_head;
    Ref<Label> txt_Box_Chat;
    int order = 0;        // of the next line
    bool isFlag = false;  // the next line has been held back once
    bool m_Owes_Joystick = false;
    Tween tweenTyping;
};
