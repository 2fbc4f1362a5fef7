// A monster's start, its stats and levels, its one-second tick and its figure.
#include "monsters/base_boss.h"

#include "engine/animation/rig.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "monsters/boss_animation.h"
#include "monsters/boss_manager.h"
#include "monsters/boss_movement.h"
#include "monsters/model_anim_boss_character.h"
#include "screens/match/bars/exp_bar.h"
#include "screens/match/bars/health_bar_canvas.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

// Damage and health are multiplied at each level, while the experience needed grows by addition:
// 100 health becomes 190 and then 361, and a need of 15 becomes 30 and then 45.
constexpr float kDamageGrowth = 2;
constexpr float kHealthGrowth = 1.9f;
constexpr float kExperienceGrowth = 15;

constexpr float kCatchUpStep = 0.2f;
constexpr float kShortestFirstPause = 0.1f, kLongestFirstPause = 0.3f;

constexpr float kAttackAnimationLock = 0.01f;
constexpr float kLessonHealth = 0.3f;

// Relies on the order of the enum: this kind and all after it are played with Move instead of Run.
// A new kind has to be placed on the side that fits its clips.
constexpr bool Has_Move_Clip(Type_Player kind) {
    return kind >= Type_Player::Goblin_Armor_Normal_Boss;
}

}  // namespace

bool Base_Boss::Is_Challenge() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
}

// Easy gives a quarter, Normal and Hard a half, and any other difficulty 0.
float Base_Boss::Get_Percent_Health_By_Do_Kho(Type_Level type_Level) {
    if (type_Level == Type_Level::Easy) return 0.25f;
    return type_Level == Type_Level::Normal || type_Level == Type_Level::Hard ? 0.5f : 0;
}

void Base_Boss::on_start() {
    m_Is_Tutorials = Game_Controller::Is_Tutorial_Night();
    Init_Turn_Force_Has_Player(Level_Controller::Instance->Get_Count_All_Room_Has_Player());

    const bool must_Catch_Up = m_Target_Level > 0;
    // Comes before the catching up, which stops at once unless m_Is_Live is set. When it fails,
    // the monster stays without its tick and its stun channels.
    if (!Init_Data(must_Catch_Up)) return;
    if (must_Catch_Up) Increase_Level_Auto();

    SoundController::Play_Sounds(Type_Sound::Boss_Appear);
    My_Utils::Play_Pref_Effect("monster_appear", *m_Anchors.m_Pos_Holy_Water);
    match_channels().m_Live_Data_Loop_Time.OnValueChanged.connect(*this, &Base_Boss::Loop_Time);
    Listen_To_Stun_Channels();

    m_model_Anim_Boss_Character->Set_Data_Boss(m_Type_Boss, [this] {
        m_Boss_Animation->Register_Attack_Anim();
        m_Boss_Animation->On_Ready_Play_Anim();
    });
}

// Releases what others may still hold on its account: the attacked room, the golem fight and the
// turrets under its skills.
void Base_Boss::on_disable() {
    Set_Stop_Attacking_Player();
    if (m_Is_Attacking_Golem) Set_Is_Attacking_Golem(false);
    Stop_Using_Skill_A();
    Stop_Using_Skill_K();
    Stop_Using_Skill_N();
    // Last, so that it also drops any call that the steps above may have queued.
    cancel_all_calls();
}

// False when the night ended before the monster could start.
bool Base_Boss::Init_Data(bool Is_Increasing_Level_Auto) {
    if (Game_Controller::Get_Is_End_Level()) return false;

    m_Is_Live = true;
    m_Is_Force_Attack_Player = Game_Controller::Instance->Get_Is_Timing_AB_Vampire_Attack();
    // The bar and the label must exist before Update_Data_Boss, which writes the level and the
    // experience into them.
    Check_Init_Health_Bar_UI();
    Update_Data_Boss(false);
    // A monster that has levels to catch up sets out from Increase_Level_Auto instead, after its
    // last level.
    if (!Is_Increasing_Level_Auto) Start_Move_To_Door();
    m_Health_Bar_UI->Increae_Max_Health(max_Health, true);
    return true;
}

// With false it loads the base numbers of the kind and difficulty, and with true it grows the
// current ones, so growth compounds and a later reload would discard it. Attack speed and armour
// do not grow here.
void Base_Boss::Update_Data_Boss(bool is_Increase_Level) {
    if (is_Increase_Level) {
        damage *= kDamageGrowth;
        max_Health *= kHealthGrowth;
        max_Exp += kExperienceGrowth;
    } else {
        model_Info_Boss_Curr = content().monsters.Get_Data_Info_Boss(m_Type_Boss, m_Type_Level);
        const Model_Info_Boss& info = model_Info_Boss_Curr.value();
        attack_Speed = info.speed_Attack;
        damage = info.stat_Boss.damage;
        max_Health = info.stat_Boss.HP;
        max_Exp = static_cast<float>(info.XP);
        m_Amor = info.stat_Boss.Amor;
    }

    // Levels count from 0 inside and from 1 on the label, so level 0 reads "Lv 1".
    if (m_Txt_Level) m_Txt_Level->set_text(fmt::format("Lv {}", level_Curr + 1));
    if (m_Exp_Bar_UI) {
        m_Exp_Bar_UI->Set_New_Level(max_Exp);
        m_Exp_Bar_UI->Set_Exp(static_cast<float>(curr_Exp));
    }
}

