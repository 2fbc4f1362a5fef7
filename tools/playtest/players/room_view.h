// What a player sees of their own room, and of what the menus would sell them for it.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class Base_Turret;
class Data_Player;
class Room_Controller;

// The next level of a device, or a new one on an empty tile.
struct Offer {
    Ref<Base_Turret> place;
    Type_Turret kind = Type_Turret::None;
    Model_Price price;  // after discounts
};

class Room_View {
public:
    explicit Room_View(Room_Controller& room);

    Room_Controller& Room() const { return m_Room; }
    const Data_Player& Purse() const;
    // Beds, doors and devices.
    const std::vector<Ref<Base_Turret>>& Devices() const { return m_Devices; }
    int Count(Type_Turret kind) const;
    int Count_Empty_Tiles() const { return static_cast<int>(m_Tiles.size()); }
    float Door_Share() const;
    bool Is_Attacked() const;

    // Each is empty when the menu would refuse it for anything but its price.
    std::optional<Offer> Upgrade_Of(Base_Turret& device) const;
    std::optional<Offer> Upgrade_Of_Lowest(Type_Turret kind) const;
    // A turret goes on the tile nearest the door, and anything else on the farthest.
    std::optional<Offer> New(Type_Turret kind) const;

private:
    Model_Price Price_To_Pay(Type_Turret kind, Model_Price listed) const;

    Room_Controller& m_Room;
    std::vector<Ref<Base_Turret>> m_Devices;
    std::vector<Ref<Base_Turret>> m_Tiles;  // nearest the door first
};
