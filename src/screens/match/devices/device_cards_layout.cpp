// The cards of the three device popups. Each is a row: the picture, the name over the lines, and one large button.
#include "engine/graphics/particles.h"
#include "screens/match/devices/item_build.h"
#include "screens/match/devices/item_packback.h"
#include "screens/match/devices/ui_build.h"
#include "screens/widgets/kit.h"

using kit::Hue;
using kit::Motion;

namespace {

constexpr float kMargin = 18;
constexpr float kPlateWidth = 180;
constexpr float kTextLeft = kMargin + kPlateWidth + 16;
constexpr float kTextWidth = Device_Face::kWidth - kTextLeft - 12 - Device_Face::kButtonSize.x - kMargin;
constexpr float kNameHeight = 56;
constexpr float kLinesBottom = 8;

kit::Button_Node Card_Button(Object& card, const char* name, kit::Words words = {}) {
    return kit::Button(card, name, std::move(words))
        .Size(Device_Face::kButtonSize.x, Device_Face::kButtonSize.y)
        .Right(kMargin)
        .Stacked();
}

struct Price_Row {
    Ref<Object> row;
    Ref<Label> amount;
};

Price_Row Add_Price_Row(Object& button_Content, const char* name, kit::Art currency) {
    const auto row = kit::Box(button_Content, name).Size(0, 56).Row(4);
    kit::Icon(row, "Icon", currency, 54);
    return {row, kit::Text(row, "Txt_Price", "", kit::kButtonType)};
}

// From the card's right end, beside the button, and small: the cards above and below lie too near for the hand to
// come from either, and the button's price and the card's own words lie on its left.
kit::Box_Node Hand_On(Object& button) {
    return kit::Hand(button).At(104, 0).Rotate(45).Scale(0.5f).Hidden();
}

}  // namespace

Item_Stat_Upgrade& Item_Stat_Upgrade::Build(Object& object, Vec2 room) {
    auto& self = object.add<Item_Stat_Upgrade>();
    object.set_name("Item_Stat_Upgrade");
    self.m_Room = room;
    const auto line = kit::Edit(object).Size(room.x, kRowPitch).Hidden();
    const auto row = kit::Capsule(line, "Row", kit::kSand).Fill(0, 2, 0, 2);
    self.m_Row = row;
    self.m_Icon = kit::Icon(row, "Icon", "", 36).Left(8);
    self.m_Txt_Stat = kit::Text(row, "Txt_Stat", "", 30).Ink(kit::kBrown).Width(room.x - 62).Align_Left().Left(54);
    // A condition that names a device and its level needs smaller type than the kit goes down to.
    engine::TextStyle style = self.m_Txt_Stat->style();
    style.min_size = 19;
    self.m_Txt_Stat->set_style(style);
    self.m_Txt_Description =
        kit::Text(line, "Txt_Description", "", 30).Ink(kit::kBrown).Fill().Align_Left().Align_Top();
    return self;
}

Item_Stat_Upgrade::Lines Item_Stat_Upgrade::Build_List(Object& list) {
    constexpr int kMostLines = 8;
    const Vec2 room = kit::Edit(list).Column(0).Gather(0.5f, 1).widget().size();
    Lines lines;
    while (lines.size() < kMostLines) lines.emplace_back(Build(list.add_child({}), room));
    return lines;
}

Device_Face Device_Face::Build(Object& card, float height) {
    kit::Edit(card).Size(kWidth, height);
    kit::Card(card, "Card").Fill();
    const auto plate = kit::Plate(card, "Plate").Fill(kMargin, kMargin, kWidth - kMargin - kPlateWidth, kMargin);
    kit::Glow(plate, "Glow", 210, kit::kGold.with_alpha(0.45f));
    const auto lines =
        kit::Box(card, "Stats").Size(kTextWidth, height - kNameHeight - kLinesBottom).Top_Left(kTextLeft, kNameHeight);
    return {
        .m_Plate = plate,
        .m_Icon = kit::Icon(plate, "Icon", "", 176).At(0, 6),
        .m_Txt_Name = kit::Text(card, "Txt_Name", "", 40).Ink().Width(kTextWidth).Align_Left().Top_Left(kTextLeft, 10),
        .m_All_Item_Stat = Item_Stat_Upgrade::Build_List(lines),
    };
}

