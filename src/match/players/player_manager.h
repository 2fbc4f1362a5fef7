// The eight player slots of a match: who has joined on each, and the way to each one's state.
#pragma once

#include <array>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

class Coin_InGame_Controller;
class Data_Player;
class Energy_In_Game_Controller;

struct Model_Player {
    Type_Level type_Level{};
    Type_Character type_Character_Of_Player{};
    bool is_Using_Skin_2 = false;
};

class Player_Manager : public Singleton<Player_Manager> {
public:
    static constexpr int kStorySlots = 4;

    // The human's two counters are looked for under `interface`.
    static Player_Manager& Build(Object& object, const Object& interface);

    // Resets every slot and fills those of the roster.
    void On_Restart();
    void Reset_Data_Player();

    // Empty for whatever is not a slot of the mode being played.
    Ref<Data_Player> Get_Data_Player(Type_Player type_Player) const;
    // The human's; empty in the monster mode.
    Ref<Data_Player> Get_Data_Player_Current() const;
    Type_Character Get_Type_Character(Type_Player type_Player) const;
    bool Get_Is_Using_Skin_2(Type_Player type_Player) const;

    // Refresh the counters on the screen, when the slot is the human's.
    void Update_UI_Coin(Type_Player type_Player) const;
    void Update_UI_Energy(Type_Player type_Player) const;

private:
    Ref<Coin_InGame_Controller> m_Coin_InGame_Controller;
    Ref<Energy_In_Game_Controller> m_Energy_In_Game_Controller;
    std::array<Model_Player, kAllPlayerSlots.size()> m_All_Players;
    Type_Player m_Last_Slot = kAllPlayerSlots.back();
};
