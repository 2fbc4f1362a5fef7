// Onslaught's bed turret. It fires faster the longer it holds a target, and at higher levels gains a second barrel and
// rockets.
#pragma once

#include "defences/turrets/turret_controller.h"

class Turret_Onslaught : public Turret_Controller {
public:
    static constexpr int kTwinShotLevel = 5;
    static constexpr int kRocketLevel = 6;

    static Turret_Onslaught& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;

private:
    static constexpr float kFirstInterval = 1.5f;

    void InCrease_Level() override;
    void Spawn_Bullet() override;
    // Its bullets are its own, not the pool's: shown for their whole flight.
    void Launch_Bullet(const Model_Shot& shot, Vec2 offset = {});
    float Next_Interval() override;
    void On_Target_Lost() override { m_CD_Onslaught = kFirstInterval; }
    void Start_Active_Rocket();
    void Start_Spawn_Rocket();

    float m_CD_Onslaught = kFirstInterval;
    bool m_Is_Updated_Star_3 = false;  // the rockets have begun
    float m_Last_Damage = 0;           // a rocket carries that of the last shot
};
