// The counters of the human's gold and power. They follow their channels, and are hidden in the monster mode.
#pragma once

#include "foundation/prelude.h"

class Bool_Global_Variable;
class Data_Player;

class Match_Counter : public Component {
public:
    void Add_Listener();
    void Update_UI_Coin();

protected:
    using Amount = int (Data_Player::*)() const;
    Match_Counter(Label& text, Bool_Global_Variable& changed, Amount amount);

private:
    Ref<Label> m_Text;
    Bool_Global_Variable& m_Changed;
    Amount m_Amount;
};

class Coin_InGame_Controller : public Match_Counter {
public:
    explicit Coin_InGame_Controller(Label& coinText);
};

class Energy_In_Game_Controller : public Match_Counter {
public:
    explicit Energy_In_Game_Controller(Label& txt_Energy);
};
