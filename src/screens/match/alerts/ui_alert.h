// The stack of one-line alerts under the counters, drawn from a small pool of lines. Times are game time.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

class Item_Alert_UI : public Component {
public:
    static Item_Alert_UI& Build(Object& object);

    void Show_Alert(std::string_view content);

private:
    Ref<Label> m_Txt_Content_Alert;
};

class UI_Alert : public Singleton<UI_Alert> {
public:
    static UI_Alert& Build(Object& object);

    // `content` is a monster's name, or empty. These two do nothing outside a match.
    static void Show_Alerts(std::string_view content, Type_Alert type_Alert);
    static void Show_Alerts_Vampire_Level_Up(std::string_view content, int level);

    // An alert that finds the stack full is dropped.
    void Show_Alert(std::string_view subject, Type_Alert type_Alert, std::string_view tail);

private:
    struct Playing_Line {
        Ref<Item_Alert_UI> item;
        float time_Start = 0;
    };

    void on_start() override;
    void on_update() override;

    void Add_Waiting_Line();
    void Clear_Data();

    std::size_t m_Min_Item = 2;  // lines that are kept ready
    std::size_t m_Max_Item = 5;
    float m_Time_Clear_Data = 5;  // seconds of quiet before the spare lines go
    std::vector<Ref<Item_Alert_UI>> m_All_Item_Waiting;
    std::deque<Playing_Line> m_All_Item_Playing;  // oldest first
};
