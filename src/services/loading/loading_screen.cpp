#include "services/loading/loading_screen.h"

#include "engine/time/clock.h"

namespace {

// The slow bar's title screen stays up this long after it asks for the next scene, however quickly that loads.
constexpr float kLeastLoadingSeconds = 1;

// Activates the scene once it is ready and `least_Seconds` have passed since it was asked for.
Routine Load_Held(int sceneIndex, float least_Seconds) {
    engine::Scenes& scenes = app().scenes();
    scenes.load(sceneIndex, engine::Scenes::Activation::Held);
    for (float timer = 0; scenes.progress() < engine::Scenes::kReadyProgress || timer < least_Seconds;) {
        co_await engine::wait::frame();
        timer += engine::clock().delta();
    }
    scenes.activate();
}

}  // namespace

Routine Loading_Screen::LoadWithLoading(int sceneIndex) {
    return Load_Held(sceneIndex, kLeastLoadingSeconds);
}

Routine Loading_Screen::Load(int sceneIndex) {
    return Load_Held(sceneIndex, 0);
}
