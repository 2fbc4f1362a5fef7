/*
 * Takes the boss banner through opening, fade and end with two named delayed calls. Play_Alert
 * fills the banner, starts the red glow and books Stop_Alert; that plays the fade and books
 * End_Alert, which switches the banner and the glow off.
 */
#include "screens/match/alerts/ui_alert_boss.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "screens/match/alerts/bg_warning.h"

namespace {

constexpr float kSpawnBannerSeconds = 10;
constexpr float kBannerSeconds = 5;
// This has to last as long as the fade, or End_Alert would cut the banner off in the middle of it.
constexpr float kHideSeconds = 1;

}  // namespace

void UI_Alert_Boss::Play_Alert(Type_Alert_Boss type_Alert_Boss) {
    const Data_Alert& alerts = content().alerts;
    m_BG_Warning->Show_Effect(true);
    m_Layout_Content->set_active(true);
    m_Icon_Title->set_sprite(Exact_Entry(alerts.m_Data_Icon_Alert, type_Alert_Boss));
    m_Txt_Alert->set_text(My_Utils::Get_Content_By_Language(Exact_Entry(alerts.m_Data_Alerts, type_Alert_Boss)));
    m_Anim->object().set_active(true);
    Animations::Play_Animation_Play(m_Anim);

    // Only the hide waiting to start is called off: a fade already under way still ends, taking this banner with it.
    cancel_calls("Stop_Alert");
    const float seconds = type_Alert_Boss == Type_Alert_Boss::Monster_Spawn ? kSpawnBannerSeconds : kBannerSeconds;
    call_later("Stop_Alert", seconds, [this] { Stop_Alert(); });
}

void UI_Alert_Boss::Stop_Alert() {
    // Stop_Alert can also be called from outside before its time is up; without this the booked
    // call would start a second fade.
    cancel_calls("Stop_Alert");
    Animations::Play_Animation_Play_Hide(m_Anim);
    cancel_calls("End_Alert");
    call_later("End_Alert", kHideSeconds, [this] { End_Alert(); });
}

void UI_Alert_Boss::End_Alert() {
    m_Layout_Content->set_active(false);
    m_BG_Warning->Show_Effect(false);
    m_Anim->object().set_active(false);
}
