// How a monster loses health and dies.
#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/recycle_bin.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "monsters/boss_movement.h"
#include "monsters/kill_missions.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/match/bars/health_bar_ui.h"
#include "screens/match/bars/layout_anim_boss_die.h"

namespace {

constexpr float kHurtSeconds = 2;
constexpr float kFlashGap = 0.3f;  // or heavy fire would keep the figure white
// Used twice: Fall keeps the body this long before Delay_Destroy, and Take_Damage leaves the hurt
// mark on a killed monster for the same time.
constexpr float kCorpseSeconds = 3;
constexpr int kBloodForKill = 20;

constexpr float kBurnShareOfHit = 0.1f;
constexpr float kCalidaRefreshShareOfHealth = 0.01f;

constexpr float kHolyWaterBelow = 0.25f;
// Shares of max_Health, not of what is left. The priest's share is added to whichever of the first
// two applies, so the largest sum is 0.15 + 0.05 = 0.20.
constexpr float kHolyWater = 0.10f, kHolyWaterWithPerk = 0.15f, kHolyWaterOfPriest = 0.05f;

}  // namespace

// Penetration first shrinks the armour, then armour / (armour + 1) gives the absorbed share,
// rounded to four decimals. With amorBoss 100 and penetration 0.5, armour is 0.5, the share is
// 0.3333, and a hit of 30 deals about 20. Armour 0 or penetration 1 absorbs nothing, and more
// armour brings the share nearer to 1 without reaching it.
float Base_Boss::CaculatorDameHasPenetation(float dame, float percent_Penetation, float amorBoss) {
    constexpr double kFourDecimals = 1e4;
    const float armour = (1 - percent_Penetation) * amorBoss * 0.01f;
    const float absorbed = armour / (armour + 1);
    return (1 - static_cast<float>(std::nearbyint(absorbed * kFourDecimals) / kFourDecimals)) * dame;
}

// A monster that is raising its level takes no plain hits, and nobody does once the level has
// ended.
bool Base_Boss::Can_Be_Hit() const {
    return m_Is_Live && !m_Is_Increasing_Level_Auto && !Game_Controller::Get_Is_End_Level();
}

void Base_Boss::Take_Damage(float amount, bool /*is_From_Player*/, bool is_Play_Sound, float /*penetation*/) {
    if (!Can_Be_Hit()) {
        // A refused hit also ends the hurt mark of a living monster. A dead one keeps its mark
        // until the timer set by the killing hit runs out.
        if (m_Is_Live) m_Is_Take_Damaging = false;
        return;
    }
    if (is_Play_Sound) Show_Hit();
    m_Boss_Movement->Set_Active_Ammor_Follow(m_Is_Penetation);

    const float dealt = CaculatorDameHasPenetation(amount, m_Dame_Penetation, static_cast<float>(m_Amor));
    // The bar holds the health and calls back when it runs out. Boss_Died can therefore have run
    // by the time this call returns, which is why m_Is_Live is read again below.
    m_Health_Bar_UI->Take_Damage(dealt, [this] { Boss_Died(true); }, {});
    if (m_Is_Live) {
        if (!Is_Summoned()) Check_Health_To_Move_To_Health_Point();
        Check_Skill_M();
    }
    // This must follow the damage: Begin_Death cancels every pending call, so a reset timer set
    // earlier would be lost on a killing hit.
    Mark_Take_Damaging(m_Is_Live ? kHurtSeconds : kCorpseSeconds);
}

// Unlike a plain hit, this one also lands while the monster is catching up.
void Base_Boss::Take_Damage_Percent(float percent) {
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    // The share goes straight to the bar, past CaculatorDameHasPenetation, so armour does not
    // reduce it. With max_Health 2000 and percent 0.1 the bar is given 200.
    m_Health_Bar_UI->Take_Damage(max_Health * percent, [this] { Boss_Died(true); }, {});
    if (!m_Is_Live) return;
    Check_Health_To_Move_To_Health_Point();
    Check_Skill_M();
}

