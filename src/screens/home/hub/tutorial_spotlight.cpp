/*
 * Shows one lesson at a time and switches the tab bar's ButtonSellectTut off while the overlay is
 * up.
 */
#include "screens/home/hub/tutorial_spotlight.h"

#include "foundation/components/test_click_anim_bottom.h"

void Tutorial_Spotlight::Show(int lesson) {
    for (int i = 0; i < kLessonCount; ++i) m_Lessons[i]->set_active(i == lesson);
    object().set_active(true);
    Test_Click_AnimBottom::Instance->ButtonSellectTut(false);
}

void Tutorial_Spotlight::Hide() {
    // A repeated call stops here and does not reach the tab bar.
    if (!object().active_self()) return;
    object().set_active(false);
    Test_Click_AnimBottom::Instance->ButtonSellectTut(true);
}
