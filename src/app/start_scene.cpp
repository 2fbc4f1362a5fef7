/*
 * Builds the start-up scene in four steps: a camera, the lasting foundation, the outside services
 * and one loader. Hooks run in the order the objects are made, so moving a step here also moves
 * its start-up. The foundation can be built on its own, while the service and loader steps are
 * private to this code.
 */
#include "app/scenes.h"
#include "engine/graphics/camera.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/components/global_canvas.h"
#include "foundation/language_manager.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "foundation/update_manager.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/saving/ui_save_notice.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/handle_fire_base.h"
#include "services/loading/loading_manager.h"
#include "services/loading/ui_loading_start_game.h"
#include "services/reminders/sample_notification_controller.h"
#include "services/service_content.h"

using engine::create_object;

namespace {

void Build_Services() {
    create_object("HandleFireBase").add<Root_AD_Qlt::HandleFireBase>();
    create_object("Reminders").add<SampleNotificationController>(service_content().reminders);
    spawn(Root_AD_Qlt::AdManager::Build);
}

void Build_Loader() {
    // Exactly one loader is made: a setting other than LoadingManager ends in
    // UI_Loading_Start_Game.
    if (settings().loading.loader == Type_Loader::LoadingManager) {
        spawn(LoadingManager::Build);
    } else {
        spawn(UI_Loading_Start_Game::Build);
    }
}

}  // namespace

// The order matters: DataSaved reports a new installation's first character to RootManager and the profile.
void Build_Foundation() {
    create_object("Update_Manager").add<Umbrith::Update_Manager>();
    create_object("RootManager").add<RootManager>();
    create_object("Database").add<Database>();
    create_object("DataSaved").add<DataSaved>();
    create_object("DataHomeGame").add<DataHomeGame>();
    spawn(SoundController::Build);
    create_object("Language_Manager").add<Language_Manager>();
    // The save notice is built under this canvas and the bundle loader needs its loading overlay,
    // so it has to exist before both.
    Global_Canvas& canvas = spawn(Global_Canvas::Build);
    spawn(UI_Save_Notice::Build, canvas.object());
    create_object("BundleObjectLoader").add<BundleObjectLoader>(canvas.Get_Loading_Overlay());
    create_object("Daily_Quest_Manager").add<Daily_Quest_Manager>();
}

void Build_Start_Scene() {
    create_object("Camera").add<Camera>();
    // Goes ahead of the services and the loader, so that the saved state's hooks run before
    // theirs.
    Build_Foundation();
    Build_Services();
    Build_Loader();
}
