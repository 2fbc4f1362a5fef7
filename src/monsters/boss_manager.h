// The registry of a night's monsters. It makes them when the match asks, lists those in play, and keeps the highest
// level that any of them has reached.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/data_boss.h"
#include "foundation/singleton.h"

class Base_Boss;
struct Model_Boss;

class Boss_Manager : public Singleton<Boss_Manager> {
public:
    using Bosses = std::vector<Ref<Base_Boss>>;

    static Boss_Manager& Build(Object& object);

    void Start_Create_Boss();
    // At a healing point. It starts, and catches up to `level`, from the next frame. Empty for what is no monster.
    Ref<Base_Boss> Spawn_Boss(const Model_Boss& item, int level);
    void Add_Boss(Base_Boss& base_Boss);
    void Remove_Boss(Base_Boss& base_Boss);
    void On_Restart(int max_Level_Boss);

    // In the order they came, bats included.
    const Bosses& Get_All_Boss() const { return m_All_Obj_Boss; }
    const Bosses& Get_All_Obj_Boss() const { return m_All_Obj_Boss; }
    int Get_Count_Boss_In_Game() const { return static_cast<int>(m_All_Obj_Boss.size()); }
    bool Check_Is_Kill_All_Boss() const { return m_All_Obj_Boss.empty(); }
    // For the end of the night: all the others are made to die.
    Ref<Base_Boss> Get_First_Boss_Live();
    void Force_All_Boss_Attack_Player();
    void Set_Active_Skill_2_Vampire_Hunter();
    // Has a room list the first monster that strikes it without being among its attackers.
    void Check_Boss_Attack_Room();
    void Loop_Time() { Check_Boss_Attack_Room(); }

    // Levels count from 0.
    int Get_Max_Level_Boss() const { return m_Max_Level_Boss; }
    void Set_Max_Level_Boss(std::string_view name_Vampire, int max, bool from_Auto);
    // When a monster has caught up. Those that do so together share one alert.
    void Show_Alerts_Vampire_Level_Up(std::string_view name_Vampire, int level);
    // The warnings at the start of a night.
    void Check_Alert_Boss();

    // Null for a player's slot.
    Data_Boss* Get_Data_Boss(Type_Player type_Player);
    // The kind that the human plays in the monster mode.
    Type_Player Get_Boss_Curr() const { return m_Boss_Curent; }
    // Counts a death for the story's missions, and returns how many the night has seen.
    int Count_Mission_Death() { return ++countKillBoss; }
    int Get_Layer_Health_Bar_Boss() { return m_Currect_Layer_Health_Bar_Boss++; }
    int Get_Curr_Layer_Health_Bar_Boss() const { return m_Currect_Layer_Health_Bar_Boss; }

private:
    // Walks a copy, because monsters leave the registry as they die.
    void For_Each_Boss(void (Base_Boss::*order)(), std::size_t first = 0);

    Bosses m_All_Obj_Boss;
    std::array<Data_Boss, kAllMonsters.size()> m_All_Data_Boss;
    Type_Player m_Boss_Curent = kAllMonsters.front();
    int m_Max_Level_Boss = 0;
    bool m_Is_Show_Level_Up = false;
    int countKillBoss = 0;
    int m_Currect_Layer_Health_Bar_Boss = 7;
};
