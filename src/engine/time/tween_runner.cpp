/*
 * Plays all tweens from one frame pass over a pool of nodes. Each top-level tween adds to its
 * elapsed time, and a Player turns that into a loop and a moment within it, writes the value, and
 * plays the steps of a sequence the same way, recursively. Callbacks may create, kill or extend
 * tweens meanwhile, so killing just marks a node. Nodes go back to the pool after the pass, with a
 * new generation that makes old handles stale.
 */
#include "engine/time/tween_runner.h"

#include "engine/application.h"

namespace engine {
namespace {

using Node = TweenRunner::Node;

bool runs_backwards(const Node& node, int loop) {
    return node.loop_kind == Loop::Yoyo && loop % 2 == 1;
}

/// Writes a plain tween's value for a moment within one loop.
void write_value(Node& node, Ticks time) {
    // A tween of no length is at its end at once, which also avoids dividing by zero.
    const float progress = node.duration == 0 ? 1 : to_seconds(time) / to_seconds(node.duration);
    const float t = eased(node.ease, progress);
    tween::Property::Value value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(node.from[i], node.to[i], t);
    if (node.shake_strength != 0) {
        // Two sines of unrelated pitch look random enough, and leave the generators alone.
        const float reach = node.shake_strength * (1 - progress);
        value[0] = node.from[0] + reach * std::sin(to_seconds(time) * 83);
        value[1] = node.from[1] + reach * std::sin(to_seconds(time) * 59);
    }
    if (node.apply) node.apply(value[0]);
    if (node.target) node.access.set(*node.target, value);
}

/// The way back of a yoyo sequence: values only, no callbacks.
void write_backwards(Node& node, Ticks time) {
    if (node.steps.empty()) return write_value(node, time);
    // Last step first, so that where two steps change the same value, the earlier one writes last
    // and its starting value remains.
    for (auto step = node.steps.rbegin(); step != node.steps.rend(); ++step) {
        Node& member = *step->node;
        const Ticks local = time - step->start - member.delay;
        // Beyond its duration, the way back has not yet reached this step: one that starts at
        // 300000 and lasts 150000 is skipped at 500000, where local is 200000.
        if (member.passed || member.ended || local > member.duration) continue;
        // Raised to 0 so that a step whose start was jumped over still gets its first value, once,
        // before it is marked as passed.
        write_backwards(member, std::max<Ticks>(local, 0));
        member.passed = local <= 0;
    }
}

void rewind_steps(Node& sequence) {
    for (const TweenRunner::Step& step : sequence.steps) {
        // The started flag stays set, so each loop begins from the value read the first time, not
        // from where the last loop ended.
        step.node->passed = false;
        step.node->loops_done = 0;
        rewind_steps(*step.node);
    }
}

/// Plays one top-level tween and its steps, and stops wherever a callback has killed it.
class Player {
public:
    explicit Player(const Node& root) : root_(root) {}

    /// Brings `node` to `position`, counted from the start of its delay. Returns whether that completed it.
    bool play(Node& node, Ticks position) {
        const Ticks time = position - node.delay;
        if (time < 0) return false;
        if (node.access.get && !node.target) {
            // The target is gone. Within a sequence this ends the one step, and the others play
            // on.
            node.ended = true;
            return false;
        }
        if (!std::exchange(node.started, true) && node.target) node.from = node.access.get(*node.target);

        const bool endless = node.loops == kForever;
        const bool finished = !endless && time >= node.duration * node.loops;
        // Never 0, as it divides below. An endless tween shorter than an update counts a whole
        // update per loop, which keeps the catching up below bounded.
        const Ticks period = std::max<Ticks>(node.duration, endless ? kTicksPerUpdate : 1);
        const int loop = finished ? node.loops - 1 : static_cast<int>(time / period);
        // Catches up on each loop that ended since the last frame, showing its end and calling
        // on_loop. With a duration of 300000 and 3 loops, time 700000 gives loop 2: two loops are
        // closed if none was before, and the third is shown at 100000.
        while (node.loops_done < loop && goes_on(node)) {
            show(node, node.duration);
            notify(node, node.on_loop);
            ++node.loops_done;
            rewind_steps(node);
        }
        show(node, finished ? node.duration : std::min(time % period, node.duration));
        notify(node, node.on_update);
        if (finished) notify(node, node.on_loop);
        // A tween killed by one of its own callbacks does not count as completed.
        return finished && goes_on(node);
    }

private:
    bool goes_on(const Node& node) const { return !root_.ended && !node.ended; }

