/*
 * Builds the title screen's widgets and wires them into either start-up loader. The shared Build
 * draws the canvas, the backdrop and the bar, and returns references to the slider and the text.
 * Each loader's own Build calls it first, then adds its component to the same object and stores
 * those two references.
 */
#include "engine/ui/canvas.h"
#include "screens/widgets/kit.h"
#include "services/loading/loading_manager.h"
#include "services/loading/loading_screen.h"
#include "services/loading/ui_loading_start_game.h"

Loading_Screen Loading_Screen::Build(Object& object) {
    Canvas::build(object);
    const auto screen = kit::Screen(object.add_child({}), "Title", "backdrops/title");
    kit::Picture(screen, "Logo", "brand/logo").Scale(1.25f).At(0, 630).Animate(kit::Motion::Bob);
    const auto frame = kit::Capsule(screen, "Frame", kit::kBrown).Size(820, 84).At(0, -765);
    const auto bar = kit::Bar(frame, "Bar", {800, 64}, kit::Hue::Gold);
    const auto progress = kit::Text(screen, "Txt_Progress", {}, kit::kButtonType).At(0, -855);
    // The result owns nothing; the loaders copy both into Refs of their own.
    return {bar.slider(), *progress};
}

LoadingManager& LoadingManager::Build(Object& object) {
    object.set_name("LoadingManager");
    const Loading_Screen screen = Loading_Screen::Build(object);
    auto& self = object.add<LoadingManager>();
    // Both widgets must be set before on_start runs, since it writes to them straight away.
    self.loadingSlider = screen.bar;
    self.progressText = screen.progress;
    return self;
}

UI_Loading_Start_Game& UI_Loading_Start_Game::Build(Object& object) {
    object.set_name("UI_Loading_Start_Game");
    const Loading_Screen screen = Loading_Screen::Build(object);
    auto& self = object.add<UI_Loading_Start_Game>();
    self.loadingSlider = screen.bar;
    self.txt_loading = screen.progress;
    return self;
}
