// The two lessons that freeze a match: mending the door with the first skill, and protecting it with a booster.
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/hud/cooldown_button.h"
#include "screens/match/hud/layout_tut_use_item.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

constexpr int kAttacksBeforeBoosterLesson = 3;
constexpr float kBoosterLessonDelaySeconds = 1;

// Whether the attacker will last long enough for the booster to be worth showing.
bool Is_Booster_Needed() {
    const auto level = Level_Controller::Instance;
    const Ref<Room_Controller> room = level ? level->Find_Room_Curr_Player() : nullptr;
    return room && room->Check_Tut_Use_Item() && !Game_Controller::Get_Is_End_Level();
}

}  // namespace

void Layout_Tut_Use_Item::on_enable() {
    // Runs as the booster lesson is switched on, so that neither popup stays open during it.
    Canvas_In_Game::Instance->m_UI_Build->object().set_active(false);
    Canvas_In_Game::Instance->m_UI_Upgrade->object().set_active(false);
}

void UI_GamePlay::Show_Tut_Fix_Door() {
    m_Is_Show_Tut_Fix_Door = true;
    m_Btn_Skill_1->object().set_parent(m_Holder_Tut_Btn_Skill_1);
    // Only a press of this button ends the lesson, and the handler ignores a button that is still
    // recharging. Without this line such a button would leave the match frozen.
    m_Btn_Skill_1->Make_Ready();
    m_Layout_Tut_Fix_Door->set_active(true);
    engine::clock().set_time_scale(0);
}

void UI_GamePlay::Hide_Tut_Fix_Door() {
    m_Is_Show_Tut_Fix_Door = false;
    DataSaved::Set_Is_Complete_Tut_Fix_Door(true);
    m_Btn_Skill_1->object().set_parent(m_Holder_Btn_Skill_1);
    m_Layout_Tut_Fix_Door->set_active(false);
    engine::clock().set_time_scale(1);
}

void UI_GamePlay::On_Restart() {
    Put_Tut_Use_Item_Away();
    m_Count_Attack_Door = 0;

    const bool is_Taught = DataSaved::Get_Complete_Tut_Use_Item();
    // Until the lesson has been learnt, all the boosters stay hidden, and opening the lesson
    // brings back just the one it teaches.
    for (const Ref<Object>& booster : m_All_Btn_Item_Support) booster->set_active(is_Taught);
    if (const auto human = Human(); human && !is_Taught) {
        // Drops the connection of an earlier start first. Connected twice, the handler would count
        // each attack double.
        human->m_Live_Data_Attacking_Door.Stop_Listening(*this);
        human->m_Live_Data_Attacking_Door.OnValueChanged.connect(*this, &UI_GamePlay::On_Door_Attacked);
    }
}

void UI_GamePlay::On_Door_Attacked() {
    Bool_Global_Variable& is_Attacked = Human()->m_Live_Data_Attacking_Door;
    // The order matters: a change to false is not counted, and the first two attacks stop at the
    // counter. From the third on, each attack asks again whether the booster is needed, until the
    // answer is yes.
    if (!is_Attacked.Value() || ++m_Count_Attack_Door < kAttacksBeforeBoosterLesson || !Is_Booster_Needed()) return;
    is_Attacked.Stop_Listening(*this);
    Show_Tut_Use_Item_Door_Protect();
}

void UI_GamePlay::Show_Tut_Use_Item_Door_Protect() {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(m_Is_Use_Item_Support_In_Tut, true)) return;
    m_Tween_Show_Tut_Use_Item = after(kBoosterLessonDelaySeconds, [this] {
        // Asked a second time, because the match may have ended during the delay.
        if (Is_Booster_Needed()) Open_Tut_Use_Item();
    });
}

void UI_GamePlay::Open_Tut_Use_Item() {
    m_Obj_Btn_Item_Support_Door_Protect->set_parent(m_Holder_Tut_Door_Protect);
    // On_Restart has hidden this booster along with the rest.
    m_Obj_Btn_Item_Support_Door_Protect->set_active(true);
    m_Layout_Tut_Use_Item->set_active(true);
    engine::clock().set_time_scale(0);
}

void UI_GamePlay::Hide_Tut_Use_Item() {
    Put_Tut_Use_Item_Away();
    engine::clock().set_time_scale(1);
}

// Leaves the clock alone, so that On_Restart can use it too, while Hide_Tut_Use_Item sets the time
// going again itself.
void UI_GamePlay::Put_Tut_Use_Item_Away() {
    m_Obj_Btn_Item_Support_Door_Protect->set_parent(m_Holder_Btn_Door_Protect);
    m_Layout_Tut_Use_Item->set_active(false);
}
