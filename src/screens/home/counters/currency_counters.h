// Labels that show a saved balance and follow it: `object.add<ShowCoinNumber>(label)`.
#pragma once

#include "foundation/save/saved_channels.h"

// Does all the work for the balance labels. The constructor is protected, so a derived class has
// to supply the channel and the getter.
class Currency_Counter : public Component {
protected:
    Currency_Counter(Ref<Label> text, Saved_Channel channel, int (*balance)())
        : m_Text(text), m_Channel(channel), m_Balance(balance) {}

private:
    void on_enable() override;
    void on_start() override { Update_UI(); }
    void on_disable() override;

    void Update_UI();

    Ref<Label> m_Text;
    // A pointer to a member of Saved_Channels, applied to saved_channels() at each use.
    Saved_Channel m_Channel;
    // Asked again on every update, so no copy of the balance can go stale here.
    int (*m_Balance)();
};

// Gems.
class ShowCoinNumber final : public Currency_Counter {
public:
    explicit ShowCoinNumber(Label& coinText);
};

class Show_Blood_Number final : public Currency_Counter {
public:
    explicit Show_Blood_Number(Label& m_Txt_Blood);
};
