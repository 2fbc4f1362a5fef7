// The points on a monster that bars, bullets, golems and effects go to. An effect holder's children are its effects.
#pragma once

#include <vector>

#include "foundation/prelude.h"

struct Boss_Anchors {
    Ref<Object> m_Pos_Health_Bar;
    Ref<Object> m_Pos_Txt_Level;  // the level label: a point of its own, made where the bar's is
    Ref<Object> m_Pos_Take_Damage, m_Pos_Take_Damage_Look_At, mPosBulletAdc;
    Ref<Object> m_Pos_Golem_Left, m_Pos_Golem_Right, m_Target_PosADC;
    std::vector<Ref<Object>> m_Pos_Summon_Boss;

    Ref<Object> m_Pos_Stun, m_Pos_Trap, m_Pos_Stun_By_Item_SP, m_Pos_Stun_By_Skill_2_Eilif,
        m_Pos_Stun_By_Skill_2_Safeguard;
    Ref<Object> m_Pos_Holy_Water, m_Pos_Reward_Anim_When_Die;
    Ref<Object> m_Pos_Effect_Skill_A, m_Pos_Effect_Skill_N, m_Pos_Start_Skill_N;

    void Remove_All_Effect_Stun() const { m_Pos_Stun->destroy_children(); }
    void Remove_All_Effect_Stun_By_Trap() const { m_Pos_Trap->destroy_children(); }
    void Remove_All_Effect_Stun_By_Item_SP() const { m_Pos_Stun_By_Item_SP->destroy_children(); }
    void Remove_All_Effect_Stun_By_Eilif() const { m_Pos_Stun_By_Skill_2_Eilif->destroy_children(); }
    void Remove_All_Effect_Stun_By_Safeguard() const { m_Pos_Stun_By_Skill_2_Safeguard->destroy_children(); }
    void Remove_Effects_Of_Every_Stun() const {
        Remove_All_Effect_Stun();
        Remove_All_Effect_Stun_By_Trap();
        Remove_All_Effect_Stun_By_Item_SP();
        Remove_All_Effect_Stun_By_Eilif();
        Remove_All_Effect_Stun_By_Safeguard();
    }
};
