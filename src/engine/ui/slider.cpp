/*
 * Turns the pointer's place on the fill image into a value, and signals it when it changes.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

Slider::Slider(Image& fill) : fill_(fill) {
    fill.set_fill_method(Image::Fill::Horizontal);
    fill.set_fill(value_);
}

void Slider::set_value(float value) {
    fill_->set_fill(value);
    if (std::exchange(value_, fill_->fill()) != fill_->fill()) changed.emit(value_);
}

void Slider::set_interactable(bool interactable) {
    interactable_ = interactable;
    Widget::of(object()).set_blocks_taps(interactable);
}

void Slider::on_drag(const Pointer& pointer) {
    if (!interactable_) return;
    const Widget& track = fill_->widget();
    // A pointer 50 from the left edge of a track 200 wide gives 0.25, whatever the track's pivot.
    set_value((track.to_local(pointer.position).x - track.rect().min.x) / track.size().x);
}

}  // namespace engine
