#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/ref.h"

namespace engine {

/// The application's scenes, each a name and a function that makes its objects. Changes wait for the end of the frame.
class Scenes {
public:
    /// A scene's index is the order in which it was added.
    void add(std::string name, Action build);

    enum class Activation { AtOnce, Held };

    /// Asks for a scene; an unknown one throws. A held scene waits for `activate`.
    void load(std::string_view name, Activation activation = Activation::AtOnce);
    void load(int index, Activation activation = Activation::AtOnce);
    void activate() { activation_ = Activation::AtOnce; }

    /// 0 in the frame a scene was asked for, kReadyProgress while it waits for activation, and 1 when none is pending.
    float progress() const;
    static constexpr float kReadyProgress = 0.9f;

    /// Empty before the first scene.
    const std::string& current_name() const { return current_name_; }
    /// The owner for what must outlive its maker but not the scene.
    const Tracked& current() const { return *lifetime_; }

    void apply_pending_change();

private:
    struct Entry {
        std::string name;
        Action build;
    };

    std::vector<Entry> entries_;
    std::optional<int> pending_;
    Activation activation_ = Activation::AtOnce;
    bool pending_is_ready_ = false;
    std::string current_name_;
    std::unique_ptr<Tracked> lifetime_ = std::make_unique<Tracked>();
};

}  // namespace engine
