/*
 * Opens a toast with one of two texts and closes it after two seconds. The type is stored before
 * the plain Open_UI, since OnReadyOpenUI picks the text by it.
 */
#include "screens/match/alerts/ui_notice_no_internet.h"

#include "foundation/animations.h"
#include "screens/widgets/no_video.h"
#include "screens/widgets/words.h"

Model_Name UI_Notice_No_Internet::Not_Enough_Gem_Text() {
    return kit::Words("Not enough  <sprite=2>", "Không đủ  <sprite=2>");
}

void UI_Notice_No_Internet::Open_UI(Type_Notice_In_Game type_Notice) {
    m_Type_Notice = type_Notice;
    Open_UI();
}

void UI_Notice_No_Internet::OnReadyOpenUI() {
    if (m_Type_Notice == Type_Notice_In_Game::Not_Enough_Gem) {
        kit::Set_Words(*m_Content_Alert, Not_Enough_Gem_Text());
    } else {
        Write_Why_No_Video(*m_Content_Alert);
    }
    Animations::Play_Animation_Play(m_Anim);
    // Opening again restarts the two seconds; the earlier timer would close the new message too
    // soon.
    m_Close.kill();
    m_Close = after(kShownSeconds, [this] { Close_UI(); }).real_time();
}
