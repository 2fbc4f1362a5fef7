// A monster. It has no frame step of its own: it acts on the match's one-second tick, on its delayed calls, on arrivals
// of its movement and on events of its figure. Its health is kept by its health bar. Each topic below has its own
// base_boss_<topic>.cpp; docs/monsters.md tells how they fit together.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/data/data_info_boss.h"
#include "foundation/data/device_types.h"
#include "monsters/boss_anchors.h"
#include "monsters/burn_track.h"
#include "monsters/ranged/type_bullet_boss.h"
#include "monsters/timed_skill.h"

class Base_Turret;
class Boss_ADC;
class Boss_Animation;
class Boss_Attack_Golem;
class Boss_Movement;
class Boss_Summon;
class Character_Controller;
class Collider_Boss_Detect_Turret;
class Collider_Detect_Character;
class Exp_Bar_UI;
class Golem_Controller;
class Health_Bar_UI;
class Model_Anim_Boss_Character;
class Room_Controller;
class Skill_Boss_Controller;
class Turret_Controller;

class Base_Boss : public Component {
public:
    static Base_Boss& Build(Object& object, Type_Player kind);
    // There monsters neither retreat, nor gain experience, nor tire of a door.
    static bool Is_Challenge();
    static float Get_Percent_Health_By_Do_Kho(Type_Level type_Level);

    // Life and levels

    Type_Player Get_Type_Boss() const { return m_Type_Boss; }
    bool Get_Is_Live() const { return m_Is_Live; }
    virtual bool Is_Summoned() const { return false; }
    // The level, counted from 0, that it catches up to as it starts.
    void Set_Level(int level) { m_Target_Level = level; }
    void Set_Type_Level(Type_Level difficulty) { m_Type_Level = difficulty; }
    int Get_Level() const { return level_Curr; }
    float Get_Base_Damage() const { return damage; }
    float Get_Base_Attack_Speed() const { return attack_Speed; }
    // Empty before it starts and after it dies.
    Ref<Health_Bar_UI> Get_Health_Bar() const { return m_Health_Bar_UI; }
    // 0 without a health bar.
    float Get_Percent_Health() const;
    // Whether it will live long enough for the booster's lesson.
    bool Check_Tut_Use_Item() const;
    void Update_Pos_Health_Bar();

    // Its figure

    virtual void Set_Data_Anim(Rig& skeleton, Ref<Object> take_Dame, Ref<Particles> hit_Effect,
                               std::span<const Ref<Particles>> blood_Mist, Ref<Object> posBulletAdc);
    virtual void Update_Sorting_Order(int /*order_Boss*/) {}
    // Whatever is not an attack also ends the attack loop. `speed_Anim` is the length of one cycle in seconds.
    void Play_Animation(Type_Animation type_Animation, float speed_Anim = 1);
    // A blow for show, which lands nothing.
    void Play_Animation_Force_Attack(float speed_Anim);
    void Set_Active_Anim_Door_Attack(bool is_Active);
    Type_Animation Get_Curr_Animation() const;
    Type_Direction Get_Curr_Direction() const;
    Ref<Boss_Movement> Get_Boss_Movement() const { return m_Boss_Movement; }
    // Also true while a stun holds up its walk.
    bool Get_Is_Moving() const;
    void Force_Stop_Move();
    // A stunned monster sets out only when it is freed.
    void Run_To(Vec2 point, Action on_Arrival);
    // Pauses its walk, and stands it idle.
    void Halt();
    // Where bullets fly to, and what turrets turn towards.
    Ref<Object> Get_Pos_Take_Damage() const { return m_Anchors.m_Pos_Take_Damage; }
    Ref<Object> Get_Pos_Take_Damage_Look_At() const { return m_Anchors.m_Pos_Take_Damage_Look_At; }

    // Damage and death

