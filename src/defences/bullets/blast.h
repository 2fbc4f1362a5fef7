// Finding the monsters that a blast catches.
#pragma once

#include "engine/physics/collider.h"
#include "match/layers.h"
#include "monsters/base_boss.h"

// Calls `visit(Base_Boss&)` for each monster among `hits`.
template <class Visit>
void For_Each_Boss(const engine::Hits& hits, Visit visit) {
    for (const Ref<Collider>& hit : hits) {
        if (const Ref<Base_Boss> boss = hit ? hit->object().get<Base_Boss>() : nullptr) visit(*boss);
    }
}

template <class Visit>
void For_Each_Boss_Within(Vec2 center, float radius, Visit visit) {
    For_Each_Boss(engine::overlap_circle(center, radius, Layer_Mask::kBosses), visit);
}
