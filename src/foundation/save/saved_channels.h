// The channels on which changes of the saved state are announced. They last for the whole run, and raisers and
// listeners both reach them by name through saved_channels().
#pragma once

#include "foundation/bool_global_variable.h"

struct Saved_Channels {
    Bool_Global_Variable m_Live_Data_Coin_Change;  // gems
    Bool_Global_Variable m_Live_Data_Blood_Change;
    Bool_Global_Variable m_Live_Data_Energy_Change;
    Bool_Global_Variable m_Live_Data_Other_Player_Die;
    Bool_Global_Variable m_Live_Data_Index_Claimed_Mission_Tutorial;
    Bool_Global_Variable m_Live_Data_Can_Build_Crucific_Tutorial;
    Bool_Global_Variable m_Live_Data_Common_Chest_Remainning;
    Bool_Global_Variable m_Live_Data_Coin_In_Game_Change;    // the gift box's gold
    Bool_Global_Variable m_Live_Data_Energy_In_Game_Change;  // the gift box's power
    Bool_Global_Variable m_Live_Data_Card_Character_In_Game_Change;
    Bool_Global_Variable m_Live_Data_Level_Rank_Skin;
    Bool_Global_Variable m_Live_Data_XP_Change;
    Bool_Global_Variable m_Live_Data_Is_Saving{true};  // false while progress cannot be written to the disk
};

using Saved_Channel = Bool_Global_Variable Saved_Channels::*;

inline Saved_Channels& saved_channels() {
    return app().state<Saved_Channels>();
}
