// The look of the home screen's bottom tab bar: a raised marker stands on the selected tab, and every other tab shows
// its resting icon. The buttons' handlers belong to the home hub.
#pragma once

#include <vector>

#include "foundation/singleton.h"

namespace engine {
class Layout;
}

class Test_Click_AnimBottom : public Singleton<Test_Click_AnimBottom> {
public:
    static constexpr int kShopTab = 0;
    static constexpr int kCharactersTab = 1;
    static constexpr int kHomeTab = 2;
    static constexpr int kItemsTab = 3;
    static constexpr int kPerksTab = 4;

    struct Tab {
        Ref<Image> imgButton;
        Ref<Object> iconLock;  // the resting icon
        Sprite spriteMarker;   // what the marker shows on this tab
    };

    struct Setup {
        std::vector<Tab> tabs;
        Sprite spriteUnlock;       // behind the selected tab
        Sprite spriteLock;         // behind the others
        Ref<Object> buttonSelect;  // the marker; a sibling of the tabs must ignore their layout
        Ref<Image> imgButtonSelect;
        Ref<engine::Layout> horizontalLayoutGroup;  // optional
    };

    explicit Test_Click_AnimBottom(Setup setup) : m_Setup(std::move(setup)) {}

    void TabClick(int tab);
    // For the tutorial: shows or hides the marker, and shows every resting icon.
    void ButtonSellectTut(bool isActive);

    int targetIndex = 0;  // the selected tab

private:
    void on_start() override { start_routine(Select_Home()); }

    Routine Select_Home();
    void Dress_Tabs();
    void Move_Marker(const Tab& tab);

    Setup m_Setup;
    bool m_Has_Selected = false;
};