void Base_Boss::Take_Damage_With_Effect(bool is_From_Player, float amount, Type_Bullet_Skill type_Bullet_Skill,
                                        std::uint64_t id_Turret) {
    // Checked here as well as in Take_Damage, or a refused hit would still light a burn.
    if (!Can_Be_Hit()) return;
    const float burn = amount * kBurnShareOfHit;
    switch (type_Bullet_Skill) {
        case Type_Bullet_Skill::Calida:
            // The first Calida hit of a turret burns for a tenth of the hit, and a hit while that
            // turret's burn lasts passes 1% of max_Health instead. A hit of 50 on a monster with
            // max_Health 2000 gives 5 at first, then 20.
            m_Burns_By_Calida.Ignite(
                id_Turret, m_Burns_By_Calida.Has_Burn(id_Turret) ? max_Health * kCalidaRefreshShareOfHealth : burn);
            break;
        case Type_Bullet_Skill::Witch:
            m_Burns.Ignite(id_Turret, burn);
            break;
        case Type_Bullet_Skill::Zeus:
            // About half the hits show the lightning. The roll decides only the effect; the damage
            // below is the same either way.
            if (engine::cosmetic_random().range(0, 999) % 2 == 0) {
                My_Utils::Play_Pref_Effect_In_Parent(content().effects.m_Pref_Effect_Lighting,
                                                     *m_Anchors.m_Pos_Holy_Water);
            }
            break;
        case Type_Bullet_Skill::None:
            break;
    }
    // The hit comes after the burn is lit, so that if it kills, Begin_Death puts that burn out
    // too. In the other order a dead monster would catch fire.
    Take_Damage(amount, is_From_Player, true);
}

void Base_Boss::Show_Hit() {
    MyExtensions::PLay_Effect(m_Effect_Take_Damage, true, false);
    SoundController::Play_Sounds(Type_Sound::Boss_Receive_Damage);
    // The empty call below is a cooldown: while it is pending the figure does not flash again,
    // though effect and sound still play. Of hits at 0, 0.1 and 0.35 seconds, the first and third
    // flash.
    if (has_call("Flash_Gap")) return;
    call_later("Flash_Gap", kFlashGap, [] {});
    if (m_Mesh_Anim) m_Mesh_Anim->flash();
}

void Base_Boss::Mark_Take_Damaging(float seconds) {
    m_Is_Take_Damaging = true;
    // The old reset is dropped so the time counts from the latest hit. With hits at 0 and 1.5
    // seconds and a length of 2, the mark ends at 3.5.
    cancel_calls("Reset_Take_Damaging");
    call_later("Reset_Take_Damaging", seconds, [this] { m_Is_Take_Damaging = false; });
}

void Base_Boss::Change_Penetation(float fraction, float seconds) {
    m_Is_Penetation = true;
    m_Dame_Penetation = fraction;
    // Without this, the end of an earlier penetration would wipe out the newer one before its
    // time.
    m_Penetation_Tween.kill();
    m_Penetation_Tween = after(seconds, [this] {
        m_Is_Penetation = false;
        m_Dame_Penetation = 0;
    });
    m_Penetation_Tween.real_time();
}

void Base_Boss::Check_Player_Has_Holy_Water() {
    // Health of exactly a quarter does not qualify yet. The flag makes this a single blow however
    // often the check is called.
    if (m_Is_Receive_Damage_By_Holy_Water || Get_Percent_Health() >= kHolyWaterBelow) return;
    if (!m_Room_Attacking || !m_Room_Attacking->Check_Has_Holy_Water_Conditioner()) return;

    m_Is_Receive_Damage_By_Holy_Water = true;
    const bool has_Perk = DataSaved::Get_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_3_Holy_Water_15_Per);
    const bool is_Blessed = m_Room_Attacking->Get_Type_Character() == Type_Character::Priest &&
                            DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Priest);
    Take_Damage_Percent((has_Perk ? kHolyWaterWithPerk : kHolyWater) + (is_Blessed ? kHolyWaterOfPriest : 0));
    My_Utils::Play_Pref_Effect_In_Parent(content().effects.m_Pref_Effect_Holy_Water, *m_Anchors.m_Pos_Holy_Water);
}

void Base_Boss::Play_Effect_Take_Damage_By_Thien_Thach() {
    My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Holy_Water, *m_Anchors.m_Pos_Holy_Water);
}

void Base_Boss::Play_Effect_Take_Damage_By_Rocket() {
    My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Rocket, *m_Anchors.m_Pos_Holy_Water);
}

// Death

