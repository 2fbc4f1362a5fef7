// The result screen, and the tutorial's reward over it.
#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "foundation/animations.h"
#include "screens/match/result/ui_reward_mission_complete.h"
#include "screens/match/result/ui_win_lose.h"
#include "screens/widgets/kit.h"

using kit::Hue;
using kit::Motion;

namespace {

// The tutorial's reward opens between the title and the figures of the night's rewards, and leaves the title, the
// figures and the first-win bonus in view.
constexpr float kTitleY = 670;
// The rewards box is 360 high, so it ends at -620, just above the video button, whose top is at
// -712 + 73 = -639.
constexpr float kRewardsY = -440;
// The popup is 520 high, so it spans 310 to -210 and stays 50 above the rewards, which reach up to
// -260.
constexpr float kTutorialRewardY = 50;

// The Vietnamese picture goes first here, while the text pairs in this file put English first.
// "win" gives results/win-vi and results/win-en.
Model_Image_Language Title(std::string_view name) {
    return {engine::sprite(fmt::format("results/{}-vi", name)), engine::sprite(fmt::format("results/{}-en", name))};
}

// Springs out of nothing, that many seconds after it is shown.
void Pop_After(Object& piece, float seconds) {
    constexpr float kPopSeconds = 0.35f;
    // This runs after Pop_After has returned, so it refers to the object itself, which must live
    // as long as its animator.
    const auto spring = [&piece, seconds](Animator& owner) {
        // Set before the delay starts, or the piece would stand at full size while it waits its
        // turn.
        piece.set_scale(0);
        return tween::scale(owner, piece, 1, kPopSeconds).ease(Ease::OutBack).delay(seconds);
    };
    kit::Animator_Of(piece).define(Animations::Play, spring).set_entry(Animations::Play);
}

// Hands back only the value label, left empty until Show_Rewards fills it. The delays set the
// order of arrival: gems at 0.4 s, blood at 0.55 s, experience at 0.7 s, each full size 0.35 s
// later.
Ref<Label> Reward_Tile(Object& row, const char* name, kit::Art icon, Hue hue, float delay) {
    const auto tile = kit::Plate(row, name, hue).Size(250, 230);
    Pop_After(tile, delay);
    kit::Glow(tile, "Glow", 250, kit::kWhite.with_alpha(0.45f)).At(0, 34);
    kit::Icon(tile, "Icon", icon, 132).At(0, 36).Animate(Motion::Bob);
    const auto band = kit::Capsule(tile, "Band", kit::kInk.with_alpha(0.7f)).Size(214, 62).Bottom(20);
    return kit::Text(band, "Txt_Value", "", 50).Width(190);
}

}  // namespace

