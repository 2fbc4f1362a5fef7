/*
 * Tells the stage when a drawable appears, leaves, moves or changes parent, and works out the
 * strength of its flash from the frame clock. Apart from enabling, the hooks do nothing unless the
 * drawable holds a stage slot.
 */
#include "engine/graphics/drawable.h"

#include "engine/application.h"
#include "engine/graphics/stage.h"

namespace engine {
namespace {

constexpr float kFlashFrames = Drawable::kFlashSeconds * kUpdatesPerSecond;
/// Short of pure white, so that a monster under steady fire can still be made out.
constexpr float kFlashStrength = 0.5f;

}  // namespace

void Drawable::set_on_screen(bool on_screen) {
    on_screen_ = on_screen;
    bounds_changed();
}

void Drawable::flash() {
    flash_ends_in_frame_ = clock().frame() + std::lround(kFlashFrames);
}

void Drawable::on_enable() {
    if (role_ != Role::Widget) app().state<Stage>().add(*this);
}

void Drawable::on_disable() {
    if (stage_slot_ != kOffStage) app().state<Stage>().remove(*this);
}

void Drawable::on_parent_changed() {
    if (stage_slot_ != kOffStage) app().state<Stage>().mark_reparented(*this);
}

Paint Drawable::paint() const {
    const auto frames_left = static_cast<float>(flash_ends_in_frame_ - clock().frame());
    // Full strength for the first half of the flash, then a linear fade: with a quarter of the
    // frames left, 2 * 0.25 * 0.5 gives 0.25. Past the end frame the count is negative and clamps
    // to 0.
    return {.color = color_, .flash = std::clamp(2 * frames_left / kFlashFrames, 0.0f, 1.0f) * kFlashStrength};
}

void Drawable::bounds_changed() {
    if (stage_slot_ != kOffStage) app().state<Stage>().mark_moved(*this);
}

}  // namespace engine
