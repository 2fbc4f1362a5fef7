/*
 * One timer serves both phases, and each ends by calling a step of the monster. That step must
 * itself call Cool_Down or Set_Ready, as nothing here moves on alone.
 */
#include "monsters/timed_skill.h"

#include "foundation/data/content.h"
#include "match/game/game_controller.h"
#include "monsters/base_boss.h"

void Timed_Skill::Start(Base_Boss& boss, Step on_End) {
    Start_For(boss, content().monster_Skills.Get_Data_Skill_Boss(kind).time_Exist, on_End);
}

void Timed_Skill::Start_For(Base_Boss& boss, float seconds, Step on_End) {
    is_Active = true;
    is_CD = false;
    // Without this, a restart would leave the earlier phase's step to run as well.
    m_Timer.kill();
    Schedule(boss, seconds, on_End);
}

bool Timed_Skill::Cool_Down(Base_Boss& boss, Step on_Ready) {
    if (Game_Controller::Get_Is_End_Level()) return false;
    is_CD = true;
    Schedule(boss, content().monster_Skills.Get_Data_Skill_Boss(kind).time_CD, on_Ready);
    return true;
}

void Timed_Skill::Schedule(Base_Boss& boss, float seconds, Step step) {
    m_Timer = boss.after(seconds, [&boss, step] { (boss.*step)(); });
}
