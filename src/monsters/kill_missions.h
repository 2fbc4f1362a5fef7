// The story's missions that ask for the death of monsters.
#pragma once

#include "foundation/data/actor_types.h"

namespace Kill_Missions {

// Notes a death, forced or not. Of a level's kill missions only the first counts.
void TypeMissionBoss(Type_Player dead);

}  // namespace Kill_Missions
