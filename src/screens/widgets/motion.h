// The interface's stock animations. They run on real time and only change how a widget is drawn.
#pragma once

#include "foundation/prelude.h"

namespace kit {

enum class Motion {
    Rest,
    // Once
    Pop,    ///< Grows from nothing, with an overshoot.
    Open,   ///< A panel's entrance.
    Close,  ///< A panel's exit; it ends unseen.
    Fade_In,
    Fade_Out,
    Bump,   ///< Swells for a moment.
    Rise,   ///< Floats up and fades, like a gained amount.
    Toast,  ///< Pops up, stays to be read and fades: two seconds in all.
    // For ever
    Pulse,
    Bob,
    Spin,
    Wiggle,  ///< Rattles now and then, for attention.
    Blink,
    Poke,  ///< Jabs to the left, like a pointing hand.
};

/// The object's animator, which is added when there is none.
Animator& Animator_Of(Object& object);

/// Makes `motion` a state of the object's animator. The first state given is played whenever the object is shown.
/// "Idle" is the rest pose unless given another motion.
void Add_Motion(Object& object, Motion motion, std::string state);

/// Makes the object a button that sinks under the finger, unless it is a button already.
Button& Make_Pressable(Object& object);

}  // namespace kit
