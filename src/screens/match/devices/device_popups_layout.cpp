// The three device popups. They leave the counters at the top in view, and the match bright enough to be followed.
#include "foundation/data/content.h"
#include "screens/match/devices/item_build.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_packback.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/widgets/fitted_popup.h"
#include "screens/widgets/kit.h"

using kit::Hue;

namespace {

constexpr float kPanelWidth = Device_Face::kWidth + 90;
constexpr float kCardGap = Device_Face::kMenuGap;
constexpr float kTabHeight = 104;
// The build menu and the backpack lie between the monsters' banner, which lies under the first night's lesson line and
// count-down, and the repair button and the boosters at the foot of the screen, and leave all of them in view.
constexpr float kMenuTop = 656;
// The tabs, or the first card, start just under the lower edge of the title's ribbon.
constexpr float kMenuUnderTitle = 16;

constexpr auto kAllTabs = kEnumRange<Type_Tab_Buy_Turret::Tab_Basic, Type_Tab_Buy_Turret::Tab_Factory>;

struct Tab_Look {
    const char* icon;
    const char* english;
    const char* vietnamese;
};
constexpr std::array<Tab_Look, kAllTabs.size()> kTabLooks{{
    {"icons/tab-basic", "Basic", "Cơ bản"},
    {"icons/tab-mine", "Mines", "Mỏ"},
    {"icons/tab-high-tech", "High tech", "Công nghệ"},
    {"icons/tab-black-tech", "Dark arts", "Huyền bí"},
    {"icons/tab-factory", "Factory", "Nhà máy"},
}};

// Its top stays where it is, whatever its height, so that the first card is always under the same finger.
kit::Popup_Parts Device_Popup(Object& object, const char* name, kit::Words title, float top) {
    const kit::Popup_Parts popup = kit::Popup(object, name, std::move(title), {kPanelWidth, 600});
    popup.dimmer->set_alpha(0.3f);
    popup.panel.Top(top);
    return popup;
}

int Most_Cards_In_A_Tab() {
    return std::ranges::max(content().build_Tabs.m_All_Tab, {}, &Data_Tab_Buy_Turret::Get_Count_Data).Get_Count_Data();
}

float Cards_Height() {
    return Most_Cards_In_A_Tab() * (Device_Face::kMenuHeight + kCardGap) - kCardGap;
}

// The way from the build menu to the backpack, and back.
kit::Button_Node Switch_Button(const kit::Popup_Parts& popup, const char* name, kit::Words words, kit::Art icon) {
    return kit::Button(popup.panel, name, std::move(words), Hue::Blue)
        .Size(400, 108)
        .Icon(icon, 72)
        .Bottom(-56)
        .Loose();
}

}  // namespace

UI_Upgrade& UI_Upgrade::Build(Object& object) {
    auto& self = object.add<UI_Upgrade>();
    const auto popup = Device_Popup(object, "UI_Upgrade", "", 760);
    popup.dimmer.On_Click(self, &UI_Upgrade::_Btn_Close_OnClick);
    popup.close.On_Click(self, &UI_Upgrade::_Btn_Close_Inter_OnClick);
    self.m_Canvas = kit::Edit(object).group();
    self.m_Txt_Title = popup.title;

    const auto body = kit::Fit_Height(popup, kCardGap, kMenuUnderTitle);
    self.m_All_Item_Upgrade = {Item_Upgrade::Build(kit::Box(body, "First_Card").Hidden()),
                               Item_Upgrade::Build(kit::Box(body, "Second_Card").Hidden())};
    return self;
}

Item_Tab_Build& Item_Tab_Build::Build(Object& bar, UI_Build& uI_Build, Type_Tab_Buy_Turret tab) {
    const Tab_Look& look = kTabLooks.at(To_Int(tab));
    const kit::Tab_Node button = kit::Tab(bar, Enum_Name(tab), {look.english, look.vietnamese}, {175, kTabHeight});
    button.Icon(look.icon, 72).Type(kit::kSmallType).Stacked().content.Fill(10, 8, 10, 20);

    auto& self = button.object().add<Item_Tab_Build>();
    button.On_Click(self, &Item_Tab_Build::_Btn_Tab_OnClick);
    self.m_UI_Build = uI_Build;
    self.m_Type_Tab = tab;
    self.m_Obj_Selected = button.on;
    self.m_Obj_UnSelected = button.off;
    return self;
}

