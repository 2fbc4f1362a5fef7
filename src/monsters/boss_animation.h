// Plays a monster's clips, stretched so that one blow lasts one attack interval, and turns their events into deeds:
// "attack" lands the blow or fires the shot, and "summon" calls a bat.
#pragma once

#include <string_view>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Base_Boss;

constexpr bool Is_Attack(Type_Animation animation) {
    using enum Type_Animation;
    return animation == Attack || animation == Attack2 || animation == Attack_SKill_C || animation == Attack_Skill_P;
}

class Boss_Animation : public Component {
public:
    // Adds the claw marks that are shown on whatever the monster strikes.
    static Boss_Animation& Build(Base_Boss& boss);

    // Until this is called, requests are only noted.
    void Set_Anim(Rig& skeleton);
    void Register_Attack_Anim();
    void On_Ready_Play_Anim();

    // A cycle lasts `speed_Attack` seconds. Asking for what is already playing does not restart it. The events of a
    // forced attack do nothing.
    void Play_Animation(Type_Animation type_Animation, float speed_Attack, bool is_Force_Attack);
    Type_Animation Get_Curr_Animation() const { return m_Current_Anim; }
    // Seconds, at the clip's own pace. 1 without a figure.
    float Get_Duration_Anim(Type_Animation type_Animation) const;
    // Also fixes the facing towards what it strikes, or frees it.
    void Set_Active_Anim_Door_Attack(bool is_Active);

private:
    void OnUserDefinedEvent(std::string_view name);
    void Land_Attack();
    void Summon();

    Ref<Base_Boss> m_Base_Boss;
    Ref<Rig> m_Anim;
    Ref<Rig> m_Anim_Attack;
    Type_Animation m_Current_Anim = Type_Animation::None;
    float m_Speed_Attack = 1;
    bool m_Is_Force_Attack = false;
};
