/*
 * Picks clip names for actions and starts named states on an animator. Both Get_Name_Animation
 * overloads settle the actions whose clips differ by figure and pass the rest to Common_Clip,
 * whose fallback means that a lookup always yields a name. The other Play_Animation helpers go
 * through Play_Animation, where an empty reference is caught.
 */
#include "foundation/animations.h"

#include "engine/animation/animator.h"

namespace Animations {
namespace {

// The views returned here point at string literals, so callers may keep them.
std::string_view Common_Clip(Type_Animation animation) {
    switch (animation) {
        case Type_Animation::Attack:
            return "attack";
        case Type_Animation::Die:
            return "die";
        case Type_Animation::Run:
            return "run";
        case Type_Animation::Move:
            return "move";
        default:
            return "idle";
    }
}

}  // namespace

void Play_Animation(Ref<Animator> animator, std::string_view state) {
    if (animator) animator->play(state);
}

void Play_Animation_Play(Ref<Animator> animator) {
    Play_Animation(animator, Play);
}

void Play_Animation_Play_Hide(Ref<Animator> animator) {
    Play_Animation(animator, Play_Hide);
}

void Play_Animation_Idle(Ref<Animator> animator) {
    Play_Animation(animator, Idle);
}

void Play_Animation_Close(Ref<Animator> animator) {
    Play_Animation(animator, Close);
}

std::string_view Get_Name_Animation(Type_Animation animation, Type_Player monster) {
    const bool is_Medusa = monster == Type_Player::Boss_Medusa;
    switch (animation) {
        case Type_Animation::Attack2:
            // The default monster, None, takes the plain name: Attack2 gives "attack2", and
            // "attack2-1" for Boss_Medusa.
            return is_Medusa ? "attack2-1" : "attack2";
        case Type_Animation::Attack_SKill_C:
            return is_Medusa ? "attack-1" : "attack-2";
        case Type_Animation::Attack_Skill_P:
            return "summon";
        default:
            return Common_Clip(animation);
    }
}

std::string_view Get_Name_Animation(Type_Animation animation, Type_Golem /*golem*/) {
    switch (animation) {
        case Type_Animation::Attack2:
            // Hyphenated, unlike the monsters' "attack2", so the two overloads cannot stand in for
            // each other.
            return "attack-2";
        case Type_Animation::Attack_3:
            return "attack-3";
        default:
            return Common_Clip(animation);
    }
}

}  // namespace Animations
