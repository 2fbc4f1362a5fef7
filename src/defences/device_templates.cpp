// Which template makes each kind of device.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "defences/door/temp_door.h"
#include "defences/economy/energy_tower_controller.h"
#include "defences/economy/mine_controller.h"
#include "defences/economy/mining_machine_controller.h"
#include "defences/support/cross_controller.h"
#include "defences/support/mirror_controller.h"
#include "defences/support/passive_devices.h"
#include "defences/support/repair_station_controller.h"
#include "defences/support/trap_controller.h"
#include "defences/turrets/turret_onslaught.h"
#include "defences/turrets/turret_penetration.h"
#include "match/data_prefap_in_game.h"

// Hands back a builder, not a device. Base_Turret::Start_Build_New_Turret passes it to spawn, and
// gives up before touching the site if it is empty.
engine::Template<Base_Turret> Data_Prefap_In_Game::Get_Pref_Turret(Type_Turret type_Turret) {
    // The mines share one class and differ in kind and picture. The inner lambda runs after this
    // function has returned, so it captures by copy. Copying a string_view copies no text,
    // however, so the picture's name must outlive the builder, as a literal does.
    const auto mine = [type_Turret](std::string_view picture) {
        return [=](Object& object) -> Base_Turret& { return Mine_Controller::Build(object, type_Turret, picture); };
    };
    using enum Type_Turret;
    // clang-format off
    switch (type_Turret) {
        // The functions listed here are only handed over; nothing is built until the template is
        // called.
        case Bed:             return Bed_Controller::Build;
        case Door:            return Door_Controller::Build;
        case Turret:          return Turret_Controller::Build;
        case Energy_Tower:    return Energy_Tower_Controller::Build;
        case Repair_Station:  return Repair_Station_Controller::Build;
        case Mirror:          return Mirror_Controller::Build;
        case Cross:           return Cross_Controller::Build;
        case Bible:           return Bible_Controller::Build;
        case Compass:         return Compass_Controller::Build;
        case Trap:            return Trap_Controller::Build;
        case Garlic:          return Garlic_Controller::Build;
        case Holy_Water:      return Holy_Water_Controller::Build;
        case ATM:             return ATM_Controller::Build;
        case Air_Conditioner: return Air_Conditioner_Controller::Build;
        case Electrical:      return Electrical_Controller::Build;
        case Mine_Bronze:     return mine("devices/mine-bronze");
        case Mine_Silver:     return mine("devices/mine-silver");
        case Mine_Gold:       return mine("devices/mine-gold");
        case Mine_Platinum:   return mine("devices/mine-platinum");
        case Mining_Machine:  return Mining_Machine_Controller::Build;
        // The class is not named after the kind here, nor for Turret_Pierce below, so search by
        // this table when looking for what builds a kind.
        case Turret_Bed:      return Turret_Onslaught::Build;
        case Temp_Door:       return Temp_Door::Build;
        case Turret_Pierce:   return Turret_Penetration::Build;
        case Ground:          return Ground_Controller::Build;
        // Type_Turret::None and any kind without a case end here with an empty template. A new
        // kind needs its own case, and the default keeps a compiler's usual warning about
        // unhandled enumerators quiet.
        default:              return {};
    }
    // clang-format on
}