    void notify(const Node& node, const Action& callback) const {
        if (callback && goes_on(node)) callback();
    }

    void show(Node& node, Ticks time) {
        if (!goes_on(node)) return;
        // Mirrors the moment: 100000 into a backward loop of 300000 shows the value for 200000.
        if (runs_backwards(node, node.loops_done)) return write_backwards(node, node.duration - time);
        if (node.apply || node.target) write_value(node, time);
        // By index, since a callback may append to this sequence and make the vector move.
        for (std::size_t i = 0; i < node.steps.size() && goes_on(node); ++i) {
            Node& member = *node.steps[i].node;
            if (member.passed || !play(member, time - node.steps[i].start)) continue;
            member.passed = true;
            notify(member, member.on_complete);
        }
    }

    const Node& root_;
};

void advance(Node& node) {
    // A tween made in this frame shows its first moment without moving on.
    if (node.made_in_frame != clock().frame())
        node.elapsed += node.real_time ? kTicksPerUpdate : clock().game_delta_ticks();
    if (!Player(node).play(node, node.elapsed)) return;
    // Set before the callbacks, so that a kill() from on_complete finds no active tween and
    // on_kill runs once.
    node.ended = true;
    if (node.on_complete) node.on_complete();
    if (node.on_kill) node.on_kill();
}

}  // namespace

Node& TweenRunner::create(Owner owner, float seconds) {
    if (free_.empty()) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        free_.push_back(&nodes_.emplace_back(Node{.index = index}));
    }
    Node& node = *free_.back();
    free_.pop_back();
    node.owner = owner;
    node.duration = to_ticks(seconds);
    node.made_in_frame = clock().frame();
    playing_.push_back(&node);
    return node;
}

Node* TweenRunner::find(Tween tween) {
    if (tween.index_ >= nodes_.size()) return nullptr;
    Node& node = nodes_[tween.index_];
    // The generation tells a handle to an earlier use of this node from one to the present use.
    return node.generation == tween.generation_ && !node.ended && node.owner ? &node : nullptr;
}

Tween TweenRunner::handle_of(const Node& node) {
    Tween tween;
    tween.index_ = node.index;
    tween.generation_ = node.generation;
    return tween;
}

void TweenRunner::add_step(Tween sequence, Tween step, bool join) {
    Node* parent = find(sequence);
    Node* member = find(step);
    if (!parent || !member || member->nested) return;
    if (!join) parent->last_step_start = parent->duration;
    member->nested = true;
    parent->steps.push_back({member, parent->last_step_start});
    // The length is read now, so a step's delay and loops must be set before it is added. After
    // 300000, appending a step of length 150000 makes 450000; joining one of 300000 then starts at
    // 300000 too and makes 600000.
    parent->duration = std::max(parent->duration, parent->last_step_start + member->length());
}

void TweenRunner::kill(Node& node) {
    node.ended = true;
    if (node.on_kill) node.on_kill();
}

void TweenRunner::run_frame() {
    const bool held = app().held();
    // The count is taken beforehand, so tweens made by callbacks wait for the next pass; indexing
    // holds even if playing_ grows.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        Node& node = *playing_[i];
        if (node.ended || node.nested || node.paused || !node.owner) continue;
        if (held && !node.owner->runs_while_held()) continue;
        // A tween whose callback throws ends without on_complete or on_kill being called from
        // here.
        if (!guarded("Tween: ", [&] { advance(node); })) node.ended = true;
    }

    // Nested nodes leave first: releasing a sequence recycles them.
    std::erase_if(playing_, [](const Node* node) { return node->nested; });
    std::erase_if(playing_, [this](Node* node) {
        const bool over = node->ended || !node->owner;
        if (over) release(*node);
        return over;
    });
}

void TweenRunner::release(Node& node) {
    for (const Step& step : node.steps) release(*step.node);
    node.steps.clear();
    // Resets everything but the index, drops the callbacks with whatever they captured, and keeps
    // the emptied steps vector for its memory.
    node = Node{.index = node.index, .generation = node.generation + 1, .steps = std::move(node.steps)};
    free_.push_back(&node);
}

}  // namespace engine
