// The canvas over the map that holds the bars and level labels of monsters and golems. Positions under it are points of
// the map.
#pragma once

#include "foundation/singleton.h"

class Health_Bar_Canvas : public Singleton<Health_Bar_Canvas> {
public:
    static Health_Bar_Canvas& Build(Object& object);

    Object& Get_Parent_Txt_Level() const { return *m_Parent_Txt_Level; }
    Object& Get_Parent_Txt_Level_Golem() const { return *m_Parent_Txt_Level_Golem; }
    Object& Get_Parent_Progress_Bar() const { return *m_Parent_Progress_Bar; }
    Object& Get_Parent_Progress_Bar_Golem() const { return *m_Parent_Progress_Bar_Golem; }

private:
    Ref<Object> m_Parent_Txt_Level, m_Parent_Txt_Level_Golem;
    Ref<Object> m_Parent_Progress_Bar, m_Parent_Progress_Bar_Golem;
};
