/*
 * Turns a bare object into the overlay canvas, gives it a hidden loading layer and, in test mode,
 * spawns the debug log.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "foundation/components/global_canvas.h"
#include "foundation/components/ui_log.h"
#include "foundation/settings.h"

Global_Canvas& Global_Canvas::Build(Object& object) {
    object.set_name("Global_Canvas");
    Canvas::build(object, kSortingOrder);
    auto& canvas = object.add<Global_Canvas>();

    Object& overlay = object.add_child("Loading_Overlay");
    Widget::of(overlay).stretch();
    Widget::of(overlay).set_blocks_taps(true);
    overlay.add<Image>(Sprite{}, Image::Mode::Solid).set_color(engine::kInk.with_alpha(0.6f));
    overlay.set_active(false);
    // Kept here because Get_Loading_Overlay must hand the layer out while it is still inactive.
    canvas.m_Loading_Overlay = overlay;

    if (settings().root.is_Test_Level) spawn(UI_Log::Build, object);
    return canvas;
}
