// None of these takes a tap, so the map stays within reach under them.
#include "foundation/animations.h"
#include "screens/match/alerts/bg_warning.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/match/alerts/ui_notice_ingame.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Motion;

// The match toasts and the separate notice share this height, so a message appears in the same
// place whichever of them shows it.
constexpr float kToastY = 180;

}  // namespace

Item_Alert_UI& Item_Alert_UI::Build(Object& object) {
    object.set_name("Item_Alert_UI");
    auto& self = object.add<Item_Alert_UI>();
    const auto line = kit::Edit(object).Size(760, 64).Animate(Motion::Toast).Hidden();
    // UI_Alert times its lines by the game clock, so their motion has to follow it too; in real
    // time it would run on while the match is frozen and the line's two seconds stand still.
    line.animator().set_real_time(false);
    // The width is left at 0 for the row to set from the icon, the text and the padding, so the
    // capsule fits texts of different lengths.
    const auto back = kit::Capsule(line, "Back", kit::kInk.with_alpha(0.85f)).Size(0, 64).Row(10).Padding(18, 0);
    kit::Icon(back, "Icon", "icons/alert", 44);
    self.m_Txt_Content_Alert = kit::Text(back, "Txt_Content", "", 32);
    return self;
}

UI_Alert& UI_Alert::Build(Object& object) {
    object.set_name("UI_Alert");
    // Five lines of 64 with four gaps of 8 take 352, which fits the height of 360. Raising
    // m_Max_Item or the line height calls for a taller column.
    kit::Edit(object).Size(760, 360).Column(8).Gather(0.5f, 1);
    return object.add<UI_Alert>();
}

UI_Alert_Boss& UI_Alert_Boss::Build(Object& object, BG_Warning& warning) {
    auto& self = object.add<UI_Alert_Boss>();
    self.m_BG_Warning = warning;
    // The banner's animator holds two states: Play_Alert starts the opening one and Stop_Alert the
    // fade.
    const auto banner = kit::Picture(kit::Screen(object, "UI_Alert_Boss"), "Banner", "hud/banner")
                            .At(0, 470)
                            .Animate(Motion::Open, Animations::Play)
                            .Animate(Motion::Fade_Out, Animations::Play_Hide)
                            .Hidden();
    self.m_Anim = banner.animator();
    // The content is a separate object from the banner because Get_Banner hands it out. Play_Alert
    // and End_Alert switch both together, so its active state tells whether a banner is up.
    const auto layout = kit::Box(banner, "Layout_Content").Fill().Hidden();
    self.m_Layout_Content = layout;

    const auto crest = kit::Box(layout, "Crest").At(-330, 4);
    kit::Glow(crest, "Glow", 300, kit::kGold.with_alpha(0.7f)).Animate(Motion::Blink);
    self.m_Icon_Title = kit::Icon(crest, "Icon", "", 170).Animate(Motion::Pulse);
    // The text spans -228 to 352 and the icon, 170 wide about -330, ends at -245, which leaves 17
    // between them. A larger icon or a wider text would close that gap.
    self.m_Txt_Alert = kit::Text(layout, "Txt_Alert", "", 48).Size(580, 124).At(62, 0);
    return self;
}

BG_Warning& BG_Warning::Build(Object& object) {
    auto& self = object.add<BG_Warning>();
    self.m_Img_Warning = kit::Picture(kit::Screen(object, "BG_Warning").Hidden(), "Glow", "hud/warning").Fill();
    // Stretching lets the glow follow the screen's edges whatever its proportions.
    self.m_Img_Warning->set_mode(Image::Mode::Stretch);
    return self;
}

UI_Alert_InGame& UI_Alert_InGame::Build(Object& object) {
    auto& self = object.add<UI_Alert_InGame>();
    const auto layer = kit::Screen(object, "UI_Alert_InGame");
    // All four toasts lie on one spot, so UI_Alert_InGame::Play switches the others off before it
    // shows one.
    const auto toast = [&layer](std::string name, kit::Words words) {
        return kit::Toast(layer, std::move(name), std::move(words)).At(0, kToastY);
    };
    // The words come from the notice, so both places say the same about missing gems.
    self.m_Anim_Not_Enough_Gem = toast("Toast_Gem", UI_Notice_No_Internet::Not_Enough_Gem_Text()).animator();
    self.m_Anim_Not_Enough_Energy =
        toast("UI_Notice_Not_Enough_Energy", {"Not enough power!", "Không đủ năng lượng!"}).animator();
    self.m_Obj_Anim_Max_Level =
        toast("Toast_Max_Level", {"Already at the top level!", "Đã đạt cấp tối đa!"}).animator();
    // This one is built without words, since the reason is written on it each time before it
    // shows.
    const auto no_Video = toast("Toast_No_Video", {});
    self.m_Anim_No_Internet = no_Video.animator();
    self.m_Content_Alert_No_Internet = no_Video;
    return self;
}

UI_Notice_No_Internet& UI_Notice_No_Internet::Build(Object& object) {
    auto& self = object.add<UI_Notice_No_Internet>();
    const auto toast = kit::Toast(kit::Screen(object, "UI_Notice_No_Internet"), "Toast").At(0, kToastY);
    // Unlike the match toasts, this one stays switched on: opening and closing the whole notice
    // shows and hides it.
    toast.object().set_active(true);
    self.m_Anim = toast.animator();
    self.m_Content_Alert = toast;
    return self;
}

UI_Notice_Count_Down_Start_Game& UI_Notice_Count_Down_Start_Game::Build(Object& object) {
    object.set_name("UI_Notice_Count_Down_Start_Game");
    auto& self = object.add<UI_Notice_Count_Down_Start_Game>();
    const auto panel = kit::Edit(object).Size(620, 96).Animate(Motion::Pop).Hidden();
    const auto back = kit::Capsule(panel, "Back", kit::kInk.with_alpha(0.82f)).Fill();
    kit::Icon(back, "Icon", "icons/hourglass", 92).Left(8, 2).Animate(Motion::Wiggle);
    kit::Text(back, "Caption", {"Monsters arrive in", "Quái vật đến sau"}, kit::kCounterType).Width(370).At(-20, 0);
    // The number has an animator of its own, so it can bump at each second without replaying the
    // panel's opening.
    const auto seconds = kit::Text(back, "Txt_Value", "", 72).Width(120).Right(18).Animate(Motion::Bump);
    self.m_Txt_Value = seconds;
    self.m_Anim_Value = seconds.animator();
    return self;
}

UI_Notice_InGame& UI_Notice_InGame::Build(Object& object) {
    auto& self = object.add<UI_Notice_InGame>();
    object.set_name("UI_Notice_InGame");
    kit::Edit(object).Column(0);
    self.m_UI_Notice_Count_Down_Start_Game = spawn(UI_Notice_Count_Down_Start_Game::Build, object);
    return self;
}
