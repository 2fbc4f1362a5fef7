// Tweens: values that change over time.
//
//     m_Pop = tween::scale(*this, object(), {1, 1}, 0.2f).ease(Ease::OutBack).on_complete([this] { Done(); });
//     tween::sequence(*this).append(tween::move(...)).join(tween::alpha(...)).interval(1).loops(kForever);
//
// A tween starts by itself and reads its first value when it starts. It runs on while its target is inactive, and ends
// silently when its owner or its target is gone.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/time/ease.h"

namespace engine {

class Object;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a tween. Every operation is safe, and does nothing, on one that is empty or has ended.
class Tween {
public:
    /// The default is Ease::OutQuad.
    Tween ease(Ease curve) const;
    /// Waits once, before the first loop.
    Tween delay(float seconds) const;
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Ignores the time scale. In a sequence, the sequence's choice holds.
    Tween real_time(bool real = true) const;

    Tween on_update(Action action) const;
    /// After each loop, the last included.
    Tween on_loop(Action action) const;
    Tween on_complete(Action action) const;
    /// When it is killed, and after it has completed.
    Tween on_kill(Action action) const;

    // For sequences only.

    /// Plays `step` after all that was added before.
    Tween append(Tween step) const;
    /// Plays `step` together with the step appended last.
    Tween join(Tween step) const;
    Tween interval(float seconds) const;
    Tween call(Action action) const;

    /// True until it completes or is killed, also while paused.
    bool active() const;
    void pause() const;
    void resume() const;
    /// Stops it where it is, without completing.
    void kill() const;

private:
    friend class TweenRunner;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

namespace tween {

/// How a tween reads and writes up to four numbers of its target.
struct Property {
    using Value = std::array<float, 4>;
    Value (*get)(const Tracked&);
    void (*set)(Tracked&, const Value&);
};

Tween property(Owner owner, Tracked& target, Property access, Property::Value to, float seconds);

Tween delay(Owner owner, float seconds, Action done);
Tween value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween sequence(Owner owner);

Tween move(Owner owner, Object& target, Vec2 to, float seconds);
Tween move_x(Owner owner, Object& target, float to, float seconds);
Tween move_y(Owner owner, Object& target, float to, float seconds);
Tween move_local(Owner owner, Object& target, Vec2 to, float seconds);
Tween move_local_x(Owner owner, Object& target, float to, float seconds);
Tween move_local_y(Owner owner, Object& target, float to, float seconds);
Tween scale(Owner owner, Object& target, Vec2 to, float seconds);
Tween scale(Owner owner, Object& target, float to, float seconds);
/// Turns through the whole difference, not the shorter way round.
Tween rotate(Owner owner, Object& target, float to_degrees, float seconds);
/// Jolts the local position by up to `strength`, fading out, and ends where it began.
Tween shake(Owner owner, Object& target, float strength, float seconds);

/// A number behind a getter and a setter: `tween::number<&Image::fill, &Image::set_fill>(*this, image, 1, 0.5f)`.
template <auto Get, auto Set, class T>
Tween number(Owner owner, T& target, float to, float seconds) {
    constexpr Property kAccess{[](const Tracked& t) { return Property::Value{(static_cast<const T&>(t).*Get)()}; },
                               [](Tracked& t, const Property::Value& v) { (static_cast<T&>(t).*Set)(v[0]); }};
    return property(owner, target, kAccess, {to}, seconds);
}

/// A Vec2 behind a getter and a setter.
template <auto Get, auto Set, class T>
Tween vector(Owner owner, T& target, Vec2 to, float seconds) {
    constexpr Property kAccess{[](const Tracked& t) {
                                   const Vec2 v = (static_cast<const T&>(t).*Get)();
                                   return Property::Value{v.x, v.y};
                               },
                               [](Tracked& t, const Property::Value& v) {
                                   (static_cast<T&>(t).*Set)(Vec2{v[0], v[1]});
                               }};
    return property(owner, target, kAccess, {to.x, to.y}, seconds);
}

template <class T>
Tween alpha(Owner owner, T& target, float to, float seconds) {
    return number<&T::alpha, &T::set_alpha>(owner, target, to, seconds);
}

template <class T>
Tween size(Owner owner, T& target, Vec2 to, float seconds) {
    return vector<&T::size, &T::set_size>(owner, target, to, seconds);
}

template <class T>
Tween color(Owner owner, T& target, Color to, float seconds) {
    constexpr Property kAccess{[](const Tracked& t) {
                                   const Color c = static_cast<const T&>(t).color();
                                   return Property::Value{c.r, c.g, c.b, c.a};
                               },
                               [](Tracked& t, const Property::Value& v) {
                                   static_cast<T&>(t).set_color(Color{v[0], v[1], v[2], v[3]});
                               }};
    return property(owner, target, kAccess, {to.r, to.g, to.b, to.a}, seconds);
}

}  // namespace tween
}  // namespace engine
