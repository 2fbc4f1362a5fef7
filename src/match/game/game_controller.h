// Runs one night from the roster to the result: builds the map, checks the characters in, keeps the clock, sends the
// monsters on their schedule or in waves, and decides how it ends.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/data/data_character_join_game.h"
#include "foundation/singleton.h"
#include "match/match_channels.h"

class Character_Controller;
class Night_Display;
class Room_Controller;

class Game_Controller : public Singleton<Game_Controller> {
public:
    static Game_Controller& Build(Object& object, Night_Display& display);

    // False outside a match.
    static bool Get_Is_End_Level() { return Instance && Instance->m_Is_End_Level; }
    // The first night of the main mode, while its lessons are still to be had.
    static bool Is_Tutorial_Night();
    // Whether that night's lessons are waiting for this one.
    static bool Is_Lesson_Due(Type_Mission_Tut mission);
    static bool Is_Win(Status_Win_Lose status);

    Type_Player Get_Player_Curr() const { return m_Player_Curent; }
    Type_Mode_Play Get_Type_Mode_Play() const { return m_Type_Mode_Play; }
    Type_Level Get_Level() const { return m_Type_Level; }
    const std::vector<Model_Player_Join_Game>& Get_All_Character_Player_Join_Game() const {
        return m_All_Character_Of_Players;
    }
    // The monsters that come as the clock starts.
    const std::vector<Model_Boss>& Get_All_Boss_In_Map() const { return m_All_Boss_In_Map; }
    const std::vector<Model_Info_Level_Boss>& Get_All_Boss_By_Type() const { return m_All_Boss_By_Type; }
    int Get_Sum_Boss_In_Map() const { return m_Sum_Boss_In_Map; }
    int Get_Sum_Player_In_Map() const { return m_Sum_Player_In_Map; }
    void Play_Music_In_Game();
    void Stop_Music_In_Game();

    // Checking in

    void Notify_Create_Room_Done();
    bool Check_Spawn_Character_Done() const { return m_Is_Spawn_Character_Done; }
    int Get_Time_Spawn_Boss_Start_Game() const;
    // The human's character, until it lies down.
    Ref<Character_Controller> Get_Curr_Character_Controller() const { return m_Character_Current; }
    // In slot order; those that have lain down read as gone.
    const std::vector<Ref<Character_Controller>>& Get_All_Characters() const { return all_Player; }
    // While a story dialogue shows, the computer characters wait; CharacterAIMover sends them off when it closes.
    bool Get_Pause_Dialogue() const { return isPauseAppearDialogue; }
    void Set_Pause_Dialogue(bool is_Paused) { isPauseAppearDialogue = is_Paused; }
    bool GetLockAiMove() const { return isLockAI; }
    void SetLockAIMove(bool is_Locked) { isLockAI = is_Locked; }
    void CharacterAIMover();
    void Change_Tag_Character_Player(std::string_view new_Tag, Ref<Room_Controller> room);
    // Moves the tutorial on by one, whichever mission is named.
    void Set_Complete_Mission_Tutorial(Type_Mission_Tut mission, Type_Player player);

    // The clock and the monsters' schedule

    // Starts the clock; it starts only once.
    void Init_Config_Time();
    bool Is_Clock_Started() const { return m_Is_Clock_Started; }
    int Get_Time_Increase() const { return time_Increase; }
    int Get_Minutes() const { return time_Increase / 60; }
    int Get_Time_Left() const { return max_Time_Play; }
    bool Get_Is_Time_Out() const { return m_Is_Time_Out; }
    static Bool_Global_Variable& Get_Live_Data_Loop_Time() { return match_channels().m_Live_Data_Loop_Time; }
    void Set_Max_Level_Boss(int level) { m_Max_Level_Boss = std::max(m_Max_Level_Boss, level); }
    // Sends the next group early: in a challenge always, otherwise only onto an empty map.
    void Spawn_Boss_Now();
    void Remove_Time_Will_Spawn_Boss(int time);
    bool Get_Is_Timing_AB_Vampire_Attack() const;

    // The challenge's waves

    void _Btn_Next_Wave_OnClick();
    void Check_Kill_All_Boss_Mode_Challenge();
    static Bool_Global_Variable& Get_Live_Data_Start_Burn_Door() {
        return match_channels().m_Live_Data_Start_Burn_Door;
    }
    // Seconds from the start of the clock until the human's door begins to burn.
    int Get_Total_Time() const;

