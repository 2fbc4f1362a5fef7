/*
 * Makes a new handler's widget, added if absent, block taps.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/widget.h"

namespace engine {

void PointerHandler::on_create() {
    Widget::of(object()).set_blocks_taps(true);
}

}  // namespace engine
