/*
 * Builds the story missions popup and the pieces in its rows. The popup holds two difficulty tabs
 * above a recycling list, the list builds Layout_UI_Mission rows on request, and each row builds
 * its missions. Here the widgets are only placed, wired to their handlers and stored in members;
 * level texts, amounts, sprites and the choice of what is visible come later from SetData and the
 * status updates.
 */
#include <fmt/format.h>

#include "foundation/save/game_data.h"
#include "screens/home/story_missions/layout_ui_mission.h"
#include "screens/home/story_missions/mission_lines.h"
#include "screens/home/story_missions/ui_story_mission.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/stamp.h"

namespace {

// A dark pill with the currency's icon overlapping its left end. Returns the label, so that the
// caller can set the amount later.
Label& Reward_Amount(Object& parent, std::string name, kit::Art currency, float left, float width) {
    const auto pill =
        kit::Capsule(parent, std::move(name), kit::kNight.with_alpha(0.82f)).Size(width, 44).Bottom_Left(left, 24);
    kit::Icon(pill, "Icon", currency, 54).Left(-12);
    // The 54 taken off is the 42 that the icon covers inside the pill plus the margin of 12 on the
    // right. A pill 110 wide leaves 56 for the number.
    return *kit::Text(pill, "Amount", "", kit::kBodyType).Width(width - 54).Right(12);
}

}  // namespace

UIStoryMission& UIStoryMission::Build(Object& object) {
    auto& self = object.add<UIStoryMission>();
    const auto popup = kit::Popup(object, "UIStoryMission", {"Story missions", "Nhiệm vụ cốt truyện"}, {960, 1580});
    popup.panel.At(0, -50);
    popup.close.On_Click(self, &Base_UI::_Btn_Close_With_Anim_OnClick);
    // Kept for Play_Anim_Close_UI, which plays the closing animation on it.
    self.m_Anim_Popup = popup.animator;

    const auto tabs = kit::Box(popup.body, "Tabs").Row(20).Top(0);
    const auto normal = kit::Tab(tabs, "Btn_Normal", {"Normal", "Thường"}, {400, 112});
    const auto hard = kit::Tab(tabs, "Btn_Hard", {"Hard", "Khó"}, {400, 112});
    normal.On_Click(self, &UIStoryMission::Click_Change_Mode_Nor);
    hard.On_Click(self, &UIStoryMission::Click_Change_Mode_Hard);
    // These are the lit states of the tabs, not the buttons: ChangeStatusButton shows one and
    // hides the other, and both tabs stay clickable.
    self.m_Layout_Nor = normal.on;
    self.m_Layout_Hard = hard.on;
    self.layoutLock = kit::Icon(hard, "Lock", "icons/lock", 68).Left(70, 10);

    // Starts 122 down to clear the tabs, which are 112 high, with a gap of 10.
    const auto well = kit::Plate(popup.body, "Well").Fill(0, 122, 0, 0);
    self.bgLayout = well;
    // The callback gives a new row its Layout_UI_Mission, the component that GetCellView later
    // asks the list for. Rows get no level here, since the same one may serve several.
    const auto list =
        kit::List(well, "Levels", [&self](Object& row) { Layout_UI_Mission::Build(row, self); }).Fill(16, 8, 16, 18);
    list->set_spacing(14, 14);
    self.myScroller = list;
    return self;
}

Layout_UI_Mission& Layout_UI_Mission::Build(Object& object, UIStoryMission& panel) {
    auto& self = object.add<Layout_UI_Mission>();
    // The 44 left free at the top is where the title rises above the board. Of its 100, 56 lie on
    // the board, so the missions start at 58. Three of them take 3 * 154 + 2 * 2 = 466, which ends
    // at 524 of the board's 546.
    const auto board = kit::Plate(object, "Board", kit::Hue::Wood).Fill(0, 44, 0, 0);
    self.bgLayout = board;
    const auto title = kit::Picture(board, "Title", "kit/button-gold").Size(330, 100).Top(-44);
    self.titleImg = title;
    self.txtLevel = kit::Text(title, "Txt_Level", "", kit::kButtonType).Width(280).At(0, 9);

    const auto missions = kit::Box(board, "Missions").Column(2).Top(58);
    for (int position = 0; position < KeyValuePair::kMissions; ++position) {
        Object& item = kit::Box(missions, fmt::format("Mission_{}", position + 1));
        // The position fixed here picks the mission's text, progress and claim in the save, so it
        // has to run from 0 in the order shown.
        self.levelRowCellViews.emplace_back(Item_UI_Mission_Story::Build(item, panel, position));
    }
    return self;
}

