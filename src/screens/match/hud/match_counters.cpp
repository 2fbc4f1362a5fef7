/*
 * Keeps a label in step with one of the current player's sums. The derived classes only choose the
 * channel and the getter, and Update_UI_Coin serves both through the member pointer.
 */
#include "screens/match/hud/match_counters.h"

#include "engine/ui/label.h"
#include "match/match_channels.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"

Match_Counter::Match_Counter(Label& text, Bool_Global_Variable& changed, Amount amount)
    : m_Text(text), m_Changed(changed), m_Amount(amount) {}

void Match_Counter::Add_Listener() {
    // Calling this twice must not leave two subscriptions.
    m_Changed.Stop_Listening(*this);
    m_Changed.Listen(*this, &Match_Counter::Update_UI_Coin);
}

void Match_Counter::Update_UI_Coin() {
    const Ref<Data_Player> human = Player_Manager::Instance->Get_Data_Player_Current();
    // With no current player the counter hides instead of showing an old sum.
    object().set_active(static_cast<bool>(human));
    if (human) m_Text->set_text(std::to_string(((*human).*m_Amount)()));
}

Coin_InGame_Controller::Coin_InGame_Controller(Label& coinText)
    : Match_Counter(coinText, match_channels().m_Live_Data_Coin_UI, &Data_Player::Get_Sum_Coin) {}

Energy_In_Game_Controller::Energy_In_Game_Controller(Label& txt_Energy)
    : Match_Counter(txt_Energy, match_channels().m_Live_Data_Energy_UI, &Data_Player::Get_Sum_Energy) {}
