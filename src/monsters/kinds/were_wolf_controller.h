// The werewolf, who is wrapped in a mist of blood once he has the skill L.
#pragma once

#include "monsters/base_boss.h"

class Were_Wolf_Controller final : public Base_Boss {
public:
    void Set_Data_Anim(Rig& skeleton, Ref<Object> take_Dame, Ref<Particles> hit_Effect,
                       std::span<const Ref<Particles>> blood_Mist, Ref<Object> posBulletAdc) override;
    void Update_Sorting_Order(int order_Boss) override;

private:
    void Set_Active_Skill_L() override { Show_Mist(true); }
    void Set_Inactive_Skill_L() override { Show_Mist(false); }
    void Show_Mist(bool is_Shown);

    std::vector<Ref<Particles>> m_All_Effect_Mui_Mau;
    bool m_Is_Mist_Shown = false;
};