Item_UI_Mission_Story& Item_UI_Mission_Story::Build(Object& object, UIStoryMission& panel, int position) {
    auto& self = object.add<Item_UI_Mission_Story>(panel, position);
    const auto paper = kit::Plate(kit::Edit(object).Size(790, 154), "Paper", kit::Hue::Paper).Fill();
    // The paper is the background and also the lock display: Update_Status_Button changes its
    // sprite.
    self.paperLock = paper;
    self.bgClaim = kit::Inset(paper, "Bg_Claim", kit::kLime.with_alpha(0.5f)).Fill(8, 8, 8, 16);

    const auto torch = kit::Icon(paper, "Torch", "icons/fire-undone", 100).Left(20, 4);
    // Lies on the unlit torch at the same size, so switching this one object lights or puts out
    // the fire.
    self.fireComplete = kit::Icon(torch, "Fire", "icons/fire-done", 100);

    // Ends at 130 + 440 = 570, just short of the status box, which begins at 790 - 20 - 190 = 580.
    // The gem icon below lines up with the text, at 142 - 12 = 130.
    self.m_Txt_Des = kit::Text(paper, "Txt_Des").Ink().Align_Left().Width(440).Top_Left(130, 22);
    self.txtCoin = Reward_Amount(paper, "Gems", "icons/gem", 142, 110);
    self.txtMoney = Reward_Amount(paper, "Blood", "icons/blood", 282, 132);

    // Go, Claim, the lock and the stamp share this box. Update_Status_Button shows exactly one of
    // them for each status.
    const auto status = kit::Box(paper, "Status").Size(190, 112).Right(20, 2);
    self.m_Obj_Btn_Go = kit::Button(status, "Btn_Go", {"Go", "Chơi"}, kit::Hue::Blue)
                            .Fill()
                            .On_Click(self, &Item_UI_Mission_Story::_Btn_Go_On_Click);
    self.m_Obj_Btn_Claim = kit::Button(status, "Btn_Claim", {"Claim", "Nhận"})
                               .Fill()
                               .Animate(kit::Motion::Pulse)
                               .On_Click(self, &Item_UI_Mission_Story::_Btn_Claim_On_Click);
    self.m_Obj_Btn_Lock = kit::Icon(status, "Lock", "icons/lock", 88);
    self.m_Label_Complete = kit::Complete_Stamp(status);
    return self;
}

ItemStoryMission& ItemStoryMission::Build(Object& object, UIStoryMission& panel, int index,
                                          const Data_Item_Story_Mission& mission) {
    auto& self = object.add<ItemStoryMission>(panel, index, mission);
    const auto paper = kit::Plate(kit::Edit(object).Size(790, 154), "Paper", kit::Hue::Paper).Fill();
    // Wider than in Item_UI_Mission_Story, as no torch stands before it, and still clear of the
    // status box: 36 + 530 = 566.
    self.m_Txt_Des = kit::Text(paper, "Txt_Des").Ink().Align_Left().Width(530).Left(36, 4);
    const auto status = kit::Box(paper, "Status").Size(190, 112).Right(20, 2);
    self.m_Obj_Btn_Go = kit::Button(status, "Btn_Go", {"Go", "Chơi"}, kit::Hue::Blue)
                            .Fill()
                            .On_Click(self, &ItemStoryMission::_Btn_Go_On_Click);
    self.m_Label_Complete = kit::Complete_Stamp(status);
    return self;
}
