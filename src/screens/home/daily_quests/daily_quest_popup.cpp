/*
 * Draws the quest rows from the save and keeps the popup's count-down running. A row listens to
 * the manager while it is enabled and redraws itself whole at each change, leaving its buttons or
 * labels to the derived class. The popup also asks the manager for a new day at every tick, so the
 * quests change while it is open.
 */
#include "screens/home/daily_quests/daily_quest_popup.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/data_daily_quest.h"
#include "foundation/data/table_lookup.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "screens/home/daily_quests/daily_quest_manager.h"

namespace {

// By Type_Quest_Daily.
constexpr std::array kQuestIcons{"quests/survive-1",
                                 "quests/survive-2",
                                 "quests/survive-3",
                                 "quests/kill-1",
                                 "quests/kill-2",
                                 "quests/kill-3",
                                 "quests/door",
                                 "quests/bed",
                                 "quests/tower",
                                 "quests/kill-all",
                                 "quests/no-repair-station",
                                 "quests/no-turret",
                                 "quests/no-fix",
                                 "quests/character",
                                 "quests/build"};
// Catches a quest kind added without an icon, but not a wrong order, which would give quests each
// other's icons.
static_assert(kQuestIcons.size() == kEnumMembers<Type_Quest_Daily>.size());

}  // namespace

void Daily_Quest_Row::on_enable() {
    Daily_Quest_Manager::Instance->Get_Live_Data_Quest_Daily_Change().Listen(*this,
                                                                             &Daily_Quest_Row::On_Ready_Update_UI);
}

void Daily_Quest_Row::on_disable() {
    // The manager may be destroyed before the rows when the game shuts down.
    if (const auto manager = Daily_Quest_Manager::Instance)
        manager->Get_Live_Data_Quest_Daily_Change().Stop_Listening(*this);
}

const Data_Daily_Quest& Daily_Quest_Row::Get_Quest() const {
    return Daily_Quest_Manager::Get_Quest(m_Type_Mission_Daily);
}

bool Daily_Quest_Row::Is_Complete() const {
    return DataSaved::Get_Is_Complete_Mission_Daily(m_Type_Mission_Daily);
}

void Daily_Quest_Row::On_Ready_Update_UI() {
    const Data_Daily_Quest& quest = Get_Quest();
    m_Icon->set_sprite(engine::sprite(kQuestIcons.at(To_Int(quest.m_Type_Quest_Daily))));
    m_Txt_Des->set_text(Get_Content_Description());
    MyExtensions::Set_Text(m_Txt_Reward, quest.m_Reward.number);
    Set_Content_Progress();
    Update_Status_Button();
}

std::string Daily_Quest_Row::Get_Content_Description() const {
    return Get_Quest().Get_Descriptions();
}

void Daily_Quest_Row::Set_Content_Progress() {
    // The target divides the fill below, so it must not be 0. A single-step quest shows 0/1, then
    // 1/1.
    const int target = Is_All_Or_Nothing() ? 1 : Get_Quest().Get_Sum_Progress();
    const int counted = Is_All_Or_Nothing() ? 0 : DataSaved::Get_Progress_Mission_Daily(m_Type_Mission_Daily);
    // A complete quest shows a full bar even if its saved progress stopped short, such as 7 of 8
    // levels. The limit is for tallies that run on: 12 kills of 10 read 10/10.
    const int current = Is_Complete() ? target : std::min(counted, target);
    m_Txt_Progress->set_text(fmt::format("{}/{}", current, target));
    m_Progress->set_fill(static_cast<float>(current) / static_cast<float>(target));
}

void Daily_Quest_Popup::OnReadyOpenUI() {
    // Cancelling first keeps a single timer when the popup is opened again. The direct call fills
    // the label at once, as the timer first fires a second later.
    cancel_calls("Update_Label_Time");
    Update_Label_Time();
    call_every("Update_Label_Time", 1, 1, [this] { Update_Label_Time(); });
}

void Daily_Quest_Popup::Update_Label_Time() {
    // At midnight the rows hear of the new quests from the manager.
    Daily_Quest_Manager::Instance->Check_New_Day();
    // The count runs to the start of tomorrow: at 23:59:30 it shows 30 seconds.
    const DateTime midnight = MyExtensions::Today() + std::chrono::days{1};
    MyExtensions::Set_Text_To_Time_Hour(m_Txt_Time, MyExtensions::Get_Sub_Second(midnight, MyExtensions::Now()));
}

void Daily_Quest_Popup::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}
