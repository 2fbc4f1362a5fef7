/*
 * Plays a reward text once: it pops to full size while rising, then fades. Build makes the empty
 * text, Set_Data fills it, and on_start launches the tweens and schedules the removal.
 */
#include "screens/match/bars/layout_anim_boss_die.h"

#include <fmt/format.h>

#include "engine/graphics/world_text.h"
#include "match/layers.h"

namespace {

constexpr float kLifeSeconds = 3;
constexpr float kFadeSeconds = 0.7f;
constexpr float kRise = 1.2f;

}  // namespace

Layout_Anim_Boss_Die& Layout_Anim_Boss_Die::Build(Object& object) {
    object.set_name("Layout_Anim_Boss_Die");
    auto& self = object.add<Layout_Anim_Boss_Die>();
    self.m_Content = object.add_child("Content").add<WorldText>("", 58, Order::kNumber);
    return self;
}

void Layout_Anim_Boss_Die::Set_Data(Type_Money type_Money, int amount) {
    // Fifty coins show sprite 2 and +50; any other type gets sprite 3.
    m_Content->set_text(fmt::format("<sprite={}> +{}", type_Money == Type_Money::Coin ? 2 : 3, amount));
}

void Layout_Anim_Boss_Die::on_start() {
    Object& text = m_Content->object();
    text.set_scale(0.3f);
    tween::scale(*this, text, 1, 0.3f).ease(Ease::OutBack);
    tween::move_local_y(*this, text, kRise, kLifeSeconds);
    // Begins at 2.3 seconds, so the fade ends as the object is destroyed.
    tween::alpha(*this, *m_Content, 0, kFadeSeconds).delay(kLifeSeconds - kFadeSeconds);
    object().destroy_after(kLifeSeconds);
}
