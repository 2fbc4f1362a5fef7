/*
 * Builds the loading screen: a title backdrop with the logo, a gold progress bar with two runners
 * on its fill, and a label that carries a second one for the dots. Build stores the parts that
 * change later and hands back the component, already put in its in-game loading status.
 */
#include "engine/animation/rig.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/widgets/kit.h"

namespace {

void Add_Runner(Object& parent, const char* rig, float x, float scale) {
    Object& runner = parent.add_child(rig, {x, 4});
    runner.set_scale(scale);
    // The result screen opens this one while the clock is stopped, so the runners have to move on
    // real time.
    runner.add<Rig>(rig, "run").set_real_time(true);
}

}  // namespace

UI_Loading& UI_Loading::Build(Object& object, Object& touch) {
    auto& self = object.add<UI_Loading>();
    self.m_Obj_Touch = touch;
    const auto screen = kit::Screen(object, "UI_Loading", "backdrops/title");
    kit::Picture(screen, "Logo", "brand/logo").At(0, 660).Scale(1.2f).Animate(kit::Motion::Bob);

    const auto bar = kit::Bar(screen, "Progress", {860, 52}, kit::Hue::Gold).At(0, -800);
    self.m_Progress = bar;
    self.m_Obj_Runners = bar.fill.object().add_child("Runners");
    Add_Runner(*self.m_Obj_Runners, "goblin_melee_normal_boss", -110, 0.6f);
    Add_Runner(*self.m_Obj_Runners, "student", 0, 0.66f);

    const auto label = kit::Text(screen, "Label_Loading", "", kit::kButtonType).At(0, -876);
    self.m_Label_Loading = label;
    self.m_Anim_Label_Loading = kit::Text(label, "Dots", "", kit::kButtonType).Width(70).Align_Left().Right(-70);
    self.Set_Status_Loading(Status_Loading_In_Game::Loading);
    return self;
}
