#include "services/loading/loading_screen.h"

Routine Loading_Screen::LoadWithLoading(int sceneIndex) {
    engine::Scenes& scenes = app().scenes();
    scenes.load(sceneIndex, engine::Scenes::Activation::Held);
    while (scenes.progress() < engine::Scenes::kReadyProgress) co_await engine::wait::frame();
    scenes.activate();
}
