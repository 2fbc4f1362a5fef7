// Spawning particle effects. An `effect` is a name from Data_Effect; it starts at the origin of `anchor`. When it has
// played for its duration, `done` is called, unless the effect or `requester` is gone by then.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace My_Utils {

// Stays where it starts, under the Recycle_Bin, and destroys itself.
Particles& Play_Pref_Effect(std::string_view effect, Object& anchor, Owner requester = {}, Action done = {});
// Follows the anchor, and destroys itself.
Particles& Play_Pref_Effect_In_Parent(std::string_view effect, Object& anchor, Owner requester = {}, Action done = {});
// Follows the anchor until the caller destroys it.
Particles& Play_Pref_Effect_No_Destroy(std::string_view effect, Object& anchor);
// `is_None_Parent` keeps the effect under the anchor, despite its name. One that does not destroy itself always stays.
Particles& Play_Pref_Effect(std::string_view effect, Object& anchor, bool is_None_Parent, bool is_Auto_Destroy,
                            Owner requester = {}, Action done = {});

// The same two, with a sorting order and an object layer of the caller's choice.
Particles& Play_Pref_Effect_Layer(std::string_view effect, Object& anchor, int sorting_Order, int layer);
Particles& Play_Pref_Effect_Layer(std::string_view effect, Object& anchor, bool is_None_Parent, int sorting_Order,
                                  int layer, bool is_Auto_Destroy, Owner requester = {}, Action done = {});

}  // namespace My_Utils
