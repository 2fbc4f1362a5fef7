/*
 * Builds the quest popups of the home and the match out of kit parts, and stores the parts that
 * the other code updates later. Each popup makes a frame, takes the box it returns as the parent
 * of its rows, and adds a row for every quest slot. The rows in turn build a card and put their
 * buttons or labels into the status place that it returns. Texts and icons that depend on the
 * quest start empty and are filled by the row's or the popup's own update.
 */
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/home/daily_quests/ui_daily_quest.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/home/reward_flight.h"
#include "screens/widgets/fitted_popup.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/stamp.h"

// Frames have to set both the animator and the time label, because closing and the count-down use
// them without checking.
Object& Daily_Quest_Popup::Build_Frame(Object& object, std::string name) {
    const auto popup = kit::Popup(object, std::move(name), {"Daily quests", "Nhiệm vụ ngày"}, {960, 1200});
    popup.close.On_Click(*this, &Base_UI::_Btn_Close_With_Anim_OnClick);
    m_Anim_Popup = popup.animator;

    // The banner ends at 8 + 190 = 198, which leaves 22 above the rows at 220.
    const auto banner = kit::Plate(popup.body, "Banner").Size(850, 190).Top(8);
    // The rays are 520 across and the banner only 190 high, so they sit in a box that clips them.
    // They share their centre with the scroll icon.
    kit::Rays(kit::Box(banner, "Light").Fill(8, 8, 8, 16).Clipped(), "Rays", 520).At(-280, 0);
    kit::Icon(banner, "Scroll", "icons/quests", 160).At(-280, 4).Rotate(6).Animate(kit::Motion::Bob);
    kit::Icon(banner, "Gems", "loot/gems-2", 170).At(300, 2);
    kit::Text(banner, "Txt_Renewal", {"New quests in", "Nhiệm vụ mới sau"}).Tint(kit::kLilac).Width(380).At(10, 46);
    const auto clock = kit::Capsule(banner, "Clock").Size(320, 76).At(20, -24);
    kit::Icon(clock, "Icon", "icons/clock", 84).Left(-14);
    m_Txt_Time = kit::Text(clock, "Txt_Time", "", kit::kButtonType).Tint(kit::kGold).Width(220).Right(22);

    // Three cards of 256 with two gaps of 16 take 800, so the rows end at 1020 in a popup 1200
    // high.
    return kit::Box(popup.body, "Quests").Column(16).Top(220);
}

namespace {

// The rows in the night, and what lies between them.
constexpr float kLowRowHeight = 96;
// Also the space between the count-down line and the rows.
constexpr float kLowRowGap = 8;
constexpr float kLowUnderTitle = 16;

}  // namespace

Object& Daily_Quest_Popup::Build_Low_Frame(Object& object, std::string name) {
    // The height of 0 is a placeholder: Fit_Height makes the popup as high as its content, so
    // everything below must go into the body that it returns.
    const auto popup = kit::Popup(object, std::move(name), {"Daily quests", "Nhiệm vụ ngày"}, {960, 0});
    popup.close.On_Click(*this, &Base_UI::_Btn_Close_With_Anim_OnClick);
    m_Anim_Popup = popup.animator;

    const auto body = kit::Fit_Height(popup, kLowRowGap, kLowUnderTitle);
    const auto clock = kit::Box(body, "Banner").Size(860, 52).Row(14);
    kit::Text(clock, "Txt_Renewal", {"New quests in", "Nhiệm vụ mới sau"}, kit::kSmallType).Ink(kit::kBrown);
    const auto time = kit::Capsule(clock, "Clock").Size(230, 52);
    kit::Icon(time, "Icon", "icons/clock", 56).Left(-8);
    m_Txt_Time = kit::Text(time, "Txt_Time", "", kit::kSmallType).Tint(kit::kGold).Width(160).Right(16);
    // The height is 3 * 96 + 2 * 8 = 304. The 3 stands for the number of quest slots and has to
    // change with kQuestSlots, or the popup's height no longer fits its rows.
    return kit::Box(body, "Quests").Size(860, 3 * kLowRowHeight + 2 * kLowRowGap).Column(kLowRowGap);
}

// Across the 860, the tile takes 10 to 90, the description 104 to 464, the bar 478 to 648 and the
// status 660 to 850, so widening one part means moving its neighbours. Like Build_Card, this must
// set the icon, the bar and all three texts, since On_Ready_Update_UI writes to them unchecked.
Object& Daily_Quest_Row::Build_Low_Card(Object& object) {
    const auto card = kit::Card(kit::Edit(object).Size(860, kLowRowHeight), "Card").Fill();

    const auto tile = kit::Plate(card, "Tile", kit::Hue::Violet).Size(80, 80).Left(10);
    m_Icon = kit::Icon(tile, "Icon", "", 66);
    m_Txt_Des = kit::Text(card, "Txt_Des", "", kit::kSmallType).Ink().Align_Left().Size(360, 84).Left(104);
    const auto bar = kit::Bar(card, "Progress", {170, 40}).Right(212);
    m_Progress = bar;
    m_Txt_Progress = bar.caption;

    // The reward ends 46 below the top and the status starts at 96 - 8 - 40 = 48, so the two just
    // fit above each other.
    const auto reward = kit::Capsule(card, "Reward").Size(120, 38).Top_Right(44, 8);
    kit::Icon(reward, "Gem", "icons/gem", 48).Left(-10);
    m_Txt_Reward = kit::Text(reward, "Txt_Reward", "", kit::kSmallType).Width(64).Right(10);
    return kit::Box(card, "Status").Size(190, 40).Bottom_Right(10, 8);
}