    // A hit that armour lessens. Who struck it changes nothing, and piercing comes from Change_Penetation alone.
    void Take_Damage(float amount, bool is_From_Player = false, bool is_Play_Sound = true, float penetation = 0);
    // A share of its maximum health, whatever its armour.
    void Take_Damage_Percent(float percent);
    void Take_Damage_With_Effect(bool is_From_Player, float amount, Type_Bullet_Skill type_Bullet_Skill,
                                 std::uint64_t id_Turret);
    static float CaculatorDameHasPenetation(float dame, float percent_Penetation, float amorBoss);
    // Takes a share of its armour away for some seconds of real time.
    void Change_Penetation(float fraction, float seconds);
    void Burn_Health_By_Skill_2_Witch() { m_Burns.Start_Timed_Burn(); }
    void Start_Burn_Health_By_Skill_2_Calida() { m_Burns_By_Calida.Start_Timed_Burn(); }
    void Play_Effect_Take_Damage_By_Thien_Thach();
    void Play_Effect_Take_Damage_By_Rocket();
    bool Get_Is_Take_Damaging() const { return m_Is_Take_Damaging; }
    // `is_Kill` is false for a death that the end of the night forces: that pays nothing and brings no more monsters.
    virtual void Boss_Died(bool is_Kill);
    void Force_Boss_Die() { Boss_Died(false); }

    // Stuns and retreat

    bool Get_Is_Stunning() const { return m_Is_Stun; }
    // Springs a ready trap of the room it attacks.
    bool Check_Stun_By_Trap();
    void Set_Stun_By_Skill_2_Vampire_Hunter();
    virtual void Check_Health_To_Move_To_Health_Point();
    // On its way to a healing point, or healing there.
    bool Is_Go_Health() const { return m_Is_Moving_To_Health_Point; }
    void Restore_Full_Health();

    // Skills

    // Raises the skill's level by one, and gives whatever it gives at once.
    void Learn_Skill(Type_Skill_Boss skill);
    int Get_Level_Skill(Type_Skill_Boss skill) const;
    // These two may start the skills B and C.
    float Get_Speed_Attack();
    float Get_Damage_Attack();
    // Whether it is setting fire to the door. The door puts the fire out.
    bool Get_Skill_O_Is_Ready() const { return m_Skill_O.is_Active; }
    void Set_Skill_O_Active(bool isActive) { m_Skill_O.is_Active = isActive; }

    // Its bats

    const std::vector<Ref<Boss_Summon>>& Get_Summons() const { return listBossSummon; }
    bool Has_Free_Summon_Slot() const { return !listBossSummonIndexHave.empty(); }
    const std::vector<Ref<Object>>& Pos_Summon_Boss() const { return m_Anchors.m_Pos_Summon_Boss; }
    // In the first free slot, if its kind has any.
    void Spawn_Boss_Summon();
    void RemoveBossSummonThis(Boss_Summon& bossSummon);
    void SetFollowSummonBoss();

    // Choosing a room

    void Start_Move_To_Door();
    void Force_Attack_PLayer();
    Ref<Room_Controller> Get_Room_Attacking() const { return m_Room_Attacking; }
    void Set_Room_Attacking(Ref<Room_Controller> room) { m_Room_Attacking = room; }
    // The counter of its choices, and the rooms that it has yet to visit.
    int Get_Count_Room_Has_Player() const { return m_Count_Room_Has_Player; }
    void Increase_Count_Room_Has_Player() { ++m_Count_Room_Has_Player; }
    void Reset_Count_Room_Has_Player() { m_Count_Room_Has_Player = 0; }
    void Check_Data_Room_Will_Attacking();
    int Get_Count_List_Room_Will_Attacking() const { return static_cast<int>(m_List_Room_Will_Attacking.size()); }
    Ref<Room_Controller> Get_Room_Has_Player_In_List_Room_Will_Attacking() const;
    void Add_Data_List_Room_Will_Attacking(const std::vector<Ref<Room_Controller>>& rooms);
    Ref<Room_Controller> Get_Room_In_List_Room_Will_Attacking(int index) const;
    void Remove_Room_In_List_Room_Will_Attacking(int index);

    // The door

