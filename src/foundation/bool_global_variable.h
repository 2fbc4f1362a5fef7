// A channel: a flag whose every assignment is announced, changed or not. Listeners re-read whatever they show from its
// own source, and go with their owners.
//
//     void on_enable() override { saved_channels().m_Live_Data_Coin_Change.Listen(*this, &Gem_Counter::Refresh); }
//     void on_disable() override { saved_channels().m_Live_Data_Coin_Change.Stop_Listening(*this); }
#pragma once

#include "foundation/prelude.h"

class Bool_Global_Variable {
public:
    explicit Bool_Global_Variable(bool initial_Value) : m_Value(initial_Value) {}
    Bool_Global_Variable() = default;
    // A copy would be a second channel that nobody raises.
    Bool_Global_Variable(const Bool_Global_Variable&) = delete;
    Bool_Global_Variable& operator=(const Bool_Global_Variable&) = delete;

    bool Value() const { return m_Value; }
    // A listener that fails is logged, and those after it miss this notice.
    void Set_Value(bool value);

    // Subscribes, and runs the handler once at once. To subscribe only, connect to OnValueChanged.
    template <class T, class Base>
    void Listen(T& listener, void (Base::*handler)()) {
        OnValueChanged.connect(listener, handler);
        (listener.*handler)();
    }
    void Stop_Listening(Owner listener) { OnValueChanged.disconnect(listener); }

    Signal<> OnValueChanged;
    bool m_EnableDebugging = false;  // logs each assignment

private:
    bool m_Value = false;
};
