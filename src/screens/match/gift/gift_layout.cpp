// The flying gift box, its offer and its reward.
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/gift/item_gift_in_game.h"
#include "screens/match/gift/ui_gift_in_game.h"
#include "screens/match/gift/ui_reward_gift_in_home.h"
#include "screens/widgets/kit.h"

using kit::Motion;

namespace {

// The corners of the flight of the box's middle. The whole box, 220 by 200, keeps inside the screen, under the
// monsters' banner, right of the monster counters, left of the character's skill buttons and above the repair button; a
// frame's move past an edge before it bounces is allowed for.
constexpr Vec2 kAreaTopRight{232, 268};
constexpr Vec2 kAreaBottomLeft{-308, -588};

// Low enough to open beside the player's door where it stands above the bed.
constexpr Vec2 kPopupSize{800, 640};
constexpr Vec2 kButtonSize{460, 140};

kit::Picture_Node Lit_Well(Object& body) {
    const auto well = kit::Plate(body, "Well").Size(690, 310).Top(4);
    kit::Rays(kit::Box(well, "Light").Fill(10).Clipped(), "Rays", 860, kit::kGold.with_alpha(0.6f));
    return well;
}

kit::Button_Node Foot_Button(const kit::Button_Node& button) {
    return button.Size(kButtonSize.x, kButtonSize.y).Type(kit::kTitleType).Bottom(4);
}

}  // namespace

Item_Gift_In_Game& Item_Gift_In_Game::Build(Object& object) {
    using enum Type_Direction;
    auto& self = object.add<Item_Gift_In_Game>();
    object.set_name("Item_Gift_In_Game");
    self.Update_Pos_Bound(kAreaTopRight, kAreaBottomLeft);
    // On the side edges of the flight, so that the box comes in whole and in view.
    self.m_All_Point_Start = {{{kAreaBottomLeft.x, 120}, {Left_Bottom}},
                              {{kAreaBottomLeft.x, -60}, {Left_Top, Left_Bottom}},
                              {{kAreaTopRight.x, -120}, {Right_Top}},
                              {{kAreaTopRight.x, 60}, {Right_Top, Right_Bottom}}};

    const auto box = kit::Edit(object).Size(220, 200);
    kit::Glow(box, "Glow", 340).Animate(Motion::Blink);
    kit::Picture(box, "Box", "controls/gift-box").Animate(Motion::Wiggle);
    self.m_Tut_UI_Hand = kit::Hand(box).At(30, -40);
    return self;
}

Gift_In_Game_Controller& Gift_In_Game_Controller::Build(Object& object) {
    auto& self = object.add<Gift_In_Game_Controller>();
    const auto box = kit::Box(kit::Screen(object, "Gift_In_Game_Controller"), {}).Hidden();
    box.On_Click(self, &Gift_In_Game_Controller::_Btn_Item_Gift_On_Click);
    self.m_Item_Gift_In_Game = Item_Gift_In_Game::Build(box);
    return self;
}

UI_Gift_In_Game& UI_Gift_In_Game::Build(Object& object) {
    auto& self = object.add<UI_Gift_In_Game>();
    const auto popup = kit::Popup(object, "UI_Gift_In_Game", {"A gift!", "Quà tặng!"}, kPopupSize);
    popup.close.On_Click(self, &UI_Gift_In_Game::_Btn_Close_OnClick);
    self.m_Canvas_Group = kit::Edit(object).group();

    const auto well = Lit_Well(popup.body);
    kit::Picture(well, "Box", "controls/gift-box").Scale(1.3f).At(0, 36).Animate(Motion::Wiggle);
    kit::Text(well, "Hint", {"Gold, power or a device", "Vàng, năng lượng hoặc thiết bị"}, kit::kCounterType)
        .Width(630)
        .Bottom(18);

    self.m_Btn_Free = Foot_Button(kit::Button(popup.body, "Btn_Free", {"Free", "Miễn phí"}))
                          .On_Click(self, &UI_Gift_In_Game::_Btn_Free_On_Click);
    const auto video = Foot_Button(kit::Video_Button(popup.body, "Btn_Ads", {"Open", "Mở quà"}));
    self.m_Btn_Ads = video.On_Click(self, &UI_Gift_In_Game::_Btn_Ads_OnClick);
    self.m_All_Bg_No_Ads = {video.Cover("No_Ads")};
    return self;
}

UI_Reward_Gift_In_Home& UI_Reward_Gift_In_Home::Build(Object& object) {
    auto& self = object.add<UI_Reward_Gift_In_Home>();
    const auto popup = kit::Popup(object, "UI_Reward_Gift_In_Home", {"Reward", "Phần thưởng"}, kPopupSize);
    popup.close.Hidden();
    self.m_Sprite_Reward_Coin = engine::sprite("icons/coin");
    self.m_Sprite_Reward_Energy = engine::sprite("icons/power");

    const auto well = Lit_Well(popup.body);
    self.m_Icon_Reward = kit::Icon(well, "Icon_Reward", "", 150).At(-150, -24).Animate(Motion::Bob);
    self.m_Txt_Amount_Reward = kit::Text(well, "Txt_Amount", "", kit::kHeroType).At(90, -24);

    Foot_Button(kit::Button(popup.body, "Btn_Claim", {"Claim", "Nhận"}))
        .On_Click(self, &UI_Reward_Gift_In_Home::_Btn_Claim_OnClick);
    return self;
}
