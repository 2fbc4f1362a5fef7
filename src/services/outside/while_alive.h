// A service may answer after the one who asked is gone.
#pragma once

#include <utility>

#include "engine/scene/ref.h"

// Wraps `handler` so that it does nothing once `owner` has died.
template <class Handler>
auto While_Alive(engine::Owner owner, Handler handler) {
    return [owner, handler = std::move(handler)](auto&&... answer) {
        if (owner) handler(std::forward<decltype(answer)>(answer)...);
    };
}
