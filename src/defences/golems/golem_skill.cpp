/*
 * Applies the passive skill once a second and looks after the bar and the label. Those two hang on
 * a canvas instead of on the golem, so Follow_Golem has to move them and Remove_Health_Bar has to
 * destroy them. Create_Health_Bar must come before the methods that move or fill them, which use
 * both without a check.
 */
#include "defences/golems/golem_skill.h"

#include <fmt/format.h>

#include "defences/golems/golem_controller.h"
#include "defences/golems/golem_sensors.h"
#include "engine/graphics/particles.h"
#include "engine/ui/label.h"
#include "match/data_prefap_in_game.h"
#include "monsters/base_boss.h"
#include "screens/match/bars/exp_bar.h"
#include "screens/match/bars/health_bar_canvas.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

// Fractions of the maximum health, each second.
constexpr float kAuraBurn = 0.02f;
// At this rate an empty bar takes about 50 ticks to fill, if nothing hurts the golem meanwhile.
constexpr float kSelfHeal = 0.02f;
constexpr Vec2 kBarOffset{0, -0.24f};  // under its feet, clear of its foe's bar and of the door

}  // namespace

void Golem_Skill::on_start() {
    call_every("Loop_Tick_1_Second", 1, 1,
               [this] { m_Curr_Skill_Golem == Type_Skill_Golem::Skill_1_Golem_Fire ? Burn_Monsters() : Heal(); });
}

// The embers go on burning until the corpse is gone.
void Golem_Skill::Burn_Monsters() {
    for (const Ref<Base_Boss>& boss : m_Golem_Collider_Detect_All_Vampire->Get_All_Boss())
        boss->Take_Damage_Percent(kAuraBurn);
}

void Golem_Skill::Heal() {
    Object& leaves = m_Effect_Skill_Hoi_Phuc->object();
    // The leaves double as the condition for healing: a dead or unhurt golem hides them and skips
    // the next step.
    leaves.set_active(m_Golem_Controller->Get_Is_Live() && !m_Health_Bar->Check_Is_Full_Health());
    if (leaves.active_self()) m_Health_Bar->Increase_Curr_Health(kSelfHeal, [&leaves] { leaves.set_active(false); });
}

void Golem_Skill::Create_Health_Bar() {
    const Health_Bar_Canvas& canvas = *Health_Bar_Canvas::Instance;
    m_Health_Bar = spawn(Health_Bar_UI::Build_Golem, canvas.Get_Parent_Progress_Bar_Golem());
    m_Txt_Level = spawn(Data_Prefap_In_Game::Get_Pref_Txt_Level(), canvas.Get_Parent_Txt_Level_Golem());
    m_Health_Bar->Set_Obj_Level(m_Txt_Level->object());
    Follow_Golem();
}

void Golem_Skill::Remove_Health_Bar() {
    // Also runs from on_destroy, so it must cope with a bar that was never created.
    if (m_Health_Bar) m_Health_Bar->object().destroy();
    if (m_Txt_Level) m_Txt_Level->object().destroy();
}

void Golem_Skill::Follow_Golem() {
    m_Health_Bar->object().set_position(position() + kBarOffset);
    m_Txt_Level->object().set_position(position() + kBarOffset);
}

void Golem_Skill::Show_Level(int level) {
    // Level 0 reads "LV 1".
    m_Txt_Level->set_text(fmt::format("LV {}", level + 1));
}

void Golem_Skill::Show_Exp(float curr_Exp, float max_Exp) {
    m_Health_Bar->Get_Exp_Bar()->Set_New_Level(max_Exp);
    m_Health_Bar->Get_Exp_Bar()->Set_Exp(curr_Exp);
}
