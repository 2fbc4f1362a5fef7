// The head-up display of a match: the roster, the counters, the skill, golem and booster buttons, the two lessons that
// freeze a match, and the relay from the joystick to the human's character. It is always there, and only switches its
// children on and off.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Bool_Global_Variable;
class Cooldown_Button;
class Data_Player;
class Layout_Mode_Defence;
class Match_Counter;
class Night_Display;

class UI_GamePlay : public Component {
public:
    // `hand` is the tutorial's pointing hand.
    static UI_GamePlay& Build(Object& object, Object& hand);
    // The lessons lie over the popups, so they are built apart. `layer` covers the screen.
    void Build_Tutorials(Object& layer);
    Night_Display& Get_Night_Display() const { return *m_Night_Display; }

    static float Get_Time_CD_Skill_2(Type_Character character);

    void On_Restart();
    void Update_Layout_Mode_Play();
    // Switches between steering the character and watching over the room.
    void Set_Active_Joystick(bool isActive);
    // Shows or hides the tutorial's hand.
    void Set_Active_UI_Joystick(bool is_Active);
    void Set_Active_Follow_Me(bool is_Active);
    void Player_Go_To_Bed_Done();
    void Register_Postion_Player(Type_Player type_Player, Vec2 position);
    // Takes away the boosters and the skills, once the human's door is gone.
    void Hide_Layout_Item_Support();
    void Update_UI_Coin();
    void Update_UI_Enerygy();
    void Update_Status_Alert_Quest();
    // Lights a flame for each mission of the story level that is complete.
    void SetMissionModeStoryLevel();

    void Init_Data_Btn_Golem();
    void Start_Count_Down_Golem(float time);
    void Spawn_Golem_Now();

    void Show_Tut_Fix_Door();
    void Show_Tut_Use_Item_Door_Protect();
    void Hide_Tut_Use_Item();

    void StartMove();
    void Move(Vec2 direction);
    void End_Move();

    void _Btn_Pause_On_Click();
    void _Btn_Skill_1_On_Click();
    void _Btn_Skill_2_On_Click();
    void _Btn_Golem_On_Click();
    void _Btn_Daily_Quest_On_Click();
    void _Btn_Story_Mission_On_Click();
    void _Btn_Test_Increase_Coin();
    void _Btn_Test_Increase_Energy();

private:
    void on_start() override;

    // Empty in the monster mode.
    static Ref<Data_Player> Human();

    void Build_Top_Bar();
    void Build_Side_Buttons();
    void Build_Boosters();
    void Build_Skills();

    void SetImaDone();
    bool Check_Active_Btn_Skill_2();
    void Hold_Channel(Bool_Global_Variable& channel, float seconds);
    void Play_Anim_Reward_Coin_Skill_2(int number_Reward);

    void Hide_Tut_Fix_Door();
    void Put_Tut_Use_Item_Away();
    void On_Door_Attacked();
    void Open_Tut_Use_Item();

    Ref<Layout_Mode_Defence> m_Layout_Mode_Defence;
    Ref<Object> m_Layout_Mode_Vampire;
    Ref<Night_Display> m_Night_Display;
    Ref<Match_Counter> m_Coin_Counter, m_Energy_Counter;
    Ref<Object> m_Obj_Alert_Follow_Me;
    Ref<Object> m_UI_Fake_Joystick;
    Ref<Object> m_Layout_Test;

    Ref<Object> m_Obj_Btn_Daily_Quest, m_Obj_Btn_Alert_Quest;
    Ref<Object> objBtnStoryMisison;
    std::vector<Ref<Image>> imgStoryFire;

    Ref<Cooldown_Button> m_Btn_Skill_1, m_Btn_Skill_2, m_Btn_Golem;
    Sprite m_Ic_Golem_Fire_On, m_Ic_Golem_Fire_Off, m_Ic_Golem_Tree_On, m_Ic_Golem_Tree_Off;
    Tween m_Tween_Delay_Off_Skill_2;
    Ref<Label> m_Txt_Reward_Coin_Skill_2;
    Ref<Animator> m_Anim_Reward_Coin_Skill_2;
    Tween m_Tween_Alert_Reward_Skill_2;

    Ref<Object> m_Layout_Item_Support;
    std::vector<Ref<Object>> m_All_Btn_Item_Support;
    Ref<Object> m_Obj_Btn_Item_Support_Door_Protect;

    // A lesson lifts its button from the usual holder into one of its own, above the dark.
    Ref<Object> m_Layout_Tut_Fix_Door, m_Holder_Btn_Skill_1, m_Holder_Tut_Btn_Skill_1;
    Ref<Object> m_Layout_Tut_Use_Item, m_Holder_Btn_Door_Protect, m_Holder_Tut_Door_Protect;
    bool m_Is_Show_Tut_Fix_Door = false;
    bool m_Is_Use_Item_Support_In_Tut = false;  // the booster lesson has had its one chance of this match
    int m_Count_Attack_Door = 0;
    Tween m_Tween_Show_Tut_Use_Item;
};
