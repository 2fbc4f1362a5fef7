#include "monsters/timed_skill.h"

#include "foundation/data/content.h"
#include "match/game/game_controller.h"

void Timed_Skill::Start(Component& boss, Action on_End) {
    Start_For(boss, content().monster_Skills.Get_Data_Skill_Boss(kind).time_Exist, std::move(on_End));
}

void Timed_Skill::Start_For(Component& boss, float seconds, Action on_End) {
    is_Active = true;
    is_CD = false;
    m_Timer.kill();
    m_Timer = boss.after(seconds, [this, &boss, on_End = std::move(on_End)] {
        if (Game_Controller::Get_Is_End_Level()) return;
        is_CD = true;
        if (on_End) on_End();
        const float cooldown = content().monster_Skills.Get_Data_Skill_Boss(kind).time_CD;
        m_Timer = boss.after(cooldown, [this] { is_Active = is_CD = false; });
    });
}
