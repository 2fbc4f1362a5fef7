// The channels that concern a whole match. They last for the run, and raisers and listeners both reach them by name
// through match_channels(). Those that belong to one player are in Slot_Channels.
#pragma once

#include "foundation/bool_global_variable.h"

struct Match_Channels {
    Match_Channels();

    // Lowers the flags that the last match may have left raised.
    void Reset();

    Bool_Global_Variable m_Live_Data_Loop_Time;             // every second of the clock
    Bool_Global_Variable m_Live_Data_Turret_Detect_Target;  // the turrets' re-aim pulse
    Bool_Global_Variable m_Live_Data_Start_Burn_Door;
    Bool_Global_Variable m_Live_Data_Skill_2_Eilif;
    Bool_Global_Variable m_Live_Data_Skill_2_Safeguard;  // stuns every monster while it is set
    Bool_Global_Variable m_Live_Data_Damagetation;
    // The human's gold and power have changed.
    Bool_Global_Variable m_Live_Data_Coin_UI;
    Bool_Global_Variable m_Live_Data_Energy_UI;

    // Second names for channels of the human's slot.
    Bool_Global_Variable& m_Live_Data_Item_SP_Stun;
    Bool_Global_Variable& m_Live_Data_Skill_1_Safeguard;  // the door's shield
    // Second names for channels of the saved state.
    Bool_Global_Variable& m_Live_Data_Index_Claimed_Mission_Tutorial;
    Bool_Global_Variable& m_Live_Data_Can_Build_Crucific_Tutorial;
};

inline Match_Channels& match_channels() {
    return app().state<Match_Channels>();
}
