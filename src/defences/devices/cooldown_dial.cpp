/*
 * Builds a world-space canvas with a backing disc under a radial disc, then drains the radial one
 * from full to empty as the cooldown runs. Run and Hide share one tween and both kill it first, so
 * a restart or an early hide leaves no older countdown to switch the dial off later.
 */
#include "defences/devices/cooldown_dial.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "match/layers.h"

namespace {

Image& Add_Disc(Object& canvas, std::string_view picture) {
    const Sprite sprite = engine::sprite(picture);
    Object& disc = canvas.add_child(std::string(picture));
    Widget::of(disc).set_size(sprite.size());
    return disc.add<Image>(sprite);
}

}  // namespace

Cooldown_Dial& Cooldown_Dial::Add_To(Object& parent) {
    Object& object = parent.add_child("Dial");
    Canvas::build(object, Order::kMarker, Canvas::Space::World);
    auto& dial = object.add<Cooldown_Dial>();
    Add_Disc(object, "marks/dial-back");
    dial.tileSlider = Add_Disc(object, "marks/dial");
    dial.tileSlider->set_fill_method(Image::Fill::CounterClockwise);
    object.set_active(false);
    return dial;
}

void Cooldown_Dial::Run(float seconds) {
    countDownTimeUse.kill();
    object().set_active(true);
    tileSlider->set_fill(1);
    // Linear easing keeps the fill equal to the share of time left: 3 seconds into a 10-second run
    // it stands at 0.7.
    countDownTimeUse = tween::number<&Image::fill, &Image::set_fill>(*this, *tileSlider, 0, seconds)
                           .ease(Ease::Linear)
                           .on_complete([this] { Hide(); });
}

void Cooldown_Dial::Hide() {
    countDownTimeUse.kill();
    object().set_active(false);
}
