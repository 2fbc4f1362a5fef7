/*
 * Builds seven devices that differ only in class, Type_Turret and sprite, so each Build hands
 * those three to Build_Plain and adds no parts or timers of its own.
 */
#include "defences/support/passive_devices.h"

// The class and the Type_Turret are given separately and must name the same device: a mismatched
// pair would still compile.
Air_Conditioner_Controller& Air_Conditioner_Controller::Build(Object& object) {
    return Build_Plain<Air_Conditioner_Controller>(object, Type_Turret::Air_Conditioner, "devices/air-conditioner");
}

ATM_Controller& ATM_Controller::Build(Object& object) {
    return Build_Plain<ATM_Controller>(object, Type_Turret::ATM, "devices/atm");
}

Bible_Controller& Bible_Controller::Build(Object& object) {
    return Build_Plain<Bible_Controller>(object, Type_Turret::Bible, "devices/bible");
}

Compass_Controller& Compass_Controller::Build(Object& object) {
    return Build_Plain<Compass_Controller>(object, Type_Turret::Compass, "devices/compass");
}

Electrical_Controller& Electrical_Controller::Build(Object& object) {
    return Build_Plain<Electrical_Controller>(object, Type_Turret::Electrical, "devices/electrical");
}

Garlic_Controller& Garlic_Controller::Build(Object& object) {
    return Build_Plain<Garlic_Controller>(object, Type_Turret::Garlic, "devices/garlic");
}

Holy_Water_Controller& Holy_Water_Controller::Build(Object& object) {
    return Build_Plain<Holy_Water_Controller>(object, Type_Turret::Holy_Water, "devices/holy-water");
}
