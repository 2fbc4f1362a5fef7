// A monster's portrait in the roster, which counts how many of its kind are left.
#pragma once

#include "foundation/prelude.h"

struct Model_Info_Level_Boss;

class Item_UI_Boss : public Component {
public:
    static Item_UI_Boss& Build(Object& object);

    void Set_Data(const Model_Info_Level_Boss& model_Boss);

private:
    void Show_Amount(int amount);

    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Amount;
    Ref<Object> m_Obj_Died;
    int m_Max_Amount = 0;
    int m_Curr_Amount = 0;
};
