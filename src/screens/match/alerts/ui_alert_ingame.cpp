/*
 * Shows one match toast at a time: Play switches all of them off, turns the wanted one on and
 * books its removal. The static forms pass the call on to the live instance, if there is one.
 */
#include "screens/match/alerts/ui_alert_ingame.h"

#include "engine/animation/animator.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/widgets/no_video.h"

void UI_Alert_InGame::Disable_All_Anims() {
    if (Instance) Instance->Disable_All_Anim();
}

void UI_Alert_InGame::Play_Anim_Not_Enough_Gems() {
    if (Instance) Instance->Play_Anim_Not_Enough_Gem();
}

void UI_Alert_InGame::Play_Anim_Not_Connects() {
    if (Instance) Instance->Play_Anim_Not_Connect();
}

void UI_Alert_InGame::Disable_All_Anim() {
    // A removal left running would cut the next toast short: one shown 1.5 seconds after another
    // would vanish after half a second.
    m_Removal.kill();
    for (const auto& toast :
         {m_Anim_Not_Enough_Gem, m_Anim_Not_Enough_Energy, m_Obj_Anim_Max_Level, m_Anim_No_Internet}) {
        toast->object().set_active(false);
    }
}

void UI_Alert_InGame::Play_Anim_Not_Connect() {
    Write_Why_No_Video(*m_Content_Alert_No_Internet);
    Play(m_Anim_No_Internet);
}

// A toast plays when it is shown.
void UI_Alert_InGame::Play(Ref<Animator> toast) {
    Disable_All_Anim();
    toast->object().set_active(true);
    m_Removal = after(UI_Notice_No_Internet::kShownSeconds, [this] { Disable_All_Anim(); }).real_time();
}