    // The end

    void Set_Is_End_Level() { m_Is_End_Level = true; }
    // The human has been caught, in bed or out of it.
    void Lose_Night();
    void Decrease_Boss_In_Map();
    void Decrease_Player_In_Map();
    void Show_UI_Win_Lose(Status_Win_Lose status);

    Type_Player m_Player_Curent = Type_Player::None;  // a monster kind in the monster mode
    Type_Mode_Play m_Type_Mode_Play = Type_Mode_Play::Player;

private:
    void on_create() override;
    void on_start() override;

    void Reset_Saved_Counters();
    Routine On_Restart();
    void Init_Data();
    void Create_Map();
    void Start_Spawn_Character();
    void Spawn_Character(const Model_Player_Join_Game& player);
    void Hand_Controls_To(Character_Controller& character);
    void On_Loading_Closed();
    void On_Count_Down_Done();
    void Move_AI_To_Room();
    void Check_Auto_Sleep();

    void Init_Time_Will_Spawn_Boss();
    void Create_Boss();
    void Loop_Time_CountDown();
    void Check_Spawn_Boss();
    std::optional<Model_Time> Get_Time_Next_Phare() const;
    void Release_Next_Group();
    template <class Is_Due>
    void Spawn_From_Schedule(Is_Due is_Due, bool with_Level_Jump);
    void Take_Next_Alert(float sound_Delay);
    void Announce_Monsters(float sound_Delay);
    void Check_Test_AB_Time_Vampire_Attack();

    void Init_Data_Init_Data_Challenge_Mode();
    void Start_Wave(bool is_Start);
    void Start_Wave_Count_Down();
    void Update_Progress_Btn_Challenge_Mode();
    void Play_Anim_Add_Coin_Bonus(bool is_Click);

    void Time_Out();
    void Start_Player_Win_Time_Out();
    static void IncreaseBonusXpUser(bool is_Win);
    void Delay_Show_UI_Win_Lose();
    void Delay_Show_UI_Vampire_Win_Lose() { Show_UI_Win_Lose(Status_Win_Lose::Vampire_Mode_Win); }
    void On_Ready_Open_UI_Win_Time_Out() { Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time); }

    static constexpr int kAlertLeadSeconds = 10;  // the banner comes this long before the monsters
    static constexpr float kAlertSoundDelay = 7;  // and the sound this long after the banner

    Ref<Night_Display> m_Display;
    Ref<AudioSource> m_Music_In_Game;

    Type_Level m_Type_Level{};
    bool m_Is_Challenge_Mode = false;
    std::vector<Model_Player_Join_Game> m_All_Character_Of_Players;
    std::vector<Model_Info_Level_Boss> m_All_Boss_By_Type;

    int m_Sum_Room = 0;  // that have yet to report their tiles
    bool is_Spawned_Character = false;
    bool m_Is_Spawn_Character_Done = false;
    Ref<Character_Controller> m_Character_Current;
    std::vector<Ref<Character_Controller>> all_Player;
    bool isPauseAppearDialogue = false;
    bool isLockAI = false;

    bool m_Is_Clock_Started = false;
    int max_Time_Play = 0;  // seconds left
    int time_Increase = 0;  // seconds gone
    int m_Max_Level_Boss = 0;
    std::vector<Model_Boss> m_All_Boss_In_Map;
    std::vector<Model_Boss> m_All_Data_Boss;  // still to come
    std::vector<int> m_Time_Will_Spawn_Boss;  // the seconds at which to announce them, ascending
    std::vector<int> m_Time_AB_Count_Down;    // the minutes left at which they all turn on the human, descending
    bool m_Is_Timing_AB_Vampire_Attack = false;

    std::vector<int> m_All_Time_Count_Down;  // the length of each wave
    int m_Curr_Wave_Challenge = 0;
    int m_Curr_Time_Count_Down = 0;

    int m_Sum_Boss_In_Map = 0;  // alive or still to come
    int m_Sum_Player_In_Map = 0;
    bool m_Is_End_Level = false;
    bool m_Is_Time_Out = false;
    bool m_Is_Show_UI_Win_Lose = false;
};
