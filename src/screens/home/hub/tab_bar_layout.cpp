#include "foundation/components/test_click_anim_bottom.h"
#include "screens/home/home_frame.h"
#include "screens/home/hub/tab_bar.h"
#include "screens/home/hub/ui_home.h"
#include "screens/widgets/kit.h"

namespace Tab_Bar {
namespace {

struct Tab {
    const char* name;
    const char* icon;
    const char* english;
    const char* vietnamese;
    void (UI_Home::*handler)();
};

// An entry's index is its place from the left and also the number compared with targetIndex, so
// the order has to agree with the tab constants of Test_Click_AnimBottom.
constexpr std::array<Tab, kTabCount> kTabs{{
    {"Tab_Shop", "icons/shop", "Shop", "Cửa hàng", &UI_Home::_Btn_UI_Shop_Iap_On_Click},
    {"Tab_Characters", "icons/characters", "Characters", "Nhân vật", &UI_Home::_Btn_UI_Info_Skin_On_Click},
    {"Tab_Home", "icons/home", "Home", "Trang chủ", &UI_Home::_Btn_Home_OnClick},
    {"Tab_Items", "icons/items", "Items", "Vật phẩm", &UI_Home::_Btn_UI_Shop_Item_On_Click},
    {"Tab_Perks", "icons/perks", "Perks", "Đặc quyền", &UI_Home::_Btn_Perk_OnClick},
}};

constexpr Vec2 kTabSize{206.5f, 174};
constexpr Vec2 kRaisedSize{212, 208};
// Leaves a gap of 5.5 between tabs 206.5 wide, and five of them take 1060 of the bar's 1080.
constexpr float kPitch = 212;
constexpr float kFoot = 8;  // under the tabs

// Measured from the middle of the bar. The integer division gives 2 for five tabs, so tab 2 is at
// 0, tab 0 at -424 and tab 4 at 424.
float X_Of(int tab) {
    return static_cast<float>(tab - kTabCount / 2) * kPitch;
}

kit::Text_Node Caption(Object& parent, const Tab& tab, float type) {
    return kit::Text(parent, "Caption", {tab.english, tab.vietnamese}, type).Width(kTabSize.x - 26);
}

kit::Picture_Node Raised_Icon(Object& parent, kit::Art icon) {
    return kit::Picture(kit::Box(parent, "Holder").At(0, 52).Scale(1.55f), "Icon", icon);
}

// The selected tab's gold face. Its caption is that of the tab that it stands on.
class Marker_Caption final : public Component {
public:
    explicit Marker_Caption(Label& caption) : m_Caption(caption) {}

private:
    void on_late_update() override {
        const int tab = Test_Click_AnimBottom::Instance->targetIndex;
        // The exchange stores the new tab and returns the old one, so the words are set only when
        // the tab changes. As m_Tab starts at -1, the first pass sets them too.
        if (std::exchange(m_Tab, tab) != tab) kit::Set_Words(*m_Caption, {kTabs[tab].english, kTabs[tab].vietnamese});
    }

    Ref<Label> m_Caption;
    int m_Tab = -1;
};

}  // namespace

Parts Build(Object& frame, UI_Home& hub) {
    const auto bar = kit::Solid(frame, "Tab_Bar", Color::rgb(0x1B1030))
                         .Size(1080, Home_Frame::kTabBarHeight)
                         .Bottom(0)
                         .Blocks_Taps();
    kit::Solid(bar, "Edge", Color::rgb(0x4A3572)).Size(1080, 6).Top(0);

    Parts parts;
    Test_Click_AnimBottom::Setup setup;
    setup.spriteLock = setup.spriteUnlock = kit::Hued_Sprite("plate", kit::Hue::Plum);
    for (int i = 0; i < kTabCount; ++i) {
        const Tab& tab = kTabs[i];
        const auto plate = kit::Plate(bar, tab.name).Size(kTabSize.x, kTabSize.y).Bottom(kFoot, X_Of(i));
        plate.On_Click(hub, tab.handler);
        // The icon, caption and dot share this box, which goes into the setup beside the plate, so
        // they can be handled apart from it.
        const auto resting = kit::Box(plate, "Resting").Fill();
        parts.icons[i] = kit::Icon(resting, "Icon", tab.icon, 100).At(0, 22);
        Caption(resting, tab, 30).At(0, -48).Tint(kit::kLilac);
        parts.dots[i] = kit::Red_Dot(resting).Top_Right(4, -8).Hidden();
        setup.tabs.push_back({plate, resting, engine::sprite(tab.icon)});
    }

    const auto marker = kit::Plate(bar, "Marker", kit::Hue::Gold).Size(kRaisedSize.x, kRaisedSize.y);
    // The marker spans 6 to 214 from the bottom while a tab spans 8 to 182, so it covers the tab
    // and stands 14 above the bar.
    marker.Bottom(kFoot - 2);
    setup.buttonSelect = marker;
    setup.imgButtonSelect = Raised_Icon(marker, kTabs[Test_Click_AnimBottom::kHomeTab].icon);
    marker.object().add<Marker_Caption>(*Caption(marker, kTabs[Test_Click_AnimBottom::kHomeTab], 38).At(0, -58));
    // The setup is moved from here, so the tabs and the marker must be in it by now.
    bar.object().add<Test_Click_AnimBottom>(std::move(setup));
    return parts;
}

Object& Build_Stand_In(Object& parent, int index, UI_Home& hub, Action before) {
    // An index outside the table makes at() throw.
    const Tab& tab = kTabs.at(index);
    // Uses the marker's own size and offsets. They match on another parent because the bar lies at
    // the very bottom of the canvas and is centred on it.
    const auto place = kit::Box(parent, "Stand_In").Size(kRaisedSize.x, kRaisedSize.y).Bottom(kFoot - 2, X_Of(index));
    kit::Glow(place, "Glow", 560).Animate(kit::Motion::Blink);
    const auto plate = kit::Plate(place, tab.name, kit::Hue::Gold).Fill();
    plate.On_Click(hub, std::move(before)).On_Click(hub, tab.handler);
    Raised_Icon(plate, tab.icon);
    Caption(plate, tab, 38).At(0, -58);
    return place;
}

}  // namespace Tab_Bar
