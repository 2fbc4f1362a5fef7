/*
 * Builds tweens and edits them through their handles. The factories take a node from the
 * application's TweenRunner, fill in how it reads and writes its target, and return a handle; the
 * chained calls then look that node up again and change its fields. Nothing is played here: the
 * runner does that in its frame pass, so a whole chain of settings written in one go is in place
 * before the first value is read.
 */
#include "engine/time/tween.h"

#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/time/tween_runner.h"

namespace engine {
namespace {

using Node = TweenRunner::Node;

template <class Change>
Tween edit(Tween tween, Change change) {
    // A handle whose node is gone or ended changes nothing, yet is returned all the same, so a
    // chain can go on.
    if (Node* node = app().tweens().find(tween)) change(*node);
    return tween;
}

template <class Field, class Value>
Tween set(Tween tween, Field Node::*field, Value&& value) {
    return edit(tween, [&](Node& node) { node.*field = std::forward<Value>(value); });
}

/// Tweens one coordinate and leaves the other to whoever else moves it.
template <auto Get, auto Set, int Axis>
Tween along_axis(Owner owner, Object& target, float to, float seconds) {
    using Value = tween::Property::Value;
    constexpr tween::Property kAccess{
        [](const Tracked& t) { return Value{(static_cast<const Object&>(t).*Get)()[Axis]}; },
        [](Tracked& t, const Value& value) {
            auto& object = static_cast<Object&>(t);
            // The position is read anew at each write, so that a move_x and a move_y on the same
            // object can run side by side without undoing each other.
            Vec2 position = (object.*Get)();
            position[Axis] = value[0];
            (object.*Set)(position);
        }};
    return tween::property(owner, target, kAccess, {to}, seconds);
}

}  // namespace

Tween Tween::ease(Ease curve) const {
    return set(*this, &Node::ease, curve);
}
Tween Tween::delay(float seconds) const {
    return set(*this, &Node::delay, to_ticks(seconds));
}
Tween Tween::real_time(bool real) const {
    return set(*this, &Node::real_time, real);
}
Tween Tween::on_update(Action action) const {
    return set(*this, &Node::on_update, std::move(action));
}
Tween Tween::on_loop(Action action) const {
    return set(*this, &Node::on_loop, std::move(action));
}
Tween Tween::on_complete(Action action) const {
    return set(*this, &Node::on_complete, std::move(action));
}
Tween Tween::on_kill(Action action) const {
    return set(*this, &Node::on_kill, std::move(action));
}

Tween Tween::loops(int count, Loop kind) const {
    return edit(*this, [&](Node& node) {
        // Any negative count means forever, and 0 counts as 1, so a tween plays at least one loop.
        node.loops = count < 0 ? kForever : std::max(count, 1);
        node.loop_kind = kind;
    });
}

Tween Tween::append(Tween step) const {
    // A step that has ended or already belongs to a sequence is left out silently.
    app().tweens().add_step(*this, step, false);
    return *this;
}

Tween Tween::join(Tween step) const {
    app().tweens().add_step(*this, step, true);
    return *this;
}

Tween Tween::interval(float seconds) const {
    return edit(*this, [&](Node& node) {
        // The gap counts as the last step, so a join after it starts with the gap. With 300000
        // ticks so far, interval(2) makes the duration 900000: a joined step then starts at
        // 300000, an appended one at 900000.
        node.last_step_start = node.duration;
        node.duration += to_ticks(seconds);
    });
}

Tween Tween::call(Action action) const {
    // The action becomes the on_complete of a step of no length, owned by the sequence's owner,
    // and so runs when the sequence reaches that point.
    return edit(*this, [&](Node& node) { append(tween::delay(node.owner, 0, std::move(action))); });
}

bool Tween::active() const {
    return app().tweens().find(*this) != nullptr;
}
// Elapsed time stands still while paused, so resume() goes on from the same point. The runner
// reads this flag on top-level tweens; a step follows its sequence.
void Tween::pause() const {
    set(*this, &Node::paused, true);
}
void Tween::resume() const {
    set(*this, &Node::paused, false);
}
void Tween::kill() const {
    edit(*this, &TweenRunner::kill);
}

namespace tween {

Tween property(Owner owner, Tracked& target, Property access, Property::Value to, float seconds) {
    Node& node = app().tweens().create(owner, seconds);
    // The first value is not read here but when the tween first plays, after its delay, so a later
    // step of a sequence starts from what the earlier ones left.
    node.target = target;
    node.access = access;
    node.to = to;
    return TweenRunner::handle_of(node);
}

Tween delay(Owner owner, float seconds, Action done) {
    // With neither a target nor an apply function there is nothing to write; the node just lets
    // time pass until on_complete.
    return TweenRunner::handle_of(app().tweens().create(owner, seconds)).on_complete(std::move(done));
}

Tween value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    Node& node = app().tweens().create(owner, seconds);
    // The first value is given here and stays, because there is no target to read one from.
    node.from = {from};
    node.to = {to};
    node.apply = std::move(apply);
    return TweenRunner::handle_of(node);
}

Tween sequence(Owner owner) {
    // Starts with no length; each step or interval added extends it.
    return TweenRunner::handle_of(app().tweens().create(owner, 0));
}

Tween move(Owner owner, Object& target, Vec2 to, float seconds) {
    return vector<&Object::position, &Object::set_position>(owner, target, to, seconds);
}

Tween move_x(Owner owner, Object& target, float to, float seconds) {
    return along_axis<&Object::position, &Object::set_position, 0>(owner, target, to, seconds);
}

Tween move_y(Owner owner, Object& target, float to, float seconds) {
    return along_axis<&Object::position, &Object::set_position, 1>(owner, target, to, seconds);
}

Tween move_local(Owner owner, Object& target, Vec2 to, float seconds) {
    return vector<&Object::local_position, &Object::set_local_position>(owner, target, to, seconds);
}

Tween move_local_x(Owner owner, Object& target, float to, float seconds) {
    return along_axis<&Object::local_position, &Object::set_local_position, 0>(owner, target, to, seconds);
}

Tween move_local_y(Owner owner, Object& target, float to, float seconds) {
    return along_axis<&Object::local_position, &Object::set_local_position, 1>(owner, target, to, seconds);
}

Tween scale(Owner owner, Object& target, Vec2 to, float seconds) {
    // The typed pointer names the setter that takes a Vec2, which a bare name cannot do if it is
    // overloaded.
    constexpr void (Object::*kSetScale)(Vec2) = &Object::set_scale;
    return vector<&Object::scale, kSetScale>(owner, target, to, seconds);
}

Tween scale(Owner owner, Object& target, float to, float seconds) {
    return scale(owner, target, Vec2{to}, seconds);
}

Tween rotate(Owner owner, Object& target, float to_degrees, float seconds) {
    return number<&Object::rotation, &Object::set_rotation>(owner, target, to_degrees, seconds);
}

Tween shake(Owner owner, Object& target, float strength, float seconds) {
    // The strength makes the runner replace both coordinates with the starting position plus a
    // jolt that shrinks to nothing: a strength of 10 reaches at most 5 halfway through. The move
    // supplies the access to the position, and its goal is not used unless the strength is 0.
    return set(move_local(owner, target, target.local_position(), seconds), &Node::shake_strength, strength);
}

}  // namespace tween
}  // namespace engine
