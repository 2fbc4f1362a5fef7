#include "app/scenes.h"
#include "engine/graphics/camera.h"
#include "foundation/prelude.h"

void Build_Home_Scene() {
    engine::create_object("Camera").add<Camera>();
}
