// The reward that floats up from where a monster died, and then removes itself.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class Layout_Anim_Boss_Die : public Component {
public:
    static Layout_Anim_Boss_Die& Build(Object& object);

    void Set_Data(Type_Money type_Money, int amount);

private:
    void on_start() override;

    Ref<WorldText> m_Content;
};
