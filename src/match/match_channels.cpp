/*
 * Ties four channel names to channels held by Player_1's slot or the saved state, so that a value
 * set under either name shows under both, and lowers four flags on request.
 */
#include "match/match_channels.h"

#include "foundation/save/saved_channels.h"
#include "match/players/data_player.h"

Match_Channels::Match_Channels()
    : m_Live_Data_Item_SP_Stun(Data_Player::Of_Slot(Type_Player::Player_1).m_Live_Data_Item_Support_Stun_Change),
      m_Live_Data_Skill_1_Safeguard(
          Data_Player::Of_Slot(Type_Player::Player_1).m_Live_Data_Item_Safeguard_Door_Shield_Change),
      m_Live_Data_Index_Claimed_Mission_Tutorial(saved_channels().m_Live_Data_Index_Claimed_Mission_Tutorial),
      m_Live_Data_Can_Build_Crucific_Tutorial(saved_channels().m_Live_Data_Can_Build_Crucific_Tutorial) {}

void Match_Channels::Reset() {
    // The last of these is a reference, so the saved state's own channel is lowered with it.
    for (Bool_Global_Variable* flag : {&m_Live_Data_Start_Burn_Door, &m_Live_Data_Skill_2_Eilif,
                                       &m_Live_Data_Skill_2_Safeguard, &m_Live_Data_Can_Build_Crucific_Tutorial}) {
        flag->Set_Value(false);
    }
}
