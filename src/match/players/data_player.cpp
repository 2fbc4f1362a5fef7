#include "match/players/data_player.h"

#include <ranges>

#include "match/game/game_controller.h"
#include "match/players/player_manager.h"

namespace {

struct Slots {
    Slots() {
        for (const Type_Player slot : kAllPlayerSlots) all[To_Int(slot)].type_Player = slot;
    }
    std::array<Data_Player, kAllPlayerSlots.size()> all;
};

struct Device_Counter {
    Type_Turret kind;
    int Data_Player::*count;
    Bool_Global_Variable Slot_Channels::*channel = nullptr;
};

constexpr Device_Counter kDeviceCounters[] = {
    {Type_Turret::Turret, &Data_Player::sum_Turret_Builded, &Data_Player::m_Live_Data_Sum_Turret_Change},
    {Type_Turret::Turret_Bed, &Data_Player::sum_Turret_Bed_Builded, &Data_Player::m_Live_Data_Turret_Bed_Change},
    {Type_Turret::Turret_Pierce, &Data_Player::sum_Turret_Penetation_Builded,
     &Data_Player::m_Live_Data_Turret_Penetation_Change},
    {Type_Turret::Energy_Tower, &Data_Player::sum_Energy_Tower_Builded},
    {Type_Turret::Repair_Station, &Data_Player::sum_Repair_Station_Builded,
     &Data_Player::m_Live_Data_Repair_Station_Change},
    {Type_Turret::Garlic, &Data_Player::sum_Garlic_Builded, &Data_Player::m_Live_Data_Garlic_Change},
    {Type_Turret::Compass, &Data_Player::sum_Compass_Builded, &Data_Player::m_Live_Data_Compass_Change},
    {Type_Turret::Bible, &Data_Player::sum_Bibble_Builded, &Data_Player::m_Live_Data_Bibble_Change},
    {Type_Turret::ATM, &Data_Player::sum_ATM_Builded, &Data_Player::m_Live_Data_ATM_Change},
    {Type_Turret::Electrical, &Data_Player::sum_Electric_Builded, &Data_Player::m_Live_Data_Electric_Change},
    {Type_Turret::Air_Conditioner, &Data_Player::sum_Air_Conditioner_Builded,
     &Data_Player::m_Live_Data_Air_Conditioner_Change},
    {Type_Turret::Holy_Water, &Data_Player::sum_Holy_Water_Builded},
    {Type_Turret::Mirror, &Data_Player::sum_Mirror_Builded},
};

}  // namespace

Data_Player& Data_Player::Of_Slot(Type_Player slot) {
    return app().state<Slots>().all.at(To_Int(slot));
}

void Data_Player::Reset_Data() {
    sum_Coin = sum_Energy = 0;
    for (const Device_Counter& counter : kDeviceCounters) this->*counter.count = 0;
    immortal = false;
    m_All_Turret_Player.clear();

    Notify_Die(false);
    Notify_Enter_Room(false);
    Notify_Attacking(false);
    Notify_Attacking_Door(false);
    Notify_Coin_Change();
    Notify_Energy_Change();
    Notify_Item_Support_Meteorite(false);
    Notify_Item_Support_Door_Protect(false);
    Notify_Item_Support_Speed_X2(false);
    Notify_Item_Support_Money_X2(false);
    Notify_Item_Support_Stun(false);
    Notify_Check_Can_Active_Meteorite(false);
    Notify_Item_Safeguard_Door_Shield(false);
}

void Data_Player::Set_Type_Character(Type_Character character, Type_Player current_Player, bool is_Use_Skin_2) {
    m_Type_Character = character;
    m_Is_AI = current_Player != type_Player;
    m_Is_Using_Skin_2 = is_Use_Skin_2;
    m_Phase_Curr = 0;
    Update_Data_Phase();
}

void Data_Player::Pay(Model_Price price) {
    if (price.price_Coin > 0) Decrease_Coin(price.price_Coin);
    if (price.price_Energy > 0) Decrease_Energy(price.price_Energy);
}

void Data_Player::Increase_Coin(int coin, bool is_Notify) {
    sum_Coin = engine::saturating_add(sum_Coin, coin);
    if (is_Notify) Notify_Coin_Change();
}

void Data_Player::Increase_Energy(int energy, bool is_Notify) {
    sum_Energy = engine::saturating_add(sum_Energy, energy);
    if (is_Notify) Notify_Energy_Change();
}

void Data_Player::Decrease_Coin(int coin) {
    if (sum_Coin < 0) return;
    sum_Coin = std::max(sum_Coin - coin, 0);
    Notify_Coin_Change();
}

void Data_Player::Decrease_Energy(int energy) {
    if (sum_Energy < 0) return;
    sum_Energy = std::max(sum_Energy - energy, 0);
    Notify_Energy_Change();
}

void Data_Player::Notify_Coin_Change() {
    if (Game_Controller::Get_Is_End_Level()) return;
    live_Data_Coin_Change.Set_Value(true);
    Update_UI_Coin();
}

void Data_Player::Notify_Energy_Change() {
    if (Game_Controller::Get_Is_End_Level()) return;
    live_Data_Energy_Change.Set_Value(true);
    if (Player_Manager::Instance) Player_Manager::Instance->Update_UI_Energy(type_Player);
}

void Data_Player::Update_UI_Coin() const {
    if (Player_Manager::Instance) Player_Manager::Instance->Update_UI_Coin(type_Player);
}

void Data_Player::Change_Sum_Builded(Type_Turret type_Turret, int change) {
    const auto counter = std::ranges::find(kDeviceCounters, type_Turret, &Device_Counter::kind);
    if (counter == std::end(kDeviceCounters)) return;
    this->*counter->count = std::max(this->*counter->count + change, 0);
    // Only the turrets' channel tells a removal from a building.
    if (counter->channel) Notify(this->*counter->channel, change > 0 || type_Turret != Type_Turret::Turret);
}

void Data_Player::Set_Immortal(bool is_Immortal) {
    immortal = is_Immortal;
    Notify(m_Live_Data_Immortal_Change);
}

int Data_Player::Get_Total_Builded(Type_Turret type_Turret) const {
    return static_cast<int>(
        std::ranges::count(m_All_Turret_Player | std::views::values, type_Turret, &Model_Turret_Player::type_Turret));
}

int Data_Player::Get_Level_Turret(std::uint64_t id) const {
    const auto found = m_All_Turret_Player.find(id);
    return found != m_All_Turret_Player.end() ? found->second.level : -1;
}

int Data_Player::Get_Level_Turret(Type_Turret type_Turret) const {
    int highest = 0;
    for (const Model_Turret_Player& device : m_All_Turret_Player | std::views::values) {
        if (device.type_Turret == type_Turret) highest = std::max(highest, device.level);
    }
    return highest;
}
