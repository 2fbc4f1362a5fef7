/*
 * Fills the Home scene with its camera, data, canvas and two service objects, creating the data
 * object before the canvas is built.
 */
#include "app/scenes.h"
#include "engine/graphics/camera.h"
#include "foundation/data/data_home.h"
#include "screens/home/canvas_home.h"
#include "services/ads/check_show_banner.h"
#include "services/review/rate_app_controller.h"

void Build_Home_Scene() {
    engine::create_object("Camera").add<Camera>();
    engine::create_object("Data_Home").add<Data_Home>();
    spawn(Canvas_Home::Build);
    engine::create_object("CheckShowBanner").add<CheckShowBanner>();
    engine::create_object("RateAppController").add<RateAppController>();
}