    void Move_And_Attack_Door(bool is_After_Attack_Golem);
    void Start_Move_And_Attack_Door(bool is_After_Kill_Golem);
    void On_Ready_Attack_Door(bool is_After_Kill_Golem);
    // One step of the attack loop. The blow itself lands on the figure's "attack" event.
    void Start_Attack();
    void Take_Damage_To_Door();
    void Take_Damage_To_Temp_Door();
    void Set_Stop_Attacking_Player();
    bool Get_Is_Take_Damaged_To_Room() const { return m_Is_Take_Damaged_To_Room; }
    bool Get_Is_Spam_Attack() const { return m_Is_Spam_Attack; }
    Vec2 Get_Pos_Attack() const;
    void Set_Pos_Attack(Vec2 pos) { m_Pos_Attack = pos; }

    // The queue at a door

    void Force_Move_And_Attack_Door(Room_Controller& room_Controller);
    // Told to move up, it runs on the spot: it keeps its place until the room lets it go.
    void Moving_To_Line_Up(Vec2 pos_Move, Vec2 pos_Look_At);
    bool Get_Is_Ready_In_Pos_Line_Up() const { return m_Is_In_Pos_Line_Up; }

    // The bed, and characters caught outside

    void Destroy_Door_Complete(Ref<Base_Turret> fallen_Door) { Start_Move_Attack_Player(fallen_Door); }
    void Start_Move_Attack_Player(Ref<Base_Turret> fallen_Door = {});
    bool Is_Going_For_Player() const { return m_Is_Attacking_Player; }
    void Set_Target_Character(Ref<Character_Controller> target);
    Ref<Object> Get_Target_Character() const;
    Ref<Character_Controller> Get_Target_Character_Controller() const { return m_Target_Character; }
    void Reset_Detect_Character();
    void Resume_After_Chase();

    // Shooting

    bool Get_Boss_ADC() const { return m_Is_Boss_ADC; }
    void Set_Boss_ADC(bool is_Ranged) { m_Is_Boss_ADC = is_Ranged; }
    void Update_Spawn_Bullet_ADC();
    Type_Bullet_Boss Get_Type_Bullet_Boss() const { return type_Bullet_Boss; }
    Vec2 GetPosBulletAdc() const;
    // The nearest point to shoot at its room from. Without one, the door's; without a room, where it stands.
    Vec2 CaculatorPosAdcNear() const;

    // Golems

    // The live golem of the room it attacks.
    Ref<Golem_Controller> Get_Room_Golem() const;
    bool Is_Bool_Golem() const { return static_cast<bool>(Get_Room_Golem()); }
    void Set_Target_Golem(Golem_Controller& golem_Controller);
    void Set_Is_Attacking_Golem(bool is_Attacking);
    bool Get_Is_Attacking_Golem() const { return m_Is_Attacking_Golem; }
    Ref<Golem_Controller> Get_Curr_Golem_Attack() const;
    bool Get_Is_Delay_Active_Collider() const;
    void Take_Damage_To_Golem();
    void Kill_Golem_Success();
    void Notify_Golem_Near_Move_To_Default();
    // Where a golem stands to fight it. Only a ranged monster has the last.
    Vec2 Get_Pos_Golem_Left() const { return m_Anchors.m_Pos_Golem_Left->position(); }
    Vec2 Get_Local_Pos_Golem_Left() const { return m_Anchors.m_Pos_Golem_Left->local_position(); }
    Vec2 Get_Pos_Golem_Right() const { return m_Anchors.m_Pos_Golem_Right->position(); }
    Vec2 Get_Pos_Golem_ADC() const { return m_Anchors.m_Target_PosADC->position(); }
    Ref<Object> Get_Pos_Golem_ADC_Transform() const { return m_Anchors.m_Target_PosADC; }

protected:
    void on_start() override;
    void on_disable() override;

    virtual void Update_Data_Boss(bool is_Increase_Level);
    virtual Ref<Room_Controller> Get_Random_Room_Has_Player();
    virtual void Set_Active_Skill_L() {}
    virtual void Set_Inactive_Skill_L() {}

