// The cross. The door it saves keeps the timers; this shows the ward, and then the cooldown.
#pragma once

#include "defences/devices/base_turret.h"

class Cooldown_Dial;

class Cross_Controller : public Base_Turret {
public:
    static Cross_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    void AnimCrossStart();
    void CountDownTimeUse(float time);
    void ResetCrossDoorBuild();

private:
    void Before_Remove_Item() override;

    Ref<Rig> spineCross;
    Ref<Cooldown_Dial> m_Dial;
    Tween m_Tween_Ward;  // the ward's next change
};
