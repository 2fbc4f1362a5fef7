// A round button of the head-up display whose dial wipes away while it recharges.
#pragma once

#include "foundation/prelude.h"

class Cooldown_Button : public Component {
public:
    static Cooldown_Button& Build(Object& object, std::string name, Sprite icon, float side);

    bool Is_Ready() const { return m_Is_Ready; }
    // Showing it makes it ready, even in mid-cooldown; the dial then runs on.
    void Set_Shown(bool is_Shown);
    // Takes game time. A cooldown already running runs on beside it, and whichever ends first makes the button ready.
    void Start_Cooldown(float seconds);
    // Takes game time, and stops the cooldown that was running.
    void Restart_Cooldown(float seconds, Ease ease);
    // Ready at once; a running cooldown goes on turning the dial.
    void Make_Ready() { Set_Ready(true); }
    void End_Cooldown();

    // Without a picture of its own, the dial is a plain shade.
    void Set_Icon(Sprite icon, Sprite dial = {});

private:
    void Set_Ready(bool is_Ready);

    Ref<Image> m_Icon, m_Progress;
    Ref<Object> m_Glow;
    bool m_Is_Ready = true;
    Tween m_Cooldown;
};
