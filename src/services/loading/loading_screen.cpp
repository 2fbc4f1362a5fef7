#include "services/loading/loading_screen.h"

namespace {

constexpr int kHomeSceneIndex = 1;

}  // namespace

Routine Loading_Screen::Leave_For_Home() {
    engine::Scenes& scenes = app().scenes();
    scenes.load(kHomeSceneIndex, engine::Scenes::Activation::Held);
    while (scenes.progress() < engine::Scenes::kReadyProgress) co_await engine::wait::frame();
    scenes.activate();
}
