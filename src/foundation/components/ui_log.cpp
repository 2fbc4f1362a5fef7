/*
 * Prints the version when the log starts, and passes the static print calls through one guard to
 * the current instance.
 */
#include "foundation/components/ui_log.h"

#include "engine/ui/label.h"
#include "foundation/root_manager.h"

void UI_Log::on_start() {
    Print_Logs("Version Code =  " + RootManager::Instance->VERSION, true);
}

void UI_Log::If_Shown(bool is_Show, void (UI_Log::*print)(std::string_view), std::string_view text) {
    if (is_Show && Instance) ((*Instance).*print)(text);
}

void UI_Log::Show(Label& label, std::string_view text) {
    m_content = text;
    label.set_text(m_content);
}
