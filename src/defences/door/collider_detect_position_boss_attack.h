// Probes one tile beside a shut door. A device there means that side is the room, so monsters attack from the other.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Door_Controller;

class Collider_Detect_Position_Boss_Attack : public Component {
public:
    Collider_Detect_Position_Boss_Attack(Ref<Door_Controller> door, Type_Direction side)
        : m_Door_Controller(door), type_Direction(side) {}

private:
    void on_create() override;
    void On_Contact(Collider& other);

    Ref<Door_Controller> m_Door_Controller;
    Type_Direction type_Direction;
    bool m_Is_Collisioned = false;
};