    // The steps of a death that every monster shares.
    void Begin_Death(bool is_Kill);
    // The sound and the kind's death channel.
    void Announce_Death();
    // The fall, and its removal 3 s later. The body must have been stopped first.
    void Fall(bool is_Kill);
    // The story missions, the bar and the label.
    void Clear_Away();
    // All that a retreat does before the walk.
    void Break_Off_Attack();

private:
    // Life and levels
    bool Init_Data(bool Is_Increasing_Level_Auto);
    void InCrease_Level(bool from_Auto);
    void Increase_Level_Auto();
    void Increase_Exp();
    void Loop_Time();
    void Check_Init_Health_Bar_UI();
    void Show_Health_Bar();
    void Reset_Status_Ready_Anim_Attack() { m_Is_Lock_Anim_Attack = false; }
    Type_Animation Get_Attack_Animation() const;

    // Damage and death
    bool Can_Be_Hit() const;
    void Show_Hit();
    void Mark_Take_Damaging(float seconds);
    void Check_Player_Has_Holy_Water();
    void Count_Kill();
    void Ask_For_More_Monsters();
    void Play_Anim_Reward_Boss_Die(bool is_Force_Die);
    void Create_Reward_When_Die(int blood);
    void Delay_Destroy() { object().destroy(); }

    // Stuns and retreat
    void Listen_To_Stun_Channels();
    void Listener_Live_Data_Item_SP_Stun() { Check_Active_Stun_By_Item_SP(); }
    void Check_Active_Stun_By_Item_SP();
    void Listener_Live_Data_Skill_2_Eilif();
    void Check_Active_Stun_By_Skill_2_Eilif();
    void Listener_Live_Data_Skill_2_Safeguard() { Check_Active_Stun_By_Skill_2_Safeguard(); }
    void Check_Active_Stun_By_Skill_2_Safeguard();
    void Follow_Stun_Channel(bool is_On, bool& cause, void (Base_Boss::*end)());
    void Stun_By_Mirror(float seconds);
    void Set_Stun_Boss();
    void Show_Stun_Effect(Object& holder, std::string_view effect);
    void Schedule_General_Stun_End();
    void Reset_Status_All_Effect_Stun();
    void Reset_Status_Effect_Stun_By_Trap();
    void Reset_Status_Effect_Stun_By_Item_SP();
    void Reset_Status_Effect_Stun_By_Skill_2_Eilif();
    void Reset_Status_Effect_Stun_By_Skill_2_Safeguard();
    void End_Stun_Cause(bool& cause);
    bool Check_Is_Not_Stunning() const;
    void Reset_Status_Stun();
    void Start_Restore_Health();

    // Skills
    void Increase_Skill();
    Type_Skill_Boss Pick_Skill(std::vector<Type_Skill_Boss>& real_Pool);
    bool Can_Use_Skill(Type_Skill_Boss skill) const;
    int Get_Capped_Level_Skill(Type_Skill_Boss skill) const;
    void Lock_Use_Skill();
    void Check_Can_Active_Skill();
    void Show_Alert(Type_Alert type_Alert);
    void Use_Attack_Skills();
    bool Room_Has_Turret() const;
    bool Try_Boost(Timed_Skill& boost, Type_Alert alert, Timed_Skill::Step on_End);
    void Set_Active_Skill_A();
    void Set_Active_Skill_D();
    void Set_Active_Skill_I();
    void Set_Active_Skill_J() { m_Has_Skill_J = true; }
    void Update_Skil_J();
    void Set_Active_Skill_K();
    void Check_Skill_M();
    void Set_Active_Skill_N();
    void On_Ready_Play_Skill_N();
    void Set_Active_Skill_O();
    void Set_Active_Skill_P();
    void Stop_Using_Skill_A();
    void Stop_Using_Skill_K();
    void Stop_Using_Skill_N();
    void Start_CD_Skill_A();
    void Start_CD_Skill_B();
    void Start_CD_Skill_C();
    void Start_CD_Skill_K();
    void Start_CD_Skill_M();
    void Start_CD_Skill_N();
    void Start_CD_Skill_O();
    void Start_CD_Skill_P();
    void Set_Skill_A_Is_Ready() { m_Skill_A.Set_Ready(); }
    void Set_Skill_B_Is_Ready() { m_Skill_B.Set_Ready(); }
    void Set_Skill_C_Is_Ready() { m_Skill_C.Set_Ready(); }
    void Set_Skill_K_Is_Ready() { m_Skill_K.Set_Ready(); }
    void Set_Skill_N_Is_Ready() { m_Skill_N.Set_Ready(); }
    void Set_Skill_O_Is_Ready() { m_Skill_O.Set_Ready(); }
    void Set_Skill_P_Is_Ready() { m_Skill_P.Set_Ready(); }

