// The toasts of a match. Each takes itself away, and a new one replaces whichever is showing.
#pragma once

#include "foundation/singleton.h"

class UI_Alert_InGame : public Singleton<UI_Alert_InGame> {
public:
    static UI_Alert_InGame& Build(Object& object);

    // These three do nothing outside a match.
    static void Disable_All_Anims();
    static void Play_Anim_Not_Enough_Gems();
    static void Play_Anim_Not_Connects();

    void Disable_All_Anim();
    void Play_Anim_Not_Enough_Gem() { Play(m_Anim_Not_Enough_Gem); }
    void Play_Anim_Not_Enough_Energy() { Play(m_Anim_Not_Enough_Energy); }
    void Play_Anim_Max_Level() { Play(m_Obj_Anim_Max_Level); }
    void Play_Anim_Not_Connect();

private:
    void Play(Ref<Animator> toast);

    Ref<Animator> m_Anim_Not_Enough_Gem, m_Anim_Not_Enough_Energy, m_Obj_Anim_Max_Level, m_Anim_No_Internet;
    Ref<Label> m_Content_Alert_No_Internet;
    Tween m_Removal;
};
