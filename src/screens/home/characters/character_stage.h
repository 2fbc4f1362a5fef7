// The stage of the character details: the living figure in its rank's light, and the burst of an upgrade.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

namespace engine {
struct RigData;
}

class Character_Stage final : public Component {
public:
    static Character_Stage& Build(Object& object);

    // Brings a character on with its greeting. The one that is already there stays as it is, unless `is_Forced`.
    void Update_Animation(Type_Character character, bool is_Skin_2, bool is_Forced);
    // A still picture, `ratio_H_W` times as wide as it is high, in place of the figure.
    void Show_Picture(Sprite picture, float ratio_H_W);
    // The stage rises to make room for the upgrade view.
    void Set_Raised(bool is_Raised);
    void Play_Upgrade();
    void Hide_Upgrade();

private:
    void On_Ready_Update_Anim(const engine::RigData& figure);
    void SetAppearSpine(Type_Rank_Character rank);
    // Flares again and again, until the next character comes on.
    void TweenAppear(std::string_view clip);

    static constexpr float m_Default_Height = 570;  // of the picture
    Ref<Object> posCharacter;
    Ref<Image> m_Icon;  // stands in while the figure loads
    Ref<Rig> m_Anim_Character, lightSpine, appearSpine;
    Ref<Particles> fx_Upgrade;
    std::string m_Figure_Address;
    Tween moveTweenPos;
};