void Base_Boss::InCrease_Level(bool from_Auto) {
    // Raised first, because the label, the managers and the alerts that follow all read the new
    // level.
    ++level_Curr;
    Game_Controller::Instance->Set_Max_Level_Boss(level_Curr);
    Update_Data_Boss(true);
    Increase_Skill();
    m_Health_Bar_UI->Increae_Max_Health(max_Health, Get_Percent_Health());
    Boss_Manager::Instance->Set_Max_Level_Boss(model_Info_Boss_Curr->name_Boss, level_Curr, from_Auto);
    if (!from_Auto) My_Utils::Play_Pref_Effect_In_Parent("level_up", *m_Anchors.m_Pos_Holy_Water);
}

// Gains one level per call and calls itself again 0.2 s later. With a target of 2 it reaches level
// 1 at once and level 2 after 0.2 s; the call at 0.4 s finds nothing left, shows the alert and
// sets the monster walking 0.1 to 0.3 s later.
void Base_Boss::Increase_Level_Auto() {
    // Checked at every step, since the night may end or the monster may die between two of them.
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;

    m_Is_Increasing_Level_Auto = level_Curr < m_Target_Level;
    if (m_Is_Increasing_Level_Auto) {
        InCrease_Level(true);
        call_later("Increase_Level_Auto", kCatchUpStep, [this] { Increase_Level_Auto(); });
    } else {
        Boss_Manager::Instance->Show_Alerts_Vampire_Level_Up(model_Info_Boss_Curr->name_Boss, level_Curr);
        after(engine::random().range(kShortestFirstPause, kLongestFirstPause), [this] { Start_Move_To_Door(); });
    }
}

// Experience comes one point at a time, so a level never leaves a surplus: with a need of 15, the
// 15th point raises the level and the count restarts at 0 towards 30.
void Base_Boss::Increase_Exp() {
    if (!Is_Challenge()) ++curr_Exp;
    if (max_Exp <= static_cast<float>(curr_Exp)) {
        // Cleared before the level rises, because Update_Data_Boss shows this count on the bar.
        curr_Exp = 0;
        InCrease_Level(false);
        if (m_Exp_Bar_UI) m_Exp_Bar_UI->Set_New_Level(max_Exp);
    }
    if (m_Exp_Bar_UI) m_Exp_Bar_UI->Set_Exp(static_cast<float>(curr_Exp));
}

// Guarded, so that one monster's failure does not cost the other listeners their second. It runs on a corpse too, which
// shows its burns but takes no harm from them.
void Base_Boss::Loop_Time() {
    engine::guarded("Error Loop_Time  Loop_Check_Update_Skill_J : ", [this] {
        if (m_Has_Skill_J) Update_Skil_J();
    });
    engine::guarded("Error Loop_Time  Loop_Check_Burn_Health : ", [this] { m_Burns.Loop_Check_Burn_Health(*this); });
    engine::guarded("Error Loop_Time   Loop_Check_Burn_Health_By_Calida : ",
                    [this] { m_Burns_By_Calida.Loop_Check_Burn_Health(*this); });
    // A room whose bed is gone is given up here, so the monster chooses another within about a
    // second.
    engine::guarded("Error Loop_Time : ", [this] {
        if (!m_Room_Attacking || m_Room_Attacking->m_Bed) return;
        Leave_Room();
        Start_Move_To_Door();
    });
}

// Health bar

// A bat gets a narrow bar, or a swarm would hide the door.
void Base_Boss::Check_Init_Health_Bar_UI() {
    const Health_Bar_Canvas& canvas = *Health_Bar_Canvas::Instance;
    m_Health_Bar_UI =
        spawn(Is_Summoned() ? Health_Bar_UI::Build_Small : Health_Bar_UI::Build, canvas.Get_Parent_Progress_Bar());
    m_Exp_Bar_UI = m_Health_Bar_UI->Get_Exp_Bar();
    m_Txt_Level = spawn(Data_Prefap_In_Game::Get_Pref_Txt_Level(), canvas.Get_Parent_Txt_Level());
    m_Health_Bar_UI->Set_Obj_Level(m_Txt_Level->object());
    Update_Pos_Health_Bar();
}

