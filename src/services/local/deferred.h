// Base of the local back ends. They answer in a later frame, as a real service would, so that no caller comes to rely
// on an answer inside its own request.
#pragma once

#include "engine/application.h"

class Deferred : public engine::Tracked {
protected:
    void Later(engine::Action answer) { engine::app().post(*this, std::move(answer)); }
};
