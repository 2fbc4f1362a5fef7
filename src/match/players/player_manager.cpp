/*
 * Starts the slots of a match and guards access to them. On_Restart resets all eight, then copies
 * the roster of Game_Controller into m_All_Players and hands each joined slot its build cap.
 * Lookups check the slot first and give an empty or neutral answer for anything else. Coin and
 * energy notices from Data_Player pass through here, and only those of the human's slot reach the
 * channels of the screen.
 */
#include "match/players/player_manager.h"

#include "foundation/recycle_bin.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "screens/match/hud/match_counters.h"

namespace {

// Compares only with the first and last entries, so it relies on kAllPlayerSlots being in
// ascending order without gaps.
bool Is_Slot(Type_Player type_Player) {
    return type_Player >= kAllPlayerSlots.front() && type_Player <= kAllPlayerSlots.back();
}

bool Is_Human(Type_Player type_Player) {
    return Game_Controller::Instance && Game_Controller::Instance->Get_Player_Curr() == type_Player;
}

}  // namespace

Player_Manager& Player_Manager::Build(Object& object, const Object& interface) {
    object.set_name("Player_Manager");
    auto& self = object.add<Player_Manager>();
    self.m_Coin_InGame_Controller = interface.get_below<Coin_InGame_Controller>();
    self.m_Energy_In_Game_Controller = interface.get_below<Energy_In_Game_Controller>();
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level)
        self.m_Last_Slot = kAllPlayerSlots[kStorySlots - 1];
    return self;
}

void Player_Manager::On_Restart() {
    // Dereferenced without a check, as is Recycle_Bin below: both instances must exist before a
    // restart.
    const Game_Controller& game = *Game_Controller::Instance;
    if (game.Get_Type_Mode_Play() == Type_Mode_Play::Player) {
        m_Energy_In_Game_Controller->Add_Listener();
        m_Coin_InGame_Controller->Add_Listener();
    }
    // Comes after the counters start listening, so that the coin and energy notices sent by the
    // reset can reach them.
    Reset_Data_Player();
    for (const Model_Player_Join_Game& player : game.Get_All_Character_Player_Join_Game()) {
        // Level and skin come from the roster, but the character is read from DataSaved.
        m_All_Players.at(To_Int(player.type_Player)) = {
            player.type_Level, DataSaved::Get_Type_Character_Playing(player.type_Player), player.is_Using_Skin_2};
        Data_Player::Of_Slot(player.type_Player).Set_Max_Turret_Can_Build(player.max_Turret_Can_Build);
    }
    Recycle_Bin::Instance->On_Restart();
}

void Player_Manager::Reset_Data_Player() {
    for (const Type_Player slot : kAllPlayerSlots) Data_Player::Of_Slot(slot).Reset_Data();
}

// Slots past m_Last_Slot still exist and are reset, but are not handed out: in story mode the
// fifth gives an empty Ref.
Ref<Data_Player> Player_Manager::Get_Data_Player(Type_Player type_Player) const {
    return Is_Slot(type_Player) && type_Player <= m_Last_Slot ? &Data_Player::Of_Slot(type_Player) : nullptr;
}

Ref<Data_Player> Player_Manager::Get_Data_Player_Current() const {
    return Game_Controller::Instance ? Get_Data_Player(Game_Controller::Instance->Get_Player_Curr()) : nullptr;
}

// Checked against all eight slots, not against m_Last_Slot.
Type_Character Player_Manager::Get_Type_Character(Type_Player type_Player) const {
    return Is_Slot(type_Player) ? m_All_Players[To_Int(type_Player)].type_Character_Of_Player : Type_Character::None;
}

bool Player_Manager::Get_Is_Using_Skin_2(Type_Player type_Player) const {
    return Is_Slot(type_Player) && m_All_Players[To_Int(type_Player)].is_Using_Skin_2;
}

// Called for computer players' slots too, whose changes are dropped here.
void Player_Manager::Update_UI_Coin(Type_Player type_Player) const {
    if (Is_Human(type_Player)) match_channels().m_Live_Data_Coin_UI.Set_Value(true);
}

void Player_Manager::Update_UI_Energy(Type_Player type_Player) const {
    if (Is_Human(type_Player)) match_channels().m_Live_Data_Energy_UI.Set_Value(true);
}
