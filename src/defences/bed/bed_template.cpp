#include "defences/bed/bed_controller.h"
#include "defences/devices/collect_popup.h"
#include "defences/devices/device_parts.h"
#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/developer_keys.h"
#include "foundation/tags.h"
#include "match/layers.h"

using namespace Device_Parts;

namespace {

// The bed is the heart of a room, so it is drawn larger than its tile, and its headboard shows above the sleeper.
constexpr float kBedScale = 1.25f;
constexpr float kSleeperScale = 0.92f;

// In test mode, C raises another golem at every bed that has an owner.
class Golem_Key : public Component {
    void on_update() override {
        if (!Developer_Key_Pressed(engine::Key::C)) return;
        if (Bed_Controller& bed = *object().get<Bed_Controller>(); bed.data_Player) bed.Spawn_Golem_Now();
    }
};

}  // namespace

Bed_Controller& Bed_Controller::Build(Object& object) {
    auto& bed = object.add<Bed_Controller>();
    bed.Assemble(Type_Turret::Bed);
    object.set_tag(Tags::Bed);
    object.add<Golem_Key>();

    bed.m_Sprite_Bed = bed.Add_Picture();
    bed.m_Sprite_Character_Sleep = bed.Add_Picture({}, 1, Pixels(0, 29));
    bed.m_Sprite_Blanket = bed.Add_Picture({}, 2);
    bed.m_Sprite_Bed->object().set_scale(kBedScale);
    bed.m_Sprite_Character_Sleep->object().set_scale(kSleeperScale);
    bed.m_Sprite_Blanket->object().set_scale(kBedScale);
    bed.m_Effect_Sleep = Add_Effect(object, "sleep", Pixels(48, 70));

    bed.m_Anchor = Add_Sprite(object, engine::sprite("marks/owner"), Order::kMarker, Pixels(-62, -64)).object();
    bed.m_Anchor->set_active(false);
    bed.m_Pos_Shield = Add_Rig(object, "shield", "loop", Order::kEffect, Pixels(0, 14)).object();
    bed.m_Pos_Shield->set_active(false);
    bed.m_Pos_Effect_Coin = object.add_child("Booster");

    // Beside the pillow, so that they never cover the sleeper's face.
    bed.m_Anim_Collect_Coin = Collect_Popup::Add_To(object, Collect_Popup::Kind::Coin, Pixels(-112, -10));
    bed.m_Anim_Collect_Energy = Collect_Popup::Add_To(object, Collect_Popup::Kind::Energy, Pixels(112, -10));
    bed.Add_Upgrade_Markers(Pixels(0, -68), Pixels(64, -58));
    return bed;
}
