// Marks one side of a doorway, where the human's character is stopped once the room is someone else's.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Door_Controller;

class Collider_Lock_Player_Move : public Component {
public:
    Collider_Lock_Player_Move(Ref<Door_Controller> door, Type_Direction side)
        : m_Door_Controller(door), type_Direction(side) {}

    Ref<Door_Controller> Get_Door_Controller() const { return m_Door_Controller; }
    Type_Direction Get_Direction() const { return type_Direction; }

private:
    Ref<Door_Controller> m_Door_Controller;
    Type_Direction type_Direction;
};
