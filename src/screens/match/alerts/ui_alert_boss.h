// The banner that warns of the night's monsters, with the red pulse behind it.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

class BG_Warning;

class UI_Alert_Boss : public Singleton<UI_Alert_Boss> {
public:
    static UI_Alert_Boss& Build(Object& object, BG_Warning& warning);

    // Replaces the banner that is showing.
    void Play_Alert(Type_Alert_Boss type_Alert_Boss);
    void Stop_Alert();
    // Where the banner shows; popups open below it.
    Ref<Object> Get_Banner() const { return m_Layout_Content; }

private:
    void End_Alert();

    Ref<BG_Warning> m_BG_Warning;
    Ref<Object> m_Layout_Content;
    Ref<Image> m_Icon_Title;
    Ref<Label> m_Txt_Alert;
    Ref<Animator> m_Anim;
};
