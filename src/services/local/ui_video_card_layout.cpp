#include "engine/ui/canvas.h"
#include "screens/widgets/kit.h"
#include "services/ads/ad_layers.h"
#include "services/local/ui_video_card.h"

UI_Video_Card& UI_Video_Card::Build(Object& object) {
    object.set_name("UI_Video_Card");
    Canvas::build(object, Ad_Layers::kVideo);
    auto& self = object.add<UI_Video_Card>();
    const auto screen = kit::Screen(object.add_child({}), "Card", "backdrops/menu");
    self.m_Group = screen.group();

    const auto panel = kit::Panel(screen, "Panel").Size(920, 1080).At(0, 250).Animate(kit::Motion::Open);
    const auto window = kit::Plate(panel, "Window").Size(780, 540).Top(120);
    const auto light = kit::Box(window, "Light").Fill(14).Clipped();
    kit::Rays(light, "Rays", 760);
    kit::Glow(light, "Glow", 560);
    self.m_Img_Tip = kit::Icon(window, "Img_Tip", {}, 440).Animate(kit::Motion::Bob);
    self.m_Txt_Title = kit::Text(panel, "Txt_Title", {}, 64).Ink().Width(780).Top(695);
    self.m_Txt_Tip = kit::Text(panel, "Txt_Tip", {}, 42).Ink(kit::kBrown).Size(760, 220).Top(790);
    kit::Ribbon(panel, "Ribbon", {"Innkeeper's tip", "Mẹo của chủ trọ"}).Top(-66);

    const auto ring = kit::Picture(screen, "Ring", "video-card/ring-back").At(0, -460);
    self.m_Img_Ring = kit::Picture(ring, "Img_Ring", "video-card/ring");
    self.m_Img_Ring->set_fill_method(Image::Fill::CounterClockwise);
    self.m_Txt_Seconds = kit::Text(ring, "Txt_Seconds", {}, kit::kHeroType);
    kit::Text(screen, "Txt_Reward", {"Stay to the end for your reward", "Xem hết để nhận thưởng"}, kit::kCounterType)
        .Tint(kit::kGold)
        .At(0, -640);
    kit::Button(screen, "Btn_Skip", {"Skip", "Bỏ qua"}, kit::Hue::Blue)
        .Bottom(110)
        .On_Click(self, &UI_Video_Card::_Btn_Skip_OnClick);
    return self;
}
