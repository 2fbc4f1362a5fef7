// What a door and a temporary door have in common: the leaf that shudders under a blow, the health bar, and the shield
// of Safeguard's skill.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Anim_Shied_Safeguard;
class Health_Bar;

class Door_Leaf : public Component {
public:
    // The leaf goes on `model`, and the bar beside it on `door`.
    static Door_Leaf& Add_To(Object& door, Object& model);

    // A door in a vertical wall is seen from the side.
    static bool Is_Side_On(Type_Direction facing) {
        return facing == Type_Direction::Left || facing == Type_Direction::Right;
    }

    Health_Bar& Bar() const { return *m_Health_Bar; }
    void Set_Sprite(Sprite sprite);
    void Shake();
    void Stop_Shaking();
    // Raising it again refills it, but it still ends on the first one's time.
    void Start_Skill_1_Safeguard(Action ended = {});

private:
    void Init_Anim_Shield_Safeguard();
    void Stop_Skill_1_Safeguard();

    Ref<SpriteRenderer> m_Sprite_Door;
    Ref<Particles> m_Splinters;
    Ref<Health_Bar> m_Health_Bar;
    Ref<Anim_Shied_Safeguard> m_Anim_Skill_Safeguard;  // made when first raised
    Tween m_Shake;
};
