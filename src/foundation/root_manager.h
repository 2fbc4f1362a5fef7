// The root configuration of a run: the switches of the settings, the values that remote configuration pushes over
// them, the login-day counter and the grace that holds adverts back on a player's first two days. The static checks
// give a fixed answer while the object does not exist.
#pragma once

#include <string>
#include <vector>

#include "foundation/settings.h"
#include "foundation/singleton.h"

class RootManager : public Singleton<RootManager>, public Root_Settings, public Test_Switches {
public:
    RootManager();

    // The factor on the length of a night.
    static float Get_Pencent_Config_Time();
    static int Get_Max_Energy();
    static bool Check_Is_On_Tutorials() { return !Instance || Instance->m_Is_On_Tutorials; }
    static bool Check_Is_Test_Level() { return Instance && Instance->is_Test_Level; }
    static bool Check_AB_Level_Very_Hard() { return Instance && Instance->m_Is_AB_Level_Very_Hard; }
    static bool Check_AB_Auto_Sleep() { return Instance && Instance->m_Is_AB_Auto_Sleep; }
    static bool Check_AB_Boss_Line_Up() { return Get_Type_AI_Boss() == Type_AI_Boss::Line_Up; }
    static Type_AI_Boss Get_Type_AI_Boss() { return Instance ? Instance->m_Type_AI_Boss : Type_AI_Boss::Normal; }
    static bool Get_Is_Test_AB_Time_Vampire_Attack() { return Instance && Instance->m_Is_Test_AB_Time_Vampire_Attack; }
    static Type_Level_Play Get_Type_Level_Plays() {
        return Instance ? Instance->m_Type_Level_Play : Type_Level_Play::Normal;
    }
    // Two variants that are never chosen.
    static constexpr bool Check_Is_AB_SKin() { return false; }
    static constexpr bool Check_Is_Type_Level_Hard_4_Minutes() { return false; }
    // No trial is available for any character.
    static std::string Get_Default_Data_Try_Skin();

    int Get_Total_Level() const { return m_Total_Level; }
    int Get_Total_Level_Challenge() const { return m_Total_Level_Mode_Challenge; }
    int Get_Max_Key_Commnon_Chest() const { return m_Max_Common; }
    Type_Level_Play Get_Type_Level_Play() const { return m_Type_Level_Play; }
    std::string Get_Key_AI_Boss() const { return m_Is_AB_Level_Very_Hard ? Key_Log_AB_AI_ATK : ""; }

    // Remote values. Test mode ignores them.
    void Update_Data_AB_On_Tut_1101(bool is_On);
    void Update_Data_AB_Level_Very_Hard(bool is_On);
    void Update_Data_Max_Energy(int max_Energy);
    void Set_Time_Full_Level_Pencent(int tenths);

    // The login day. It rises by one a launch while it is behind the days since the first launch.
    static int Get_Index_Login_Daily();
    static void Set_Index_Login_Daily(int index);
    static void Increase_Index_Login_Daily();
    // Starts the grace afresh during the first two days.
    static void Config_Time_Minutes();

    // Opens the two advert flags, now or when the day's grace (in seconds) runs out. Until it is called both are
    // closed.
    void Check_Time(bool is_AB_ADS, int first_Day_Grace, int second_Day_Grace);
    // Counts game time up to `total` seconds, logging as it goes.
    static Routine TrackElapsedTime(float total);
    bool Banner_ADS_Open() const { return banner_Ads_Open; }
    // Always true; on the second day it also opens banners.
    bool Inter_ADS_Open();
    static bool Get_Show_Inter();
    static void Set_Show_Inter(bool isShow);
    bool Get_Show_Popup() const;
    void Set_Show_Popup(bool isShow) { Set_Show_Inter(isShow); }

    // The characters acquired during this run, in order.
    const std::vector<Type_Character>& Get_List_Add_Character() const { return m_List_Add_Character; }
    int Count_List_Add_Character() const { return static_cast<int>(m_List_Add_Character.size()); }
    void Add_Character(Type_Character character);
    void Remove_Character(Type_Character character);
    void Sort_List_Add_Character();

    std::string VERSION;
    std::string Key_Log_AB;  // the variant's tag in analytics names
    int curDate = -1;        // this run's login day
    bool banner_Ads_Open = false;
    bool inter_Ads_Open = false;
    int indexLevelComplete = 0;  // results claimed while interstitials were open

protected:
    void on_create() override;
    void on_start() override;

private:
    static constexpr const char* Key_Log_AB_Level_Very_Hard = "_AB_LV_VH";
    static constexpr const char* Key_Log_AB_AI_ATK = "";

    void Check_Tut() const;
    void Update_Login_Day();
    void Open_After_Grace(bool RootManager::*flag, int grace);
    void Grant_Test_Gifts() const;
    void Apply_Test_Mode();
    void Tag_Very_Hard_Variant();

    Type_Level_Play m_Type_Level_Play = Type_Level_Play::Normal;
    std::vector<Type_Character> m_List_Add_Character;
    Tween timeEslape;  // the running grace
};
