// Keeps banners off the screen in a marketing build.
#pragma once

#include "engine/scene/component.h"

class CheckShowBanner : public engine::Component {
private:
    void on_enable() override;
    void on_disable() override;
    static void Retry_Show_Banner();
};
