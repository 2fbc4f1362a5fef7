/*
 * Starts a particle effect as a child of its anchor and arranges its end. The shorter overloads
 * only choose flags and pass on to the Play_Pref_Effect that takes both of them; the layer
 * versions then set the sorting order and layer on the particles it returns.
 */
#include "foundation/effects.h"

#include "engine/graphics/particles.h"
#include "foundation/recycle_bin.h"

namespace My_Utils {

Particles& Play_Pref_Effect(std::string_view effect, Object& anchor, bool is_None_Parent, bool is_Auto_Destroy,
                            Owner requester, Action done) {
    Object& object = anchor.add_child(std::string(effect));
    // Created under the anchor to start at its place, then moved to the bin, so that it no longer
    // follows the anchor or ends with it. Without a bin it stays under the anchor.
    if (is_Auto_Destroy && !is_None_Parent && Recycle_Bin::Instance) object.set_parent(Recycle_Bin::Instance->object());
    Particles& particles = object.add<Particles>(effect);
    if (is_Auto_Destroy || done) {
        // The timer belongs to the particles, so if they are destroyed early, `done` is not
        // called. `requester` is tested when the time is up, not at the start.
        particles.after(particles.duration(), [&object, is_Auto_Destroy, requester, done = std::move(done)] {
            if (is_Auto_Destroy) object.destroy();
            if (requester && done) done();
        });
    }
    return particles;
}

Particles& Play_Pref_Effect(std::string_view effect, Object& anchor, Owner requester, Action done) {
    return Play_Pref_Effect(effect, anchor, false, true, requester, std::move(done));
}

Particles& Play_Pref_Effect_In_Parent(std::string_view effect, Object& anchor, Owner requester, Action done) {
    return Play_Pref_Effect(effect, anchor, true, true, requester, std::move(done));
}

Particles& Play_Pref_Effect_No_Destroy(std::string_view effect, Object& anchor) {
    return Play_Pref_Effect(effect, anchor, true, false);
}

Particles& Play_Pref_Effect_Layer(std::string_view effect, Object& anchor, int sorting_Order, int layer) {
    return Play_Pref_Effect_Layer(effect, anchor, true, sorting_Order, layer, false);
}

Particles& Play_Pref_Effect_Layer(std::string_view effect, Object& anchor, bool is_None_Parent, int sorting_Order,
                                  int layer, bool is_Auto_Destroy, Owner requester, Action done) {
    Particles& particles =
        Play_Pref_Effect(effect, anchor, is_None_Parent, is_Auto_Destroy, requester, std::move(done));
    particles.set_sorting_order(sorting_Order);
    particles.object().set_layer(layer);
    return particles;
}

}  // namespace My_Utils
