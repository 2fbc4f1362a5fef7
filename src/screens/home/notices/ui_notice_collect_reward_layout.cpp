/*
 * Builds the reward notice: a band with four plates in a row, each with its icon, amount and coin
 * flight. A flight starts at its own plate and ends at the matching counter of the canvas, or at
 * the experience bar. The finished rows go to the component, which decides at each opening which
 * of them show.
 */
#include "foundation/components/coin_effect.h"
#include "screens/home/canvas_home.h"
#include "screens/home/notices/notice_pieces.h"
#include "screens/home/notices/ui_notice_collect_reward.h"

UI_Notice_Collect_Reward& UI_Notice_Collect_Reward::Build(Object& object, const Canvas_Home& canvas,
                                                          Object& experience_Bar) {
    auto& self = object.add<UI_Notice_Collect_Reward>();
    const auto screen = kit::Screen(object, "UI_Notice_Collect_Reward");
    kit::Tap_Catcher(screen);
    const auto band = Reward_Band(screen, {"Rewards", "Phần thưởng"});
    self.m_Band = band;
    const auto rows = kit::Box(band, "Rows").Row(24).At(0, -26);

    const auto row = [&](const char* name, const char* icon, const Canvas_Home::Counter& counter) {
        const auto plate = kit::Plate(rows, name).Size(236, 290).Animate(kit::Motion::Pop);
        kit::Glow(plate, "Glow", 240).At(0, 44);
        kit::Icon(plate, "Icon", icon, 156).At(0, 44).Animate(kit::Motion::Bob);
        const auto text = kit::Text(plate, "Amount", {}, kit::kTitleType).Width(200).Bottom(30);
        // The flight hangs from the screen and not from the plate, so it comes after the band and
        // its coins are drawn over it.
        auto& effect = kit::Box(screen, "Flight")
                           .object()
                           .add<CoinEffect>(CoinEffect::Setup{.coin = engine::sprite(icon),
                                                              .m_Pos_Start = kit::Box(plate, "Source").At(0, 170),
                                                              .target = counter.icon,
                                                              .coinUIText = counter.amount});
        return Row{plate, text, effect};
    };
    // The order must match Kind. A braced list is evaluated from left to right, so the plates also
    // stand in this order, and all four take 4 * 236 + 3 * 24 = 1016 of the band's 1080 units.
    // Experience passes no amount label, only the bar as a target.
    self.m_Rows = {row("Gems", "icons/gem", canvas.m_Gem_Counter), row("Blood", "icons/blood", canvas.m_Blood_Counter),
                   row("Energy", "icons/energy", canvas.m_Energy_Counter),
                   row("Experience", "icons/experience", {experience_Bar, {}})};
    return self;
}
