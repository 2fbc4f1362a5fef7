// The names of animator states, and of the clips of monsters and golems.
#pragma once

#include <string_view>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

namespace Animations {

inline constexpr char Play[] = "Play";
inline constexpr char Play_Hide[] = "Play_Hide";
inline constexpr char Idle[] = "Idle";
inline constexpr char Open[] = "Open";
inline constexpr char Close[] = "Close";
inline constexpr char Name_Anim_Win[] = "win";

// These do nothing when the animator is missing, hidden or switched off.
void Play_Animation(Ref<Animator> animator, std::string_view state);
void Play_Animation_Play(Ref<Animator> animator);
void Play_Animation_Play_Hide(Ref<Animator> animator);
void Play_Animation_Idle(Ref<Animator> animator);
void Play_Animation_Close(Ref<Animator> animator);

// "idle" for whatever the figure has no clip for. Characters use the monsters' names.
std::string_view Get_Name_Animation(Type_Animation animation, Type_Player monster = Type_Player::None);
std::string_view Get_Name_Animation(Type_Animation animation, Type_Golem golem);

}  // namespace Animations
