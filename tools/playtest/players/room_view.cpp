/*
 * Takes stock of a room when the view is made and prices what its owner could buy. The lists of
 * tiles and devices are fixed from then on, while health, attackers and counts are read live, so a
 * view serves for one look and is then made anew. Upgrades and new devices both get their price
 * from Price_To_Pay; whether the purse can meet it is left to the caller.
 */
#include "playtest/players/room_view.h"

#include "defences/door/door_controller.h"
#include "foundation/data/content.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "screens/match/devices/item_upgrade.h"

namespace {

// Other kinds get no upgrade offer, whatever their data says.
bool Has_Levels(Type_Turret kind) {
    using enum Type_Turret;
    return kind == Bed || kind == Door || kind == Turret || kind == Energy_Tower || kind == Turret_Bed ||
           kind == Turret_Pierce;
}

}  // namespace

Room_View::Room_View(Room_Controller& room) : m_Room(room) {
    for (const Object* child : room.object().children()) {
        const Ref<Base_Turret> device = child->get<Base_Turret>();
        if (device && device->Get_Is_Live())
            (device->type_Turret == Type_Turret::Ground ? m_Tiles : m_Devices).push_back(device);
    }
    // Comparing squares gives the same order as distances, and the stable sort keeps tiles equally
    // far from the door in the room's own order.
    std::ranges::stable_sort(m_Tiles, {}, [door = room.Get_Door_Spot().position](const Ref<Base_Turret>& tile) {
        return engine::distance_squared(tile->position(), door);
    });
}

// Needs a room with an owner, as does Count.
const Data_Player& Room_View::Purse() const {
    return *m_Room.data_Player;
}

int Room_View::Count(Type_Turret kind) const {
    return Purse().Get_Total_Builded(kind);
}

float Room_View::Door_Share() const {
    return m_Room.m_Door ? m_Room.m_Door->Get_Curr_Percent_HP() : 0;
}

bool Room_View::Is_Attacked() const {
    return m_Room.Get_Count_Boss_Attacking() > 0;
}

Model_Price Room_View::Price_To_Pay(Type_Turret kind, Model_Price listed) const {
    if (My_Utils::Has_Free_Upgrade()) return {};
    return My_Utils::Get_Price(m_Room.Get_Type_Character(), kind, listed);
}

std::optional<Offer> Room_View::Upgrade_Of(Base_Turret& device) const {
    const Model_Info_Turret& next = device.model_Info_Turret_Upgrade;
    if (!Has_Levels(device.type_Turret) || device.Is_Last_Level() ||
        !Item_Upgrade::Is_Requirement_Met(device.type_Player, next))
        return {};
    return Offer{device, device.type_Turret, Price_To_Pay(device.type_Turret, next.price_Upgrades)};
}

// Of equals the first is taken: levels 2, 1, 1 give the second device. When the lowest cannot
// rise, no higher one is offered in its place.
std::optional<Offer> Room_View::Upgrade_Of_Lowest(Type_Turret kind) const {
    Ref<Base_Turret> lowest;
    for (const Ref<Base_Turret>& device : m_Devices) {
        if (device->type_Turret == kind && (!lowest || device->level_Curr < lowest->level_Curr)) lowest = device;
    }
    return lowest ? Upgrade_Of(*lowest) : std::nullopt;
}

std::optional<Offer> Room_View::New(Type_Turret kind) const {
    const Model_Tab_Buy_Turret* entry = content().build_Tabs.Find_Entry(kind);
    if (!entry || m_Tiles.empty()) return {};
    // With a limit of 2 in force, a third is refused.
    const bool is_Limited = entry->type_Buy_Turret == Type_Buy_Turret::Limited && !Device_Limit::Is_Waived(kind);
    if (is_Limited && Count(kind) >= My_Utils::Get_Max_Number_Can_Builded(kind, entry->number_Limited)) return {};

    const bool shoots = kind == Type_Turret::Turret || kind == Type_Turret::Turret_Pierce;
    return Offer{shoots ? m_Tiles.front() : m_Tiles.back(), kind,
                 Price_To_Pay(kind, entry->data_Info_Turret->Get_Price_By_Level(0))};
}
