/*
 * Keeps a label equal to a saved balance by writing it again when a save channel reports a change.
 */
#include "screens/home/counters/currency_counters.h"

#include "engine/ui/label.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"

void Currency_Counter::on_enable() {
    (saved_channels().*m_Channel).Listen(*this, &Currency_Counter::Update_UI);
}

void Currency_Counter::on_disable() {
    (saved_channels().*m_Channel).Stop_Listening(*this);
}

void Currency_Counter::Update_UI() {
    MyExtensions::Set_Text(m_Text, m_Balance());
}

// Channel and getter have to belong to the same balance, or the label would be rewritten on
// another balance's changes.
ShowCoinNumber::ShowCoinNumber(Label& coinText)
    : Currency_Counter(coinText, &Saved_Channels::m_Live_Data_Coin_Change, DataSaved::Get_Sum_Coin) {}

Show_Blood_Number::Show_Blood_Number(Label& m_Txt_Blood)
    : Currency_Counter(m_Txt_Blood, &Saved_Channels::m_Live_Data_Blood_Change, DataSaved::Get_Sum_Money) {}
