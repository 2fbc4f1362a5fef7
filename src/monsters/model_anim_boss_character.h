// Loads a monster's figure under this object, and hands it to the monster.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

namespace engine {
struct RigData;
}
class Base_Boss;

class Model_Anim_Boss_Character : public Component {
public:
    explicit Model_Anim_Boss_Character(Ref<Base_Boss> boss) : m_Base_Boss(boss) {}

    // `action_Done` runs in a later frame.
    void Set_Data_Boss(Type_Player type_Player, Action action_Done);

private:
    void Attach_Model(Type_Player type_Player, const engine::RigData& figure);

    Ref<Base_Boss> m_Base_Boss;
};
