// What the human's building and upgrading counts towards: the tutorial and the daily quests.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/match_types.h"

// A `level` counts from 0.
namespace Device_Progress {

// Moves the tutorial on when it is waiting for this step.
void Complete_Lesson(Type_Mission_Tut mission, Type_Player owner);

// The human has come to own the device.
void Report_Owned(Type_Turret kind, int level);
void Report_Build(Type_Turret kind, Type_Player owner);
void Report_Upgrade(Type_Turret kind, int level);

}  // namespace Device_Progress
