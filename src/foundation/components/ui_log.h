// Three debug texts over the game, present in test mode only. The static operations act when the log exists
// and `is_Show` is true.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"

class UI_Log : public Singleton<UI_Log> {
public:
    static UI_Log& Build(Object& object);

    static void Print_Logs(std::string_view text, bool is_Show) { If_Shown(is_Show, &UI_Log::Print_Log, text); }
    static void Print_Logs_2(std::string_view text, bool is_Show) { If_Shown(is_Show, &UI_Log::Print_Log_2, text); }
    static void Print_Logs_FB(std::string_view text, bool is_Show) { If_Shown(is_Show, &UI_Log::Print_Log_FB, text); }
    static void Add_Logs(std::string_view text, bool is_Show) { If_Shown(is_Show, &UI_Log::Add_Log, text); }

    void Print_Log(std::string_view text) { Show(*m_Txt_Content, text); }
    void Print_Log_2(std::string_view text) { Show(*m_Txt_Content_2, text); }
    void Print_Log_FB(std::string_view text) { Show(*m_Txt_Content_FB, text); }
    // Shows, in the first text, whatever was printed last with this line below it.
    void Add_Log(std::string_view text) { Print_Log(m_content + '\n' + std::string(text)); }

private:
    static void If_Shown(bool is_Show, void (UI_Log::*print)(std::string_view), std::string_view text);

    void on_start() override;

    void Show(Label& label, std::string_view text);

    Ref<Label> m_Txt_Content;
    Ref<Label> m_Txt_Content_2;
    Ref<Label> m_Txt_Content_FB;
    std::string m_content;
};