Device_Limit Device_Limit::Build(const Device_Face& face) {
    const auto chip = kit::Chip(*face.m_Plate, "Layout_Limit").Bottom(-8);
    return {.m_Layout_Limit = chip, .m_Txt_Value_Limit = chip.caption.Type(32)};
}

Button& Item_Upgrade::Assemble(float height, const char* name_Button) {
    m_Face = Device_Face::Build(object(), height);
    m_Obj_Smoke = m_Face.m_Icon->object().add_child("Smoke");
    m_Obj_Smoke->add<Particles>("smoke");
    const auto level = kit::Chip(*m_Face.m_Plate, "Level").Bottom(-8);
    m_Obj_Level = level;
    m_Txt_Level = level.caption.Type(32);

    const auto button = Card_Button(object(), name_Button).Animate(Motion::Pulse);
    button.caption.Hidden();
    m_Anim_Btn_Ads = button.animator();
    m_Obj_In_Active_Btn = button.Cover("In_Active");
    m_Bg_Ads_Btn = button.Cover("Video", Hue::Violet);
    m_Bg_Remove_Btn = button.Cover("Remove", Hue::Red);

    const Price_Row gold = Add_Price_Row(button.content, "Price_Coin", "icons/coin");
    const Price_Row power = Add_Price_Row(button.content, "Price_Energy", "icons/power");
    m_Obj_Price_Coin = gold.row;
    m_Txt_Price_Coin = gold.amount;
    m_Obj_Price_Energy = power.row;
    m_Txt_Price_Energy = power.amount;
    const auto video = kit::Box(button.content, "Price_Ads").Column(-10);
    kit::Icon(video, "Icon", "icons/video", 68);
    kit::Text(video, "Caption", {"Free", "Miễn phí"}, kit::kCounterType);
    m_Obj_Price_Ads = video;
    m_Obj_No_Refund = kit::Icon(button.content, "No_Refund", "icons/remove", 84);

    m_Obj_Anim_Tut_Hand = Hand_On(button);
    return *button;
}

Item_Upgrade& Item_Upgrade::Build(Object& object) {
    auto& self = object.add<Item_Upgrade>();
    self.Assemble(kHeight, "Btn_Upgrade").clicked.connect(self, &Item_Upgrade::_Btn_Upgrade_Item_OnClick);
    const auto stars = kit::Stars(object, "Stars", 3, 104).Bottom(26, -20);
    self.m_Obj_Stars = stars;
    self.m_Star_List = stars.stars;
    return self;
}

Item_Build& Item_Build::Build(Object& object, UI_Build& uI_Build) {
    auto& self = object.add<Item_Build>();
    self.m_UI_Build = uI_Build;
    kit::Edit(object).On_Click(self, &Item_Build::_Btn_Item_OnClick);
    self.Assemble(Device_Face::kMenuHeight, "Btn_Build").clicked.connect(self, &Item_Build::_Btn_Item_OnClick);
    self.m_Limit = Device_Limit::Build(self.m_Face);

    // A button that does nothing, or the tap would reach the card.
    const auto cover = kit::Inset(object, "Layout_Inactive", kit::kNight.with_alpha(0.6f)).Fill(2);
    cover.object().add<Button>();
    self.m_Layout_Inactive = cover;
    return self;
}

Item_Packback& Item_Packback::Build(Object& object) {
    auto& self = object.add<Item_Packback>();
    self.m_Face = Device_Face::Build(object, Device_Face::kMenuHeight);
    self.m_Limit = Device_Limit::Build(self.m_Face);

    const auto button = Card_Button(object, "Btn_Build", {"Build", "Xây"}).Animate(Motion::Pulse);
    button.On_Click(self, &Item_Packback::_Btn_Item_OnClick);
    self.m_Anim_Btn_Build = button.animator();
    self.m_BG_InActive_Btn = button.Cover("In_Active");
    self.m_Txt_Amount = Add_Price_Row(button.content, "Stock", "icons/backpack").amount;
    // These cards scroll, and the list cuts off whatever stands out of it: this hand comes from below the end of the
    // description, small enough to stay within the card and clear of its words all through its poke, and points at the
    // button's lower edge.
    self.m_Pos_Tut_Hand = kit::Hand(button).At(-25, -66).Rotate(-125).Scale(0.4f).Hidden();
    return self;
}
