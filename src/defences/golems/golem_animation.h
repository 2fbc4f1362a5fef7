// Plays a golem's clips and turns their "attack" events into hits. Every third blow of the fire golem is a heavy one.
#pragma once

#include <string_view>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Golem_Controller;

class Golem_Animation : public Component {
public:
    Golem_Animation(Ref<Golem_Controller> golem, Ref<Rig> anim, Ref<Object> aura, Ref<Object> pos_Heavy_Hit)
        : m_Golem_Controller(golem), m_Anim(anim), m_Anim_Aura(aura), m_Pos_Hit_Attack_3(pos_Heavy_Hit) {}

    // The rig has arrived.
    void Register_Attack_Anim();
    // The clip that is playing is left to go on.
    void Play_Animation(Type_Animation type_Animation);
    Type_Animation Get_Curr_Animation() const { return m_Current_Anim; }

private:
    bool Is_Attacking() const;
    void On_Ready_Play_Anim();
    void OnUserDefinedEvent(std::string_view name);
    void On_Loop_Complete();

    Ref<Golem_Controller> m_Golem_Controller;
    Ref<Rig> m_Anim;
    Ref<Object> m_Anim_Aura, m_Pos_Hit_Attack_3;
    Type_Animation m_Current_Anim = Type_Animation::None;
    int m_Count_Anim_Attack = 0;  // light blows since the last heavy one
};
