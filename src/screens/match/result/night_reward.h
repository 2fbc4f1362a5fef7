// What a night pays, before any video.
#pragma once

#include "foundation/data/match_types.h"

struct Night_Reward {
    int gems = 0;
    int blood = 0;
    int first_Win_Blood = 0;
};

// Blood rises with the main mode's level that was last chosen, whatever is being played.
Night_Reward Get_Night_Reward(Type_Mode_Gameplay mode, Status_Win_Lose status, bool is_First_Win);
