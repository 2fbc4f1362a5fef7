/*
 * Holds each slot's coins, energy, device records and identity, and announces changes in coins,
 * energy and immortality. A change is stored first and then sent on the slot's channel; coins and
 * energy also go to Player_Manager, which refreshes the screen only for the human's slot.
 * Reset_Data clears a slot for a match, and Set_Type_Character starts its plan again from phase 0.
 * Device counts and levels are worked out on demand from the records, which are keyed by id.
 */
#include "match/players/data_player.h"

#include <ranges>

#include "match/game/game_controller.h"
#include "match/players/player_manager.h"

namespace {

// One record per slot, stored at To_Int(slot) and told which slot it is, because
// Set_Type_Character compares type_Player and the screen updates pass it on.
struct Slots {
    Slots() {
        for (const Type_Player slot : kAllPlayerSlots) all[To_Int(slot)].type_Player = slot;
    }
    std::array<Data_Player, kAllPlayerSlots.size()> all;
};

}  // namespace

Data_Player& Data_Player::Of_Slot(Type_Player slot) {
    // at() throws for an index outside the array; Player_Manager::Get_Data_Player returns an empty
    // Ref instead.
    return app().state<Slots>().all.at(To_Int(slot));
}

void Data_Player::Reset_Data() {
    sum_Coin = sum_Energy = 0;
    Reset_Counters();
    immortal = false;
    m_All_Turret_Player.clear();

    // Everything above is cleared before the first notice, so a listener that reads the slot back
    // finds the reset values.
    Notify_Die(false);
    Notify_Enter_Room(false);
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
    // The phase must be set before the plan is loaded, since Update_Data_Phase looks the plan up
    // by character and phase and draws a first target at once.
    m_Phase_Curr = 0;
    Update_Data_Phase();
}

// Does not check the balance, so Can_Pay belongs before it: paying 50 from 30 leaves 0. A part
// that is 0 is skipped and sends no notice.
void Data_Player::Pay(Model_Price price) {
    if (price.price_Coin > 0) Decrease_Coin(price.price_Coin);
    if (price.price_Energy > 0) Decrease_Energy(price.price_Energy);
}

// Saturating, so that a long rich night never wraps a sum round to a negative one that nothing can be paid from.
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

// The sum has already changed when this runs; once the level has ended, only the announcement is
// dropped.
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

void Data_Player::Set_Immortal(bool is_Immortal) {
    immortal = is_Immortal;
    Notify(m_Live_Data_Immortal_Change);
}

// Counts the records rather than the sum_ counters, so it also works for kinds that have no
// counter.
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
