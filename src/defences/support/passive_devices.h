// The devices that work just by standing in the room: their owner counts them, and turrets, doors and monsters read
// the counts.
#pragma once

#include "defences/devices/base_turret.h"

// Slows the blows of the monsters at the door.
class Air_Conditioner_Controller : public Base_Turret {
public:
    static Air_Conditioner_Controller& Build(Object& object);
};

// Makes each turret shot pay gold.
class ATM_Controller : public Base_Turret {
public:
    static ATM_Controller& Build(Object& object);
};

// Doubles the turrets' rate of fire.
class Bible_Controller : public Base_Turret {
public:
    static Bible_Controller& Build(Object& object);
};

// Lengthens the turrets' range.
class Compass_Controller : public Base_Turret {
public:
    static Compass_Controller& Build(Object& object);
};

// Makes turrets fire faster the nearer their target is.
class Electrical_Controller : public Base_Turret {
public:
    static Electrical_Controller& Build(Object& object);
};

// Makes the door hurt whoever hits it.
class Garlic_Controller : public Base_Turret {
public:
    static Garlic_Controller& Build(Object& object);
};

// Scalds a badly wounded monster. The one that the Priest brings cannot be sold.
class Holy_Water_Controller : public Base_Turret {
public:
    static Holy_Water_Controller& Build(Object& object);

    bool Check_Can_Click() const override { return m_Type_Character != Type_Character::Priest || m_Is_Can_Click; }
};
