/*
 * Builds a hidden rig, one step behind the figures for a door or at the effects' order for a
 * monster, then plays a climb once and a looping sway after it. The sway waits in a tween that is
 * killed when the component is disabled.
 */
#include "match/models/anim_day_leo.h"

#include "engine/animation/rig.h"
#include "match/layers.h"

namespace {

// A raise clip longer than this would be cut short by the sway.
constexpr float kRaiseSeconds = 2.7f;

}  // namespace

Anim_Day_Leo& Anim_Day_Leo::Build_On_Door(Object& object) {
    return Build(object, "vines-door", Order::kFigure - 1);
}

Anim_Day_Leo& Anim_Day_Leo::Build_On_Monster(Object& object) {
    return Build(object, "vines-monster", Order::kEffect);
}

Anim_Day_Leo& Anim_Day_Leo::Build(Object& object, std::string_view rig, int order) {
    object.set_name("Anim_Day_Leo");
    object.set_active(false);
    auto& self = object.add<Anim_Day_Leo>();
    self.m_Anim_Day_Leo = object.add<Rig>(rig);
    self.m_Anim_Day_Leo->set_sorting_order(order);
    return self;
}

// A climb started again keeps the sway that the first one set going.
void Anim_Day_Leo::Play_Anim() {
    object().set_active(true);
    m_Anim_Day_Leo->play("raise", false);
    m_Tween_Delay_To_Idle = after(kRaiseSeconds, [this] { m_Anim_Day_Leo->play("idle", true); });
}
