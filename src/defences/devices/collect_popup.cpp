/*
 * Shows a collected amount of coins or power as an icon and a number that rise from a device.
 * Add_To builds it hidden, Set_Amount writes the number, and Play shows it; the same popup serves
 * again and again.
 */
#include "defences/devices/collect_popup.h"

#include <fmt/format.h>

#include "defences/devices/device_parts.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "foundation/my_extensions.h"
#include "match/layers.h"

using namespace Device_Parts;

namespace {

constexpr float kFontSize = 32;
constexpr float kDigitWidth = 0.58f * kFontSize;
constexpr float kIconWidth = 38;
constexpr Color kGold = Color::rgb(0xFFE27A);
constexpr Color kPower = Color::rgb(0x9BF5E2);

}  // namespace

Collect_Popup& Collect_Popup::Add_To(Object& parent, Kind kind, Vec2 offset) {
    const bool is_Coin = kind == Kind::Coin;
    // The outer object holds the offset, so animating the inner one leaves its place on the device
    // untouched.
    Object& object = parent.add_child(is_Coin ? "Coin" : "Energy", offset).add_child("Popup");
    auto& popup = object.add<Collect_Popup>();
    popup.m_Icon =
        Add_Sprite(object, engine::sprite(is_Coin ? "marks/coin" : "marks/energy"), Order::kBar + 10).object();
    popup.m_Icon->set_scale(0.85f);
    popup.m_Text =
        object.add_child("Amount", Pixels(kIconWidth / 2, 0)).add<WorldText>("", kFontSize, Order::kBar + 11);
    popup.m_Text->set_color(is_Coin ? kGold : kPower);
    object.set_active(false);
    return popup;
}

void Collect_Popup::Set_Amount(int amount) {
    if (std::exchange(m_Amount, amount) == amount) return;
    m_Text->set_text(fmt::format("+{}", amount));
    // Puts the icon left of the centred number by estimating its width: "+25" has 3 characters of
    // 18.56, so the icon sits at -27.84 - 2 = -29.84 pixels.
    m_Icon->set_local_position(Pixels(-kDigitWidth * static_cast<float>(m_Text->text().size()) / 2 - 2, 0));
}

void Collect_Popup::Play(Action done) {
    // Ends a rise still under way, so that only one moves the popup.
    m_Rise.kill();
    object().set_active(true);
    m_Rise = MyExtensions::Play_Anim_Collect_Dotween(object(), std::move(done));
}

void Collect_Popup::Stop() {
    m_Rise.kill();
    object().set_active(false);
}
