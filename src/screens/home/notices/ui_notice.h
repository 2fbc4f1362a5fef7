// The toasts of the home scene: short messages over whatever is open, which go away by themselves.
#pragma once

#include "foundation/singleton.h"

class UI_Notice final : public Singleton<UI_Notice> {
public:
    static UI_Notice& Build(Object& object);

    // These do nothing outside the home scene.
    static void Disable_All_Anims();
    static void Play_Anim_Not_Enough_Gems();
    static void Play_Anim_Not_Enough_Moneys();
    static void Play_Anim_Not_Connects();
    static void Play_Anim_Copy_Done();

    void Disable_All_Anim();
    void Play_Anim_Not_Enough_Gem();
    void Play_Anim_Not_Enough_Money();
    void Play_Anim_Not_Enough_Energy();
    void Play_Anim_Max_Level();
    // Says whether it is the connection or the video that is missing.
    void Play_Anim_Not_Connect();
    void Play_Anim_CoppyDone();
    void Play_Anim_ComingSOON();
    void Play_Anim_Unlock_Level();

private:
    // A line on a dark strip that slides up and fades.
    struct Sliding_Toast {
        Ref<Image> strip;
        Ref<Label> text;
    };

    void Play(Animator& toast);
    void Slide(const Sliding_Toast& toast, Tween& sequence);

    Ref<Animator> m_Anim_Not_Enough_Gem, m_Anim_Not_Enough_Money, m_Anim_Not_Enough_Energy;
    Ref<Animator> m_Obj_Anim_Max_Level, m_Anim_No_Internet;
    Ref<Label> m_Content_Alert_No_Internet;
    Sliding_Toast m_Obj_Coppy_Done, m_Obj_Comming_Soon, m_Obj_Unlock_level;
    Tween tweenCoppy;
    Tween tweenComingDelay;  // of "coming soon" or "level locked", which take each other's place
};
