// A character's row of stars: three for a common one, four for an uncommon one, five for the rest.
#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class StarSkillUnlocl final : public Component {
public:
    // Adds a centred row of stars, each `side` pixels wide. Place it with `kit::Edit(row.object())`.
    static StarSkillUnlocl& Add(Object& parent, std::string name, float side);

    // Shows the stars that the character has (`index` 0), or will have `index` stars from now.
    void Update_Star(int index, Type_Character character);

private:
    std::array<Ref<Image>, 5> m_Star;
    Sprite star_White, Star_Yellow, Star_Purple;  // for the rank table's codes 0, 1 and 2
};
