/*
 * Builds the widgets under one screen object and stores references to those that the display
 * changes later. Whatever belongs to a later moment, such as the darkening, burn timer, wave
 * button and bonus, starts hidden and waits for the display's methods to switch it on. Clicks
 * leave through a signal, so nothing here calls the match controller.
 */
#include "match/game/night_display.h"
#include "screens/widgets/kit.h"

Night_Display& Night_Display::Build(Object& object, Object& coin_Counter, Object& energy_Counter) {
    kit::Screen(object, "Night_Display");
    auto& self = object.add<Night_Display>();
    // The counters are made by the caller; they are kept here just to be hidden during the
    // opening.
    self.m_Obj_Coin = coin_Counter;
    self.m_Obj_Energy = energy_Counter;
    self.m_BG_Anim_Time = kit::Solid(object, "BG_Anim_Time", kit::kNight).Fill().Blocks_Taps().Hidden();
    self.Build_Time_Panel();
    self.Build_Wave_Button();
    self.Build_Bonus();
    return self;
}

void Night_Display::Build_Time_Panel() {
    // This place is also where the opening animation brings the panel back to, since it reads the
    // position before moving it.
    const auto panel = kit::Box(object(), "Layout_Time").Size(420, 84).At(0, 765).Hangs_From({0.5f, 1});
    m_Rect_Layout_Time = panel;
    kit::Plate(panel, "Back").Fill();
    m_Anim_Layout_Time = kit::Icon(panel, "Moon", "icons/moon", 92).Left(-14, 4).Animate(kit::Motion::Bump).animator();
    // The moon spans -14 to 78, where the label begins. The label ends at 248, and the clock, 150
    // wide and 14 from the right edge of 420, begins at 256.
    m_Txt_Label_Night = kit::Text(panel, "Txt_Label_Night", {}, kit::kCounterType).Width(170).Left(78, 3);

    const auto clock = kit::Capsule(panel, "Time").Size(150, 56).Right(14, 3);
    m_Txt_Time_CountDown = kit::Text(clock, "Txt_Time_CountDown", {}, kit::kCounterType).Width(130).Ink(kit::kGold);

    // Beside the clock, which goes on showing the night's length: under the power counter, clear of the alerts' line.
    const auto burn = kit::Box(object(), "Layout_Burn").Size(156, 56).At(400, 660).Hangs_From({0.5f, 1}).Hidden();
    m_Layout_Burn = burn;
    m_Progress_Burn = kit::Bar(burn, "Progress_Burn", {126, 34}, kit::Hue::Red).Left(0);
    m_Progress_Burn->set_fill(0);
    // Shares the bar's place at the left, so it stays hidden until the bar is switched off.
    m_Txt_Burning = kit::Text(burn, "Txt_Burning", {"Fire!", "Cháy!"}).Width(100).Left(0).Tint(kit::kCoral).Hidden();
    m_Icon_Burn = kit::Icon(burn, "Icon_Burn", "icons/fire-done", 68).Right(-10, 4);
}

void Night_Display::Build_Wave_Button() {
    const auto holder = kit::Box(object(), "Next_Wave").Size(170, 190).At(440, 380).Hidden();
    // Switching the holder shows or hides button, bar and caption together; the highlight inside
    // has a switch of its own.
    m_Obj_Btn_Spawn_Boss_Challenge = holder;
    m_Highlight_Btn_Spawn_Boss = kit::Rays(holder, "Highlight", 300).At(0, 22).Hidden();
    const auto button =
        kit::Round_Button(holder, "Btn_Next_Wave", "icons/skull", kit::Hue::Red, 136).Top(4).On_Click(*this, [this] {
            next_Wave_Clicked.emit();
        });
    kit::Text(button, "Txt_Next_Wave", {"Next wave", "Đợt kế"}, kit::kSmallType).Width(160).Bottom(-10);
    const auto bar = kit::Bar(holder, "Progress_Wave", {150, 38}, kit::Hue::Gold).Bottom(-2);
    m_Progress_Challenge_Count_Down = bar;
    m_Txt_Time_Challenge_Count_Down = bar.caption;
}

void Night_Display::Build_Bonus() {
    // With its centre at 400 and a width of 250, the plate ends at 525, as the wave button's
    // holder does, so the bonus appears where the button was.
    const auto bonus = kit::Plate(object(), "Bonus").Size(250, 150).At(400, 380).Animate(kit::Motion::Pop).Hidden();
    m_Obj_Bonus = bonus;
    // The icon takes 22 to 78 and the text 88 to 228, inside the plate's 250.
    const auto add_Row = [&](const char* name, const char* icon, float y, Color color) {
        kit::Icon(bonus, "Icon", icon, 56).Left(22, y);
        return kit::Text(bonus, name, {}, kit::kCounterType).Width(140).Align_Left().Left(88, y).Tint(color);
    };
    m_Txt_Value_Coin_Bonus = add_Row("Txt_Coin_Bonus", "icons/coin", 34, kit::kGold);
    m_Txt_Value_Energy_Bonus = add_Row("Txt_Energy_Bonus", "icons/power", -26, kit::kSky);
}