void Base_Boss::Boss_Died(bool is_Kill) {
    // A second report of the same death ends here, so kills and rewards are counted once.
    if (!m_Is_Live) return;
    Begin_Death(is_Kill);
    // The monster leaves the manager and the kill is counted before more monsters are asked for,
    // so the steps that follow no longer find it among the living.
    Boss_Manager::Instance->Remove_Boss(*this);
    if (is_Kill) Count_Kill();
    Announce_Death();
    // The kind's death is told before the next monsters come.
    if (is_Kill) Ask_For_More_Monsters();

    // Only now does it stop where it stands: those told of the death still find it as it fell.
    m_Boss_Movement->Set_State_Die();
    Fall(is_Kill);
    DataHomeGame::Instance->SetKillBossIcon(m_Type_Boss);
    Database::instance->IncreaseKillBossKill();
    Database::instance->SetBossTypeUnlock(m_Type_Boss);
    Clear_Away();
}

void Base_Boss::Begin_Death(bool is_Kill) {
    m_Is_Live = false;
    // Drops the pending strike, door check and cooldowns. It has to run before Fall sets the timer
    // for the corpse.
    cancel_all_calls();
    Set_Active_Collider_Detect_Target(false);
    m_Boss_Movement->Set_Active_Ammor_Follow(false);
    RemoveSummonedBoss();

    Set_Inactive_Skill_L();
    MyExtensions::Set_Active(m_Effect_Skill_I, false);
    MyExtensions::Set_Active(m_Effect_Skill_M, false);
    m_Anchors.Remove_Effects_Of_Every_Stun();
    m_Burns.Remove_Effect_Burn_Health();
    m_Burns_By_Calida.Remove_Effect_Burn_Health();

    // The flag is turned round here: the callee wants to know whether the death was forced, and a
    // forced death pays nothing.
    Play_Anim_Reward_Boss_Die(!is_Kill);
}

void Base_Boss::Count_Kill() {
    Game_Controller& game = *Game_Controller::Instance;
    DataSaved::Increase_Sum_Vampire_Died(1);
    game.Decrease_Boss_In_Map();
    if (Daily_Quest_Manager::Instance && My_Utils::Get_Is_Playing_Max_Level()) {
        Daily_Quest_Manager::Instance->Check_Quest(Type_Condition_Quest::Kill_Monster, Type_Turret::None, 0);
        Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
    }
}

void Base_Boss::Ask_For_More_Monsters() {
    Game_Controller& game = *Game_Controller::Instance;
    if (Is_Challenge()) {
        game.Check_Kill_All_Boss_Mode_Challenge();
    } else {
        game.Spawn_Boss_Now();
    }
}

void Base_Boss::Announce_Death() {
    SoundController::Play_Sounds(Type_Sound::Boss_Die);
    Boss_Manager::Instance->Get_Data_Boss(m_Type_Boss)->Notify_Boss_Die();
}

void Base_Boss::Fall(bool is_Kill) {
    My_Utils::Play_Pref_Effect("monster_die", *m_Anchors.m_Pos_Holy_Water);
    Play_Animation(Type_Animation::Die);
    after(kCorpseSeconds, [this] { Delay_Destroy(); });
    // A bat that dies before it has started has no bar, and no label.
    if (m_Health_Bar_UI) m_Health_Bar_UI->Update_State_Die(!is_Kill);
}

void Base_Boss::Clear_Away() {
    Kill_Missions::TypeMissionBoss(m_Type_Boss);
    // The bar goes after Fall has given it its last state. Bar and label are removed at once,
    // while the body stays for kCorpseSeconds.
    if (m_Health_Bar_UI) m_Health_Bar_UI->object().destroy();
    if (m_Txt_Level) m_Txt_Level->object().destroy();
}

void Base_Boss::Play_Anim_Reward_Boss_Die(bool is_Force_Die) {
    const bool is_Main_Mode = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story;
    if (!is_Force_Die && is_Main_Mode && DataSaved::Is_Player_Mode()) Create_Reward_When_Die(kBloodForKill);
}

void Base_Boss::Create_Reward_When_Die(int blood) {
    spawn(Data_Prefap_In_Game::Get_Pref_Layout_Anim_Boss_Die(), Recycle_Bin::Instance->object(),
          m_Anchors.m_Pos_Reward_Anim_When_Die->position())
        .Set_Data(Type_Money::Money, blood);
    // The money is booked at once and does not wait for the animation, which only shows the
    // amount.
    DataSaved::Increase_Money(blood, false);
}
