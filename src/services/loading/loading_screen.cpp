#include "services/loading/loading_screen.h"

#include "engine/time/clock.h"

namespace {

// The slow bar's title screen stays up this long after it asks for the next scene, however quickly that loads.
constexpr float kLeastLoadingSeconds = 1;

}  // namespace

Routine Loading_Screen::LoadWithLoading(int sceneIndex) {
    engine::Scenes& scenes = app().scenes();
    scenes.load(sceneIndex, engine::Scenes::Activation::Held);
    float timer = 0;
    while (scenes.progress() < engine::Scenes::kReadyProgress || timer < kLeastLoadingSeconds) {
        co_await engine::wait::frame();
        timer += engine::clock().delta();
    }
    scenes.activate();
}

Routine Loading_Screen::Load(int sceneIndex) {
    engine::Scenes& scenes = app().scenes();
    scenes.load(sceneIndex, engine::Scenes::Activation::Held);
    while (scenes.progress() < engine::Scenes::kReadyProgress) co_await engine::wait::frame();
    scenes.activate();
}