UI_Build& UI_Build::Build(Object& object) {
    auto& self = object.add<UI_Build>();
    const auto popup = Device_Popup(object, "UI_Build", {"Build", "Xây dựng"}, kMenuTop);
    popup.dimmer.On_Click(self, &UI_Build::_Btn_Close_OnClick);
    self.m_Obj_Btn_Close = popup.close.On_Click(self, &UI_Build::_Btn_Close_Inter_OnClick);

    const auto body = kit::Fit_Height(popup, kCardGap, kMenuUnderTitle);
    const auto bar = kit::Box(body, "Tabs").Size(Device_Face::kWidth, kTabHeight).Row(6);
    for (const auto tab : kAllTabs) self.m_All_Tab.emplace_back(Item_Tab_Build::Build(bar, self, tab));
    const auto cards =
        kit::Box(body, "Cards").Size(Device_Face::kWidth, Cards_Height()).Column(kCardGap).Gather(0.5f, 1);
    for (int i = 0; i < Most_Cards_In_A_Tab(); ++i) {
        self.m_All_Item_Builds.emplace_back(Item_Build::Build(kit::Box(cards, {}).Hidden(), self));
    }

    const auto backpack = Switch_Button(popup, "Btn_Packback", {"Backpack", "Ba lô"}, "icons/backpack");
    self.m_Obj_Btn_Packback = backpack.Animate(kit::Motion::Pulse).On_Click(self, &UI_Build::_Btn_Packback_On_Click);
    self.m_Anim_Btn_Backpack = backpack.animator();
    // From the button's left, mirrored to point right: the boosters lie below it, the repair button on its right and
    // the cards above.
    self.m_Pos_Tut_Hand = kit::Hand(backpack).At(-190, 31).Rotate(-45);
    self.m_Pos_Tut_Hand->set_scale({-0.7f, 0.7f});
    return self;
}

UI_Packback& UI_Packback::Build(Object& object) {
    auto& self = object.add<UI_Packback>();
    const auto popup = Device_Popup(object, "UI_Packback", {"Backpack", "Ba lô"}, kMenuTop);
    popup.dimmer.On_Click(self, &UI_Packback::_Btn_Close_OnClick);
    popup.close.On_Click(self, &UI_Packback::_Btn_Close_Inter_OnClick);

    // A full backpack scrolls two cards at a time: any more, and it covers the player's door and bed wherever the room
    // stands.
    constexpr int kCardsInView = 2;
    const auto list = kit::Box(kit::Fit_Height(popup, 0, kMenuUnderTitle), "List")
                          .Size(Device_Face::kWidth, kCardsInView * (Device_Face::kMenuHeight + kCardGap));
    const auto scroll = kit::Scroll(list, "Cards");
    self.m_List = list;
    self.m_Full_Size = list.widget().size();
    self.m_Scroll = scroll;
    self.m_Parent_Item = scroll.content.Column(kCardGap);

    const auto note = kit::Box(list, "Nothing").Column(24);
    kit::Icon(note, "Icon", "icons/backpack", 200).Animate(kit::Motion::Bob);
    kit::Text(note, "Title", {"Your backpack is empty", "Ba lô đang trống"}, kit::kTitleType).Ink();
    kit::Text(note, "Hint",
              {"Devices that you buy in the shop wait for you here.", "Thiết bị mua trong cửa hàng sẽ nằm ở đây."}, 38)
        .Ink(kit::kBrown)
        .Wrap(640);
    self.m_Obj_Nothings = note;

    Switch_Button(popup, "Btn_Building", {"Build", "Xây dựng"}, "icons/turret")
        .On_Click(self, &UI_Packback::_Btn_Building_On_Click);
    return self;
}