    // Its bats
    void AddBossSummon(Boss_Summon& bossSummon, int index);
    void RemoveSummonedBoss();
    void RemoveAllBossSummon();
    // Walks a copy, because a bat may leave the list meanwhile.
    void For_Each_Summon(const std::function<void(Base_Boss&)>& visit);

    // Choosing a room
    void Cancle_Start_Move_To_Door();
    void Delay_Start_Move_To_Door(float time);
    void Restart_Door_Timer(float seconds_Spent);
    void Stop_Golem_Fight_For_Choice();
    void Check_Trap_On_Leaving();
    void Leave_Room();
    void Attack_Chosen_Room();
    bool Count_Failed_Choice();
    void Retry_Choice();
    void Recheck_Finded_Room();
    Ref<Room_Controller> Find_Room_V1();
    Ref<Room_Controller> Find_Room_In_Rotation();
    Ref<Room_Controller> Take_Turn_Of_Player();
    bool Wants_Full_Door_Of_Player() const;
    void Init_Turn_Force_Has_Player(int sum_Player);

    // The door, the queue and the bed
    bool Can_Set_Out() const;
    void Schedule_Door_Check();
    void Move_And_Attack_Temp_Door(bool is_After_Attack_Golem);
    void On_Ready_Attack_Temp_Door() { On_Ready_Attack_Door(false); }
    void On_Reach_Fighting_Point(bool is_After_Attack_Golem);
    void Arrive_With_Summons(bool is_After_Attack_Golem);
    void Start_Attack_Loop();
    void Reset_Spam_Attack();
    bool Is_Tutorial_Leaving_Door();
    void Face_Attack_Target();
    void Move_To_Line_Up();
    void Stand_In_Line_Up();
    void Update_Look_At_In_Line_Up();
    void On_Ready_Move_Attack_Player();
    void Kill_Player_Done();
    void On_Ready_Kill_Player_Done();
    void Set_Active_Collider_Detect_Target(bool is_Active);

    // Golems
    void Continue_Move();

    // Its parts
    Boss_Anchors m_Anchors;
    Ref<Model_Anim_Boss_Character> m_model_Anim_Boss_Character;
    Ref<Boss_Animation> m_Boss_Animation;
    Ref<Boss_Movement> m_Boss_Movement;
    Ref<Skill_Boss_Controller> m_Skill_Boss_Controller;
    Ref<Boss_Attack_Golem> m_Boss_Attack_Golem;
    Ref<Collider_Boss_Detect_Turret> m_Collider_Detect_Target;
    Ref<Collider_Detect_Character> m_Collider_Detect_Character;
    Ref<Boss_ADC> boss_ADC;
    Ref<Rig> m_Mesh_Anim;
    Ref<Particles> m_Effect_Take_Damage, m_Effect_Skill_I, m_Effect_Skill_M;
    Ref<Health_Bar_UI> m_Health_Bar_UI;
    Ref<Exp_Bar_UI> m_Exp_Bar_UI;
    Ref<Label> m_Txt_Level;

    // Life and levels
    Type_Player m_Type_Boss = Type_Player::None;
    Type_Level m_Type_Level{};
    bool m_Is_Boss_ADC = false;  // it shoots
    Type_Bullet_Boss type_Bullet_Boss = Type_Bullet_Boss::None;
    bool m_Is_Live = false;
    bool m_Is_Tutorials = false;
    bool m_Is_Increasing_Level_Auto = false;  // catching up to m_Target_Level
    std::optional<Model_Info_Boss> model_Info_Boss_Curr;
    int m_Target_Level = 0;
    int level_Curr = 0;
    int curr_Exp = 0;
    float max_Exp = 0;
    float max_Health = 0;
    float attack_Speed = 0;  // seconds between blows
    float damage = 0;
    int m_Amor = 0;

