/*
 * Builds a button from a glow, an icon and a dial, and runs its cooldown as a tween that empties
 * the dial. Set_Ready changes the flag, glow and dial together, so they agree whenever a cooldown
 * starts or ends.
 */
#include "screens/match/hud/cooldown_button.h"

#include "screens/widgets/kit.h"

Cooldown_Button& Cooldown_Button::Build(Object& object, std::string name, Sprite icon, float side) {
    object.set_name(std::move(name));
    auto& self = object.add<Cooldown_Button>();
    const auto button = kit::Edit(object).Size(side).Animate(kit::Motion::Pop);
    self.m_Glow = kit::Glow(button, "Glow", side * 1.7f, kit::kGold.with_alpha(0.55f)).Animate(kit::Motion::Pulse);
    self.m_Icon = kit::Icon(button, "Icon", icon, side);
    self.m_Progress = kit::Dial(button, "Progress", side * 0.96f);
    return self;
}

void Cooldown_Button::Set_Shown(bool is_Shown) {
    object().set_active(is_Shown);
    if (is_Shown) Set_Ready(true);
}

void Cooldown_Button::Start_Cooldown(float seconds) {
    Set_Ready(false);
    m_Cooldown = tween::value(*this, 1, 0, seconds, [this](float left) {
                     m_Progress->set_fill(left);
                 }).on_complete([this] { Set_Ready(true); });
}

void Cooldown_Button::Restart_Cooldown(float seconds, Ease ease) {
    // Left alive, the older tween would make the button ready before the new cooldown is over.
    m_Cooldown.kill();
    Start_Cooldown(seconds);
    m_Cooldown.ease(ease);
}

void Cooldown_Button::End_Cooldown() {
    m_Cooldown.kill();
    Set_Ready(true);
}

void Cooldown_Button::Set_Icon(Sprite icon, Sprite dial) {
    m_Icon->set_sprite(icon);
    // An empty dial keeps the current picture, so it does not bring back the plain shade.
    if (!dial) return;
    m_Progress->set_sprite(dial);
    m_Progress->set_color(kit::kWhite);
    m_Progress->widget().set_size(m_Icon->widget().size());
}

void Cooldown_Button::Set_Ready(bool is_Ready) {
    m_Is_Ready = is_Ready;
    m_Glow->set_active(is_Ready);
    m_Progress->set_fill(is_Ready ? 0 : 1);
}
