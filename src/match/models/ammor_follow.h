// The cracked-armour icon that rides on a monster while its armour is being pierced.
#pragma once

#include "foundation/prelude.h"

class Ammor_Follow : public Component {
public:
    static Ammor_Follow& Build(Object& object);

    void Set_Target_Follow(Ref<Object> target) { m_Target_Follow = target; }
    // `order_In_Layer` is the monster's own sorting order.
    void Loop_Update(int order_In_Layer);

private:
    Ref<Object> m_Target_Follow;
    Ref<SpriteRenderer> m_Ammor_Icon;
};
