// The three sensors that ride on a character. Each is on an object of its own, so that it can be switched on and off,
// and each is deaf once the match has ended.
#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

class Character_Controller;
class Collider_Lock_Player_Move;

class Character_Sensor : public Component {
public:
    Character_Sensor(Character_Controller& character, Collider& collider);

protected:
    virtual void On_Touch(Object& other) = 0;

    Ref<Character_Controller> m_Character_Controller;
};

// Lies the character down in the first free bed that it touches.
class Player_Collider : public Character_Sensor {
public:
    using Character_Sensor::Character_Sensor;

private:
    void On_Touch(Object& other) override;
};

// Holds the character back when it touches an owned door from outside.
class Collider_Check_Door : public Character_Sensor {
public:
    using Character_Sensor::Character_Sensor;

private:
    void On_Touch(Object& other) override;
    void Ready_Check_Inside_Room();

    Ref<Collider_Lock_Player_Move> m_Collider_Lock_Player_Move;
};

// Tells the character whose room the last thing it touched belongs to.
class Collider_Check_Inside_Room : public Character_Sensor {
public:
    using Character_Sensor::Character_Sensor;

private:
    void on_enable() override;
    void On_Touch(Object& other) override;
};
