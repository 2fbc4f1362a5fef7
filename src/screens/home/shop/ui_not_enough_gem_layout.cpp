/*
 * Builds the popup for a missing currency. Three pages, for gems, blood and cards, fill the same
 * body, and OnReadyOpenUI later turns on the one that fits. The close button and the way to the
 * shop are shared.
 */
#include "screens/home/shop/ui_not_enough_gem.h"
#include "screens/widgets/kit.h"

namespace {

// Builds one page, with its picture in a well and the words below: the well ends at 6 + 380 = 386
// and the text starts at 400. The page itself is returned, so one switch hides or shows all of it.
Object& Shortage(Object& body, std::string name, kit::Art art, Color light, kit::Words words) {
    const auto page = kit::Box(body, std::move(name)).Fill();
    const auto well = kit::Inset(page, "Well", kit::kNight).Size(740, 380).Top(6);
    kit::Rays(kit::Box(well, "Light").Fill().Clipped(), "Rays", 640, light.with_alpha(0.6f));
    kit::Picture(well, "Picture", art).Size(340, 280).Animate(kit::Motion::Bob);
    kit::Text(page, "Txt_Shortage", std::move(words), kit::kCounterType).Size(740, 120).Top(400).Ink();
    return page;
}

}  // namespace

UI_Not_Enough_Gem& UI_Not_Enough_Gem::Build(Object& object) {
    auto& self = object.add<UI_Not_Enough_Gem>();
    const auto popup = kit::Popup(object, "UI_Not_Enough_Gem", {"Not enough", "Không đủ"}, {860, 850});
    popup.close.On_Click(self, &UI_Not_Enough_Gem::_Btn_Close_OnClick);
    self.m_Icon_Gems = Shortage(popup.body, "Gems", "loot/gems-2", kit::kSky,
                                {"You need more gems for this.", "Bạn cần thêm đá quý."});
    self.m_Icon_Moneys = Shortage(popup.body, "Blood", "loot/blood-2", kit::kCoral,
                                  {"You need more blood for this.", "Bạn cần thêm giọt máu."});
    // Every character's shortage of cards shows here, whatever its rank: the card is face down and claims none.
    self.m_Icon_Card = Shortage(popup.body, "Cards", "ranks/card-back", kit::kGold,
                                {"You need more of this character's cards. Chests hold them.",
                                 "Bạn cần thêm thẻ của nhân vật này. Hãy tìm trong rương."});
    // Hangs on the body and not on a page, so it stays in view whichever page is on.
    kit::Button(popup.body, "Btn_Get_More", {"Get more", "Nhận thêm"})
        .Size(460, 136)
        .Icon("icons/shop", 76)
        .Bottom(6)
        .On_Click(self, &UI_Not_Enough_Gem::_Btn_Get_More_OnClick);
    return self;
}
