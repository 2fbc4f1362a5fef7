/*
 * Moves the tab bar from one selected tab to another. TabClick records the new index, dresses the
 * tabs, places the marker and, from the second selection on, pops the marker and an icon. The
 * first selection comes from Select_Home, a routine begun on start. Dressing comes before placing,
 * because the marker copies the position of a button that the layout may just have moved.
 */
#include "foundation/components/test_click_anim_bottom.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace {

constexpr Vec2 kTabSize{206.5f, 174};
constexpr float kMarkerRise = 15;
constexpr float kMarkerStartScale = 0.85f;
constexpr float kIconStartScale = 1.1f;
constexpr float kPopSeconds = 0.2f;

void Pop(Object& object, float from) {
    object.set_scale(from);
    tween::scale(object, object, 1, kPopSeconds);
}

}  // namespace

Routine Test_Click_AnimBottom::Select_Home() {
    co_await engine::wait::end_of_frame();
    TabClick(kHomeTab);
}

void Test_Click_AnimBottom::TabClick(int tab) {
    // An index outside the list throws here, before targetIndex has changed.
    const Tab& selected = m_Setup.tabs.at(tab);
    const int targetIndexBefore = std::exchange(targetIndex, tab);
    Dress_Tabs();
    Move_Marker(selected);
    // At the first selection targetIndexBefore is only the initial 0, not a tab that was left, so
    // nothing is animated.
    if (!std::exchange(m_Has_Selected, true)) return;
    Pop(*m_Setup.buttonSelect, kMarkerStartScale);
    Pop(*m_Setup.tabs.at(targetIndexBefore).iconLock, kIconStartScale);
}

void Test_Click_AnimBottom::Dress_Tabs() {
    for (int i = 0; i < std::ssize(m_Setup.tabs); ++i) {
        const Tab& tab = m_Setup.tabs[i];
        tab.iconLock->set_active(i != targetIndex);
        tab.imgButton->set_sprite(i == targetIndex ? m_Setup.spriteUnlock : m_Setup.spriteLock);
        Widget::of(tab.imgButton->object()).set_size(kTabSize);
    }
    if (m_Setup.horizontalLayoutGroup) m_Setup.horizontalLayoutGroup->rebuild();
}

void Test_Click_AnimBottom::Move_Marker(const Tab& tab) {
    Object& marker = *m_Setup.buttonSelect;
    marker.set_active(true);
    marker.set_position(tab.imgButton->position());
    marker.set_local_position(marker.local_position() + Vec2{0, kMarkerRise});
    m_Setup.imgButtonSelect->set_sprite(tab.spriteMarker);
    Widget::of(m_Setup.imgButtonSelect->object()).set_size(tab.spriteMarker.size());
}

void Test_Click_AnimBottom::ButtonSellectTut(bool isActive) {
    // targetIndex stays as it is; the next TabClick brings the marker back and hides the selected
    // tab's icon again.
    m_Setup.buttonSelect->set_active(isActive);
    for (const Tab& tab : m_Setup.tabs) tab.iconLock->set_active(true);
}