// The bar and the label are spawned under a canvas and not under the monster, so they do not
// follow it by themselves and must be placed again whenever it moves.
void Base_Boss::Update_Pos_Health_Bar() {
    if (m_Health_Bar_UI) m_Health_Bar_UI->object().set_position(m_Anchors.m_Pos_Health_Bar->position());
    if (m_Txt_Level) m_Txt_Level->object().set_position(m_Anchors.m_Pos_Txt_Level->position());
}

void Base_Boss::Show_Health_Bar() {
    if (m_Is_Live) m_Health_Bar_UI->Set_Force_Show_Progress(true);
}

float Base_Boss::Get_Percent_Health() const {
    return m_Health_Bar_UI ? m_Health_Bar_UI->Get_Percent_Curr_Health() : 0;
}

// Exactly 30% is not enough, and without a health bar the answer is no, since the share then reads
// 0.
bool Base_Boss::Check_Tut_Use_Item() const {
    return Get_Percent_Health() > kLessonHealth;
}

// Figure

void Base_Boss::Set_Data_Anim(Rig& skeleton, Ref<Object> take_Dame, Ref<Particles> hit_Effect,
                              std::span<const Ref<Particles>> /*blood_Mist*/, Ref<Object> posBulletAdc) {
    m_Mesh_Anim = skeleton;
    m_Boss_Movement->Set_Anim(skeleton);
    m_Boss_Animation->Set_Anim(skeleton);
    // An empty reference keeps the anchor or effect already set. The bullet point is different: a
    // ranged monster takes it even when it is empty.
    if (take_Dame) m_Anchors.m_Pos_Take_Damage = take_Dame;
    if (hit_Effect) m_Effect_Take_Damage = hit_Effect;
    if (m_Is_Boss_ADC) m_Anchors.mPosBulletAdc = posBulletAdc;
}

// Attacks and other animations exclude each other. Any other animation cancels the queued attack
// step and locks attacks for 0.01 s, so an attack asked for right after it is dropped instead of
// replacing it.
void Base_Boss::Play_Animation(Type_Animation type_Animation, float speed_Anim) {
    using enum Type_Animation;
    if (type_Animation != Attack && type_Animation != Attack2) {
        cancel_calls("Start_Attack");
        m_Is_Lock_Anim_Attack = true;
        call_later("Reset_Status_Ready_Anim_Attack", kAttackAnimationLock,
                   [this] { Reset_Status_Ready_Anim_Attack(); });
    } else if (m_Is_Lock_Anim_Attack) {
        return;
    }
    // Checked after the cancelling above, so even a request that a dead monster cannot play ends
    // its attack loop. Only the death animation passes.
    if (!m_Is_Live && type_Animation != Die) return;

    if (type_Animation == Attack) {
        // Only the plain attack is swapped for a skill's version; Attack2 is played as asked.
        type_Animation = Get_Attack_Animation();
    } else if (type_Animation == Run) {
        if (Has_Move_Clip(m_Type_Boss)) type_Animation = Move;
        // The number is the length of a cycle, so halving it doubles the pace: 1 s becomes 0.5 s.
        speed_Anim /= 2;
    }
    m_Boss_Animation->Play_Animation(type_Animation, speed_Anim, false);
}

// Goes straight to the figure, past the attack lock and the check for life. The version for skill
// P gets twice the time, so 1 s becomes 2 s.
void Base_Boss::Play_Animation_Force_Attack(float speed_Anim) {
    const Type_Animation attack = Get_Attack_Animation();
    m_Boss_Animation->Play_Animation(attack, attack == Type_Animation::Attack_Skill_P ? 2 * speed_Anim : speed_Anim,
                                     true);
}

// Skill C takes precedence when both skills are in use.
Type_Animation Base_Boss::Get_Attack_Animation() const {
    if (m_Skill_C.Is_In_Use()) return Type_Animation::Attack_SKill_C;
    return m_Skill_P.Is_In_Use() ? Type_Animation::Attack_Skill_P : Type_Animation::Attack;
}

void Base_Boss::Set_Active_Anim_Door_Attack(bool is_Active) {
    m_Boss_Animation->Set_Active_Anim_Door_Attack(is_Active);
}

Type_Animation Base_Boss::Get_Curr_Animation() const {
    return m_Boss_Animation->Get_Curr_Animation();
}

Type_Direction Base_Boss::Get_Curr_Direction() const {
    return m_Boss_Movement->Get_Direction_Look_At();
}

bool Base_Boss::Get_Is_Moving() const {
    return m_Boss_Movement->Get_Is_Moving();
}

// Uses the movement's death state to stop the walk of a monster that is still alive. Playing Idle
// then ends its attack loop as well.
void Base_Boss::Force_Stop_Move() {
    if (!m_Is_Live) return;
    m_Boss_Movement->Set_State_Die();
    Play_Animation(Type_Animation::Idle);
}
