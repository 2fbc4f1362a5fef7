/*
 * Builds the chest tile: a window with the animated chest on the left, name and description on the
 * right, and a row of three buttons below them. Build picks the look by rank, then binds the
 * handlers and stores the widgets that Item_Shop_Chest::Update_UI switches later. The common chest
 * additionally gets a free-key timer inside its window.
 */
#include "screens/home/chests/item_shop_chest.h"
#include "screens/home/chests/ui_detail_shop_chest.h"
#include "screens/home/counters/show_key_number.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Hue;

struct Chest_Look {
    const char* chest;
    const char* key;
    Hue hue;
    const char* about_EN;
    const char* about_VI;
};

// Indexed by the rank's integer value, so the entries must keep the order of Type_Chest_Rank.
constexpr Chest_Look kLooks[]{
    {"loot/chest-common", "loot/key-common", Hue::Wood, "Common or Uncommon characters", "Nhân vật Thường hoặc Khá"},
    {"loot/chest-rare", "loot/key-rare", Hue::Blue, "Rare or Epic characters", "Nhân vật Hiếm hoặc Sử Thi"},
    {"loot/chest-legendary", "loot/key-legendary", Hue::Violet, "Epic or Legendary characters",
     "Nhân vật Sử Thi hoặc Huyền Thoại"},
};

// Countdown and ready text share one place on the strip, and the ready text starts hidden. The
// countdown label is passed twice because it fills two fields of Setup.
void Add_Free_Key_Timer(Object& window) {
    const auto strip = kit::Capsule(window, "Free_Key", kit::kInk).Size(352, 44).Bottom(0);
    const auto line = [&](std::string name) { return kit::Text(strip, std::move(name), "", 26).Width(340); };
    const auto countdown = line("Txt_Countdown");
    const auto ready = line("Txt_Ready").Tint(kit::kLime).Hidden();
    kit::Set_Words(*ready, {"Free key ready!", "Có chìa miễn phí!"});
    strip.object().add<Show_Key_Number>(Show_Key_Number::Setup{countdown, countdown, ready});
}

}  // namespace

// The rank goes into the constructor, since the chest and key records are bound there. `odds` is
// one box shared with other tiles and must outlive this one's use of it.
Item_Shop_Chest& Item_Shop_Chest::Build(Object& object, Type_Chest_Rank rank, UI_Detail_Shop_Chest& odds) {
    auto& self = object.add<Item_Shop_Chest>(rank);
    self.m_UI_Detail_Skill_Tree = odds;
    const Chest_Look& look = kLooks[To_Int(rank)];
    object.set_name(Enum_Name(rank));
    const auto tile = kit::Plate(kit::Edit(object).Size(1000, 324), "Plate", look.hue).Fill();

    const auto window = kit::Inset(tile, "Window", kit::kNight.with_alpha(0.6f)).Size(344, 278).Left(24, 2);
    kit::Rays(kit::Box(window, "Light").Fill().Clipped(), "Rays", 380, kit::kGold.with_alpha(0.5f));
    // The common chest is shifted by 24 to make room for the timer strip at the bottom of the
    // window.
    const auto chest = kit::Icon(window, "Chest", look.chest, 280).At(0, self.Is_Common() ? 24 : 0);
    // The names Idle and Ready must match the moods that Update_UI plays.
    self.m_Anim_Chest = chest.Animate(kit::Motion::Rest, "Idle").Animate(kit::Motion::Wiggle, "Ready").animator();
    if (self.Is_Common()) Add_Free_Key_Timer(window);
    // The tap margin widens the touch area beyond the small 64-unit icon.
    kit::Icon(window, "Btn_Odds", "icons/info", 64)
        .Top_Left(-4, -4)
        .On_Click(self, &Item_Shop_Chest::_Btn_Item_On_Click)
        .widget()
        .set_tap_margin(22);

    kit::Text(tile, "Txt_Name", CompileName_Chest(Enum_Name(rank)), kit::kTitleType).Width(590).Top_Right(24, 22);
    kit::Text(tile, "Txt_About", {look.about_EN, look.about_VI}).Width(590).Top_Right(24, 102);

    // Update_UI leaves one of these three buttons active at a time; they are built together so
    // that switching needs no rebuild.
    const auto buttons = kit::Box(tile, "Buttons").Size(590, 130).Row(10).Bottom_Right(24, 26);
    const auto video = kit::Video_Button(buttons, "Btn_Video_Key", {"Free", "Miễn phí"}).Size(290, 130).Type(40);
    self.m_Layout_Ads = video.On_Click(self, &Item_Shop_Chest::Ads_Bonus_Key);
    const auto left = kit::Icon(video, "Left", kit::Hued_Sprite("round", Hue::Red), 56).Top_Left(-10, -12);
    self.m_Txt_Remaining_Times = kit::Text(left, "Txt_Left", "", 30).At(0, 2);

    const auto buy = kit::Price_Button(buttons, "Btn_Buy_Key", "icons/gem").Size(290, 130);
    // Price_Button has already created its gem icon and caption, so the key is moved to index 0 to
    // stand in front of them.
    kit::Icon(buy.content, "Key", look.key, 76).object().set_sibling_index(0);
    self.m_Btn_Value_Gem = buy.On_Click(self, &Item_Shop_Chest::_Btn_Item_OnClick);
    self.m_Obj_Bg_Normal_InActive = buy.Cover("Too_Dear");
    self.m_Txt_Price = buy.caption;

    const auto open = kit::Button(buttons, "Btn_Open_Chest", {"Open", "Mở"}, Hue::Gold).Size(440, 130);
    kit::Icon(open.content, "Key", look.key, 72);
    self.m_Txt_Key_Chest = kit::Text(open.content, "Txt_Keys", "", kit::kButtonType);
    self.m_Btn_Value_Key_Chest = open.On_Click(self, &Item_Shop_Chest::_Btn_Key_Onclick);
    // Hidden until Update_Lesson finds the lesson active. As a child of the open button, the hand
    // also disappears along with it.
    self.m_Obj_Tut_Hand = kit::Hand(open).At(160, 0).Rotate(50).Hidden();
    return self;
}
