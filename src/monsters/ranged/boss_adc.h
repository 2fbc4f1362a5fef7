// What makes a monster ranged: each blow of its figure fires a bullet at the room's golem, its door or its bed.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;
class Room_Controller;

class Boss_ADC : public Component {
public:
    explicit Boss_ADC(Ref<Base_Boss> boss) : base_Boss(boss) {}

    void Fight_Bullet();

private:
    Object& Choose_Target(const Room_Controller& room) const;
    void Spawn_Bullet(Object& target);

    Ref<Base_Boss> base_Boss;
};
