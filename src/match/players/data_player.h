// The match state of one player slot: its gold and power, the devices it owns and, for a computer player, the plan by
// which it spends. The eight slots last for the run and are reset as each match starts; nothing of them is saved.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/data/data_ai_character.h"
#include "foundation/data/value_records.h"
#include "match/players/slot_counters.h"

enum class Status_Action_Turrert { Buy, Upgrade };

struct Model_Turret_Player {
    std::uint64_t id = 0;  // of the device's object
    Type_Turret type_Turret = Type_Turret::None;
    int level = 0;
};

class Data_Player : public engine::Tracked, public Slot_Counters {
public:
    // The state of a slot from Player_1 to Player_8, whether or not anyone has joined on it.
    static Data_Player& Of_Slot(Type_Player slot);

    void Reset_Data();

    // Who plays here. It is set when the slot takes a room, which also starts the plan.
    void Set_Type_Character(Type_Character character, Type_Player current_Player, bool is_Use_Skin_2);
    Type_Character Get_Type_Character() const { return m_Type_Character; }
    bool Get_Is_AI() const { return m_Is_AI; }
    bool Get_Is_Use_Skin_2() const { return m_Is_Using_Skin_2; }

    // Gold and power

    int Get_Sum_Coin() const { return sum_Coin; }
    int Get_Sum_Energy() const { return sum_Energy; }
    bool Can_Pay(Model_Price price) const { return sum_Coin >= price.price_Coin && sum_Energy >= price.price_Energy; }
    void Pay(Model_Price price);
    void Increase_Coin(int coin, bool is_Notify);
    void Increase_Energy(int energy, bool is_Notify);
    void Decrease_Coin(int coin);
    void Decrease_Energy(int energy);
    void Notify_Coin_Change();
    void Notify_Energy_Change();
    void Update_UI_Coin() const;

    // Devices

    // Whether a cross is keeping the door from falling.
    void Set_Immortal(bool is_Immortal);
    bool Get_Is_Immortal() const { return immortal; }

    // Replaces an earlier record of the same id.
    void Add_Turret(std::uint64_t id, const Model_Turret_Player& record) { m_All_Turret_Player[id] = record; }
    void Remove_Turret(std::uint64_t id) { m_All_Turret_Player.erase(id); }
    bool Check_Has_Turret(Type_Turret type_Turret) const { return Get_Total_Builded(type_Turret) > 0; }
    int Get_Total_Builded(Type_Turret type_Turret) const;
    // -1 for an unknown id.
    int Get_Level_Turret(std::uint64_t id) const;
    // The highest of that kind; 0 when there is none.
    int Get_Level_Turret(Type_Turret type_Turret) const;

    // The computer's plan

    // The roster's cap, to which the human's perks are added. It binds computer players only.
    void Set_Max_Turret_Can_Build(int cap);
    int Get_Max_Turret_Can_Build() const { return m_Max_Turret_Can_Build; }
    int Get_Phase() const { return m_Phase_Curr; }
    // None while a new target is due.
    Type_Turret Get_Target_Build_Or_Update() const { return m_Target_Build_Or_Update; }
    Status_Action_Turrert Get_Status_Action_Turrert() const { return m_Status_Action; }
    void Reset_Target_Build() { m_Target_Build_Or_Update = Type_Turret::None; }
    void Start_Get_New_Target();
    void Check_To_Next_Phase();
    // Works to this phase until its conditions are met.
    void Follow_Phase(const Model_Phase_Character& phase);

    Type_Player type_Player = Type_Player::None;
    Type_Character m_Type_Character{};
    bool m_Is_AI = false;
    bool m_Is_Using_Skin_2 = false;

    int sum_Coin = 0;
    int sum_Energy = 0;
    bool immortal = false;

private:
    void Update_Data_Phase();
    void Update_Target_Build_Or_Upgrade();
    void Avoid_Target_Without_Energy();
    void Pass_Weight_On(const Model_Ratio_Turret_Clone& drawn);
    void Update_Price_Target_Build_Or_Upgrade();
    Status_Action_Turrert Choose_Action() const;
    int Get_Min_Number_Builded(const Model_Condition_Phase_Clone& condition) const;
    bool Is_Met(const Model_Condition_Phase_Clone& condition, int devices_Short) const;
    Type_Turret Check_Turret_In_Condition(Type_Turret type_Turret) const;
    int Check_Turret_In_Condition_2(Type_Turret type_Turret) const;

    std::map<std::uint64_t, Model_Turret_Player> m_All_Turret_Player;

    int m_Phase_Curr = 0;
    int m_Max_Turret_Can_Build = 3;
    Type_Turret m_Target_Build_Or_Update = Type_Turret::None;
    Status_Action_Turrert m_Status_Action = Status_Action_Turrert::Buy;
    std::vector<Model_Condition_Phase_Clone> m_All_Condition;
    std::vector<Model_Ratio_Turret_Clone> m_All_Ratio_Turret;  // the weights move as targets are drawn
};