// The status place takes 616 to 828 of the 850, to the right of a description that ends at 606 and
// a bar that ends at 596.
Object& Daily_Quest_Row::Build_Card(Object& object) {
    const auto card = kit::Card(kit::Edit(object).Size(850, 256), "Card").Fill();

    const auto tile = kit::Plate(card, "Tile", kit::Hue::Violet).Size(170, 176).Top_Left(22, 20);
    kit::Glow(tile, "Glow", 170, kit::kLilac.with_alpha(0.5f));
    m_Icon = kit::Icon(tile, "Icon", "", 124).At(0, 12);
    const auto reward = kit::Capsule(tile, "Reward").Size(140, 56).Bottom(-32, 6);
    kit::Icon(reward, "Gem", "icons/gem", 68).Left(-14);
    m_Txt_Reward = kit::Text(reward, "Txt_Reward", "", kit::kCounterType).Width(74).Right(14);

    m_Txt_Des = kit::Text(card, "Txt_Des").Ink().Align_Left().Size(392, 138).Top_Left(214, 20);
    const auto bar = kit::Bar(card, "Progress", {384, 52}).Bottom_Left(212, 34);
    m_Progress = bar;
    m_Txt_Progress = bar.caption;
    return kit::Box(card, "Status").Size(212, 124).Right(22, 2);
}

UI_Daily_Quest& UI_Daily_Quest::Build(Object& object, const Canvas_Home& canvas) {
    // The component is added first, because the frame's close button and the rows need it to refer
    // to.
    auto& self = object.add<UI_Daily_Quest>();
    Object& rows = self.Build_Frame(object, "UI_Daily_Quest");
    for (const Type_Mission_Daily slot : kQuestSlots)
        Item_Daily_Quest::Build(kit::Box(rows, Enum_Name(slot)), self, slot);
    self.m_Reward_Flight = Reward_Flight::Build(kit::Box(object, "Reward_Flight"), canvas);
    return self;
}

Item_Daily_Quest& Item_Daily_Quest::Build(Object& object, UI_Daily_Quest& popup, Type_Mission_Daily slot) {
    auto& self = object.add<Item_Daily_Quest>(popup, slot);
    Object& status = self.Build_Card(object);
    // Both buttons fill the same place as the stamp, so they rely on Update_Status_Button to leave
    // just one of the three active.
    self.m_Obj_Btn_Go = kit::Button(status, "Btn_Go", {"Go", "Chơi"}, kit::Hue::Blue)
                            .Fill()
                            .On_Click(self, &Item_Daily_Quest::_Btn_Go_On_Click);
    self.m_Obj_Btn_Claim = kit::Button(status, "Btn_Claim", {"Claim", "Nhận"})
                               .Fill()
                               .Animate(kit::Motion::Pulse)
                               .On_Click(self, &Item_Daily_Quest::_Btn_Claim_On_Click);
    self.m_Label_Complete = kit::Complete_Stamp(status, "Label_Complete", {"Claimed", "Đã nhận"});
    return self;
}

// There is no reward flight here and the rows get no buttons: in the match the quests can be read,
// but gems are claimed at home.
UI_Daily_Quest_InGame& UI_Daily_Quest_InGame::Build(Object& object) {
    auto& self = object.add<UI_Daily_Quest_InGame>();
    Object& rows = self.Build_Low_Frame(object, "UI_Daily_Quest_InGame");
    for (const Type_Mission_Daily slot : kQuestSlots)
        Item_Daily_Quest_InGame::Build(kit::Box(rows, Enum_Name(slot)), slot);
    return self;
}

// The popup stands beside the player's room while the night goes on, so its rows are low.
Item_Daily_Quest_InGame& Item_Daily_Quest_InGame::Build(Object& object, Type_Mission_Daily slot) {
    auto& self = object.add<Item_Daily_Quest_InGame>(slot);
    Object& status = self.Build_Low_Card(object);
    // The reference to the status place is fine because the lambda is used only inside this
    // function.
    const auto label = [&status](std::string name, kit::Words words, Color color) {
        return kit::Chip(status, std::move(name), std::move(words), color).Fill();
    };
    self.m_Label_Complete = label("Label_Complete", {"Complete", "Hoàn thành"}, kit::kLeaf);
    self.m_Label_Inprogress = label("Label_In_Progress", {"In progress", "Đang làm"}, Color::rgb(0x6F6887));
    return self;
}