    // Damage
    bool m_Is_Take_Damaging = false;
    bool m_Is_Receive_Damage_By_Holy_Water = false;  // since it last healed
    bool m_Is_Penetation = false;
    float m_Dame_Penetation = 0;
    Tween m_Penetation_Tween;
    Burn_Track m_Burns, m_Burns_By_Calida;

    // Stuns and retreat
    bool m_Is_Stun = false;
    float m_Time_Stun = 0;
    bool m_Is_Stun_By_Trap = false;
    bool m_Is_Stun_By_Mirror = false;
    bool m_Is_Stun_By_Item_SP = false;
    bool m_Is_Stun_By_Eilif = false;
    bool m_Is_Stun_By_Safeguard = false;
    bool m_Is_Moving_To_Health_Point = false;
    bool m_Moving_From_Health_Point = false;

    // Skills
    bool m_Lock_Use_Skill = false;
    bool m_Is_Play_Anim_Skill = false;  // N is armed, and waits for the next blow
    bool hasSkillPStoryMode = false;
    Timed_Skill m_Skill_A{Type_Skill_Boss::Skill_A};
    Timed_Skill m_Skill_B{Type_Skill_Boss::Skill_B};
    Timed_Skill m_Skill_C{Type_Skill_Boss::Skill_C};
    Timed_Skill m_Skill_K{Type_Skill_Boss::Skill_K};
    Timed_Skill m_Skill_N{Type_Skill_Boss::Skill_N};
    Timed_Skill m_Skill_O{Type_Skill_Boss::Skill_O};
    Timed_Skill m_Skill_P{Type_Skill_Boss::Skill_P};
    bool m_Has_Skill_J = false;
    bool m_Is_Active_Skill_J = false;
    bool m_Is_Active_Skill_M = false;
    Tween m_Tween_Restore_Health_By_Skill_M;
    std::vector<Ref<Turret_Controller>> m_All_Turret_Effect_By_Skill_A, m_All_Turret_Effect_By_Skill_K,
        m_All_Turret_Effect_By_Skill_N;
    std::vector<Ref<Boss_Summon>> listBossSummon;
    std::vector<int> listBossSummonIndexHave{0, 1, 2};  // the free slots

    // Choosing a room
    Ref<Room_Controller> m_Room_Attacking;
    std::vector<Ref<Room_Controller>> m_List_Room_Will_Attacking;
    int m_Turn_Force_Has_Player = 0;  // every so many choices it is the human's turn
    int m_Count_Room_Has_Player = 0;
    int m_Count_Check_Null_Room = 0;  // failed choices in a row
    bool m_Is_Force_Attack_Player = false;
    bool m_Tmp_Moving_From_Health_Point = false;  // this choice follows a healing
    bool isMovingToDoor = false;
    Tween m_Tween_Start_Move_To_Door;

    // The door and the bed
    Vec2 m_Pos_Attack;
    bool is_Attacking_Player = false;        // the room counts it among its attackers
    bool m_Is_Take_Damaged_To_Room = false;  // since it chose the room
    bool m_Is_Lock_Anim_Attack = false;
    bool m_Is_Spam_Attack = false;  // its attack loop began less than a second ago
    bool m_Is_In_Pos_Line_Up = false;
    bool m_Is_Attacking_Player = false;  // going for a bed or a character
    bool isAttackingPlayer = false;
    bool isProcessingKillPlayerDone = false;
    Ref<Character_Controller> m_Target_Character;

    // Golems
    bool m_Is_Attacking_Golem = false;
    bool m_Call_Start_Move_To_Door_From_Golem = false;
    bool m_Is_Moving_Attack_Door_Pause_By_Golem = false;
    bool m_Is_Listed_After_Golem = false;  // the room still counts it as an attacker from a fight that it has won
    float m_Time_Start_Attack_Golem = 0;
};