UI_Win_Lose& UI_Win_Lose::Build(Object& object) {
    auto& self = object.add<UI_Win_Lose>();
    self.m_Sprite_Character_Win = Title("win");
    self.m_Sprite_Character_Lose = Title("lose");
    self.m_Sprite_Vampire_Win = Title("monster-win");
    self.m_Sprite_Vampire_Lose = Title("monster-lose");
    self.m_Sprite_Castle = engine::sprite("results/castle");
    self.m_Sprite_Wolf = engine::sprite("results/wolf");

    const auto screen = kit::Screen(object, "UI_Win_Lose").Animate(Motion::Fade_In);
    self.m_Background = kit::Picture(screen, "Background", self.m_Sprite_Castle).Fill().Blocks_Taps();

    // Both layouts start hidden, since the result is not known yet; Update_Icon_Title shows one of
    // them on opening.
    const auto win = kit::Box(screen, "Layout_Win").Hidden();
    self.m_Layout_Win = win;
    kit::Rays(win, "Rays", 1300, kit::kGold.with_alpha(0.55f)).At(0, kTitleY + 50);
    win.object().add_child("Fireworks", {0, 420}).add<Particles>("fireworks");
    win.object().add_child("Confetti").add<Particles>("confetti");
    Object& hero = win.object().add_child("Hero", {0, -190});
    hero.set_scale(2.3f);
    // The rig has no character until Show_Hero gives it one. It runs on real time because the
    // screen stops the clock.
    self.m_Hero = hero.add<Rig>();
    self.m_Hero->set_real_time(true);

    self.m_Layout_Lose = kit::Box(screen, "Layout_Lose").Hidden();
    self.m_Layout_Lose->add<Particles>("night_bats");

    // The box springs and the picture inside it bobs, so the two motions work on separate objects.
    const auto title = kit::Box(screen, "Title").At(0, kTitleY);
    Pop_After(title, 0.1f);
    self.m_Icon_Title = kit::Picture(title, "Icon_Title", self.m_Sprite_Character_Win.sprite_EN).Animate(Motion::Bob);

    const auto rewards = kit::Box(screen, "Rewards").Size(900, 360).At(0, kRewardsY).Column(22);
    // Three tiles of 250 with two gaps of 30 make 810, the width of the bonus plate below. In
    // height, 230 + 22 + 104 = 356 fits the box's 360.
    const auto tiles = kit::Box(rewards, "Tiles").Row(30);
    self.m_Txt_Value_Coin = Reward_Tile(tiles, "Gems", "icons/gem", Hue::Blue, 0.4f);
    self.m_Txt_Value_Blood = Reward_Tile(tiles, "Blood", "icons/blood", Hue::Violet, 0.55f);
    self.m_Txt_Value_EXP_FirstTime = Reward_Tile(tiles, "Experience", "icons/experience", Hue::Teal, 0.7f);

    const auto bonus = kit::Plate(rewards, "Layout_Bonus", Hue::Gold).Size(810, 104).Row(14);
    Pop_After(bonus, 0.95f);
    self.m_Layout_Bonus = bonus;
    kit::Icon(bonus, "Trophy", "icons/trophy", 76);
    kit::Text(bonus, "Caption", {"First win bonus", "Thưởng lần đầu"}, kit::kButtonType);
    kit::Icon(bonus, "Blood", "icons/blood", 68);
    self.m_Txt_Value_Money_FirstTime = kit::Text(bonus, "Txt_Value", "", 50);

    // The "x3" is plain text and has to agree with kVideoMultiplier in ui_win_lose.cpp.
    const auto video = kit::Video_Button(screen, "Btn_Claim_Ads", {"Claim x3", "Nhận x3"}).Size(560, 146).At(0, -712);
    video.Type(kit::kTitleType).Animate(Motion::Pulse).On_Click(self, &UI_Win_Lose::_Btn_Claim_Ads_OnClick);
    // Kept so that Show_Claim_Buttons can stop the pulse when there is no video.
    self.m_Anim_Btn_Ads = video.animator();
    self.m_BG_No_Ads = video.Cover("No_Ads");

    self.m_Obj_Btn_Claim = kit::Button(screen, "Btn_Claim", {"Claim", "Nhận"})
                               .Size(420, 130)
                               .At(0, -862)
                               .Animate(Motion::Pop)
                               .On_Click(self, &UI_Win_Lose::_Btn_Claim_OnClick);
    // The ring shares its place with the claim button, so only one of the two may be shown at a
    // time.
    const auto ring = kit::Icon(screen, "Ring", "kit/disc", 96).Tint(kit::kInk).At(0, -858);
    self.m_Obj_Progress = ring;
    self.m_Progress_ADS_Coin = kit::Dial(ring, "Progress", 86).Tint(kit::kLime);
    // Covers the middle of the dial and leaves a rim of (86 - 60) / 2 = 13 to run down.
    kit::Icon(ring, "Hub", "kit/disc", 60).Tint(kit::kInk);
    kit::Icon(ring, "Icon", "icons/hourglass", 44);
    return self;
}

UI_Reward_Mission_Complete& UI_Reward_Mission_Complete::Build(Object& object) {
    auto& self = object.add<UI_Reward_Mission_Complete>();
    const auto popup = kit::Popup(object, "UI_Reward_Mission_Complete", {"Well done!", "Làm tốt lắm!"}, {860, 520});
    popup.panel.At(0, kTutorialRewardY);
    // Without the cross, the popup offers just the claim button, which pays the gems and marks the
    // tutorial complete.
    popup.close.Hidden();
    self.m_Animator = popup.animator;

    kit::Text(popup.body, "Message", {"You have survived your first night.", "Bạn đã sống sót qua đêm đầu tiên."}, 40)
        .Ink()
        .Size(740, 56)
        .Top(0);
    const auto well = kit::Plate(popup.body, "Well").Size(740, 160).Top(62);
    kit::Rays(kit::Box(well, "Light").Fill(10).Clipped(), "Rays", 740, kit::kSky.with_alpha(0.6f));
    kit::Picture(well, "Gems", "loot/gems-2").Scale(0.8f).At(-120, 4).Animate(Motion::Bob);
    // Made from the constant that the claim pays, so the two cannot differ.
    kit::Text(well, "Txt_Amount", fmt::format("+{}", kGems), kit::kHeroType).At(110, 0);

    kit::Button(popup.body, "Btn_Claim", {"Claim", "Nhận"})
        .Size(460, 120)
        .Type(kit::kTitleType)
        .Bottom(0)
        .On_Click(self, &UI_Reward_Mission_Complete::_Btn_Claim_On_Click);
    return self;
}
