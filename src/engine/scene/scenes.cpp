/*
 * Keeps the list of scenes and changes from one to another in two stages. Both forms of load end
 * in the one that takes an index, which only notes the request. Later apply_pending_change clears
 * the world and runs the scene's builder, unless activation is held back.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scene/world.h"

namespace engine {

void Scenes::add(std::string name, Action build) {
    entries_.push_back({std::move(name), std::move(build)});
}

void Scenes::load(std::string_view name, Activation activation) {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) throw std::out_of_range(fmt::format("no scene is named '{}'", name));
    load(static_cast<int>(entry - entries_.begin()), activation);
}

void Scenes::load(int index, Activation activation) {
    if (index < 0 || index >= std::ssize(entries_))
        throw std::out_of_range(fmt::format("no scene has index {}", index));
    pending_ = index;
    activation_ = activation;
    pending_is_ready_ = false;
}

float Scenes::progress() const {
    return !pending_ ? 1 : pending_is_ready_ ? kReadyProgress : 0;
}

void Scenes::apply_pending_change() {
    if (!pending_) return;
    pending_is_ready_ = true;
    if (activation_ == Activation::Held) return;

    // The request is cleared before any hook or builder runs, so a scene that one of them asks for
    // stays pending for the next call.
    const Entry& next = entries_[*std::exchange(pending_, std::nullopt)];
    app().world().destroy_all(World::Sweep::SceneObjects);
    lifetime_ = std::make_unique<Tracked>();
    current_name_ = next.name;
    log::info("Scene {}", current_name_);
    guarded("Scene " + next.name + ": ", [&] {
        const BuildScope scope;
        next.build();
    });
}

}  // namespace engine
