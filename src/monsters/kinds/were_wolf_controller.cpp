/*
 * The wish to show the mist is stored apart from the particles, so the skill may be switched
 * before the figure is attached: attaching copies the effects and then replays the stored state on
 * them.
 */
#include "monsters/kinds/were_wolf_controller.h"

#include "engine/graphics/particles.h"
#include "foundation/my_extensions.h"

void Were_Wolf_Controller::Set_Data_Anim(Rig& skeleton, Ref<Object> take_Dame, Ref<Particles> hit_Effect,
                                         std::span<const Ref<Particles>> blood_Mist, Ref<Object> posBulletAdc) {
    Base_Boss::Set_Data_Anim(skeleton, take_Dame, hit_Effect, blood_Mist, posBulletAdc);
    m_All_Effect_Mui_Mau.assign(blood_Mist.begin(), blood_Mist.end());
    // He may have learned the skill before his figure had loaded.
    Show_Mist(m_Is_Mist_Shown);
}

void Were_Wolf_Controller::Update_Sorting_Order(int order_Boss) {
    // An order that comes while the mist is hidden is dropped, not kept for when it shows.
    if (!m_Is_Mist_Shown) return;
    for (const Ref<Particles>& mist : m_All_Effect_Mui_Mau) mist->set_sorting_order(order_Boss + 1);
}

void Were_Wolf_Controller::Show_Mist(bool is_Shown) {
    m_Is_Mist_Shown = is_Shown;
    for (const Ref<Particles>& mist : m_All_Effect_Mui_Mau) MyExtensions::PLay_Effect(mist, is_Shown, false);
}
