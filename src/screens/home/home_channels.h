// The channels of the home screens. They outlive the scene; listeners go with their owners.
#pragma once

#include "foundation/bool_global_variable.h"

struct Home_Channels {
    Bool_Global_Variable m_Live_Data_Loop_Time_Update_In_Home;  // once a second
    Bool_Global_Variable m_Live_Data_Update_Skin_Character;     // a character became owned
};

inline Home_Channels& home_channels() {
    return app().state<Home_Channels>();
}
