// A sketch of a chained tween interface, which moves nothing. The game does not use it.
#pragma once

#include "foundation/prelude.h"

class My_DW {
public:
    My_DW& Set_Speed(float speed) {
        m_Speed = speed;
        return *this;
    }
    My_DW& On_Complete(Action action) {
        m_Action_Complete = std::move(action);
        return *this;
    }
    void Move() const {
        if (m_Action_Complete) m_Action_Complete();
    }

private:
    Action m_Action_Complete;
    float m_Speed = 0;
};

namespace DW_Test {

inline My_DW DW_Move(Object& /*target*/, Vec2 /*position*/, float /*duration*/) {
    return {};
}

}  // namespace DW_Test
