// Shrinks its object on the squarer screen of an iPad.
#pragma once

#include "foundation/prelude.h"
#include "foundation/settings.h"

class IPadArea : public Component {
public:
    explicit IPadArea(bool is_Default_UI = false) : default_UI(is_Default_UI) {}

private:
    static constexpr float kScale = 0.8f;
    static constexpr float kDefaultUIScale = 0.6f;

    // Runs at each enabling and sets the scale outright: an iPad gets 0.8, or 0.6 with default_UI,
    // and any other device 1.
    void on_enable() override {
        const bool is_IPad = settings().device_Model.starts_with("iPad");
        object().set_scale(!is_IPad ? 1 : default_UI ? kDefaultUIScale : kScale);
    }

    bool default_UI;
};
