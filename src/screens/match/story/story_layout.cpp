/*
 * Lays out the two story screens of a match: the dialogue box with its speaker, and the popup that
 * lists the missions. The Build methods wire the taps and keep references to the parts that
 * change, while texts, heads and icons start empty and are filled when data is set or a screen
 * opens. The dialogue's tap target starts hidden and is shown by the typing code.
 */
#include "foundation/save/game_data.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"
#include "screens/match/story/ui_story_mission_in_game.h"
#include "screens/widgets/fitted_popup.h"
#include "screens/widgets/kit.h"

using kit::Motion;

namespace {

// Three rows and the two gaps between them come to 3 * 140 + 2 * 12 = 444, out of a popup 600
// high.
constexpr float kRowHeight = 140;
constexpr float kRowGap = 12;

}  // namespace

UI_Story_Dialoge_In_Game& UI_Story_Dialoge_In_Game::Build(Object& object) {
    auto& self = object.add<UI_Story_Dialoge_In_Game>();
    const auto screen = kit::Screen(object, "UI_Story_Dialoge_In_Game");
    kit::Dimmer(screen, 0.55f);

    const auto box = kit::Box(screen, "Box").Size(1010, 400).At(0, -440).Animate(Motion::Open);
    const auto speaker = kit::Box(box, "Speaker").At(-270, 370);
    kit::Glow(speaker, "Glow", 620, kit::kGold.with_alpha(0.4f));
    self.m_head = kit::Icon(speaker, "Head", "", 400);
    const auto paper = kit::Panel(box, "Paper").Fill();
    self.txt_Box_Chat = kit::Text(paper, "Txt_Chat", "", 46).Ink().Align_Left().Fill(70, 56, 70, 70);

    // Catches taps over the whole screen, so the player need not hit the words.
    const auto next =
        kit::Tap_Catcher(screen, "Btn_Continue").On_Click(self, &UI_Story_Dialoge_In_Game::ButtonContinueClick);
    kit::Text(next, "Txt_Continue", {"Tap To Continue", "Nhấn Để Tiếp Tục"}, kit::kCounterType)
        .At(0, -700)
        .Animate(Motion::Blink);
    // The caption is a child of the catcher, so hiding this one object takes away both the prompt
    // and the tap until the line has been typed out.
    self.button_Tap_To_Continue = next.Hidden();
    return self;
}

// A row is low enough that the three of them, in their popup, fit beside the player's door.
ItemStoryMissionInGame& ItemStoryMissionInGame::Build(Object& object) {
    object.set_name("ItemStoryMissionInGame");
    auto& self = object.add<ItemStoryMissionInGame>();
    const auto card = kit::Card(kit::Edit(object).Size(840, kRowHeight), "Card").Fill();
    self.m_Icon_Fire = kit::Icon(kit::Plate(card, "Well").Size(112, 112).Left(16), "Fire", "", 88).At(0, 2);
    // The text starts at 146, clear of the well that ends at 16 + 112 = 128. The 70 left at the
    // foot clears the rewards, which reach up to 14 + 52 = 66, and the status chips, which reach
    // 16 + 48 = 64.
    self.m_Txt_Des = kit::Text(card, "Txt_Des", "", 34).Ink().Align_Left().Fill(146, 12, 20, 70);

    const auto rewards = kit::Box(card, "Rewards").Size(340, 52).Row(8).Gather(0, 0.5f).Bottom_Left(144, 14);
    kit::Icon(rewards, "Gem", "icons/gem", 48);
    self.txtCoin = kit::Text(rewards, "Txt_Coin", "", 34).Ink(kit::kBrown).Width(70).Align_Left();
    kit::Icon(rewards, "Blood", "icons/blood", 48);
    self.txtMoney = kit::Text(rewards, "Txt_Money", "", 34).Ink(kit::kBrown);

    // Both chips are placed in the same corner, so no more than one of them should be active at a
    // time.
    const auto status = [&card](std::string name, kit::Words words, Color color) {
        return kit::Chip(card, std::move(name), std::move(words), color).Size(250, 48).Bottom_Right(20, 16);
    };
    self.m_Label_In_Progress = status("In_Progress", {"In progress", "Đang làm"}, Color::rgb(0x6F6887));
    self.m_Label_Complete = status("Complete", {"Complete", "Hoàn thành"}, kit::kLeaf);
    return self;
}

UI_Story_Mission_In_Game& UI_Story_Mission_In_Game::Build(Object& object) {
    auto& self = object.add<UI_Story_Mission_In_Game>();
    const auto popup = kit::Popup(object, "UI_Story_Mission_In_Game", {"Missions", "Nhiệm vụ"}, {960, 600});
    popup.close.On_Click(self, &UI_Story_Mission_In_Game::_Btn_Close_OnClick);
    // A tap beside the popup closes it just as the button does.
    popup.dimmer.On_Click(self, &UI_Story_Mission_In_Game::_Btn_Close_OnClick);

    const auto rows = kit::Fit_Height(popup, kRowGap);
    // LoadData fills one row for each index made here, so this count must not exceed the missions
    // that the profile returns for a level.
    for (int i = 0; i < KeyValuePair::kMissions; ++i) {
        self._itemUIMissionStories.push_back(spawn(ItemStoryMissionInGame::Build, rows));
    }
    return self;
}
