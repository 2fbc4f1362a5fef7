/*
 * Shows one-line alerts by moving lines between a waiting and a playing list. A new alert takes
 * the last waiting line, building one if there is none, and on_update hands the oldest back after
 * two seconds. All lines last equally long, so checking the front of the queue is enough. Spare
 * lines are destroyed once five seconds pass without a line coming back.
 */
#include "screens/match/alerts/ui_alert.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"

namespace {

constexpr float kLineSeconds = 2;

}  // namespace

void Item_Alert_UI::Show_Alert(std::string_view content) {
    m_Txt_Content_Alert->set_text(content);
    // A reused line still has its old place among the siblings, so it moves to the end for the
    // newest alert to stand last.
    object().set_sibling_index(object().parent()->child_count());
    object().set_active(true);
}

void UI_Alert::Show_Alerts(std::string_view content, Type_Alert type_Alert) {
    if (Instance) Instance->Show_Alert(content, type_Alert, "");
}

void UI_Alert::Show_Alerts_Vampire_Level_Up(std::string_view content, int level) {
    if (Instance) Instance->Show_Alert(content, Type_Alert::Vampire_Level_Up, std::to_string(level));
}

void UI_Alert::Show_Alert(std::string_view subject, Type_Alert type_Alert, std::string_view tail) {
    if (m_All_Item_Playing.size() == m_Max_Item) return;
    if (m_All_Item_Waiting.empty()) Add_Waiting_Line();
    const Ref<Item_Alert_UI> line = m_All_Item_Waiting.back();
    m_All_Item_Waiting.pop_back();
    m_All_Item_Playing.push_back({line, engine::clock().time()});

    const std::string news = My_Utils::Get_Content_By_Language(content().alerts.Get_Des_Alert(type_Alert));
    line->Show_Alert(fmt::format("{}{}{} {}", subject, subject.empty() ? "" : " ", news, tail));
}

void UI_Alert::on_start() {
    while (m_All_Item_Waiting.size() < m_Min_Item) Add_Waiting_Line();
}

void UI_Alert::on_update() {
    if (m_All_Item_Playing.empty()) return;
    const Playing_Line oldest = m_All_Item_Playing.front();
    if (engine::clock().time() - oldest.time_Start < kLineSeconds) return;

    m_All_Item_Playing.pop_front();
    oldest.item->object().set_active(false);
    m_All_Item_Waiting.push_back(oldest.item);
    // The earlier call is dropped so that a single clearing is pending, counted from the latest
    // return.
    cancel_calls("Clear_Data");
    call_later("Clear_Data", m_Time_Clear_Data, [this] { Clear_Data(); });
}

void UI_Alert::Add_Waiting_Line() {
    m_All_Item_Waiting.push_back(spawn(Item_Alert_UI::Build, object()));
}

void UI_Alert::Clear_Data() {
    // Playing lines are not in this list, so none is destroyed while it shows. With five waiting,
    // three go and two stay.
    for (; m_All_Item_Waiting.size() > m_Min_Item; m_All_Item_Waiting.pop_back()) {
        m_All_Item_Waiting.back()->object().destroy();
    }
}
