/*
 * Runs the canvas of a match: picks the tutorial notice and hides the banner at the start, and
 * asks for the home skin when disabled. The static calls go through Instance and tolerate its
 * absence, while the instance methods use their panels unchecked and so rely on Build having
 * filled the registry.
 */
#include "screens/match/canvas_in_game.h"

#include "foundation/bundle_object_loader.h"
#include "foundation/save/data_saved.h"
#include "match/camera/camera_movement.h"
#include "screens/match/alerts/bg_warning.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"
#include "services/ads/ads_controller.h"

namespace {

bool Is_Main_Mode() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story;
}

}  // namespace

void Canvas_In_Game::on_create() {
    Singleton::on_create();
    // Taken once, so a camera that registers itself later is not picked up here.
    m_Camera_Movement = Camera_Movement::Instance;
}

void Canvas_In_Game::on_start() {
    // An unfinished tutorial starts over with a new story match. This has to come before
    // Check_Show_Tutorials, which reads the index back.
    if (Is_Main_Mode() && !DataSaved::Get_Is_Complete_Tutorial()) DataSaved::Set_Index_Claimed_Mission_Tutorial(0);
    Check_Show_Tutorials();
    Ads_Controller::Show_Banner(false);
}

// So that the home scene finds its hero ready.
void Canvas_In_Game::on_disable() {
    if (BundleObjectLoader::Instance) BundleObjectLoader::Instance->Load_Skin_Asset_In_Home();
}

void Canvas_In_Game::Check_Show_Tutorials() {
    const auto mission = static_cast<Type_Mission_Tut>(DataSaved::Get_Index_Claimed_Mission_Tutorial());
    // The notice belongs to level 0 of story mode alone, and an index past Mission_7 means that no
    // mission is left to show.
    if (Is_Main_Mode() && DataSaved::Get_Current_Loading_Level() == 0 && mission <= Type_Mission_Tut::Mission_7) {
        m_UI_Notice_Tutorials->Open_UI(mission);
    } else {
        m_UI_Notice_Tutorials->Close_UI();
    }
}

void Canvas_In_Game::Set_Active_Btn_Join_Stick(bool is_Active) {
    m_Obj_Joystick->set_active(is_Active);
}

void Canvas_In_Game::Check_Show_Warning(bool is_Show) {
    m_Bg_BG_Warning->Show_Effect(is_Show);
}

bool Canvas_In_Game::Get_Is_Map_Touchable() {
    // Without a canvas or a touch layer nothing can block the map, so it counts as touchable.
    return !Instance || !Instance->m_Obj_Touch || Instance->m_Obj_Touch->active_self();
}

void Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game status) {
    if (Instance) Instance->Set_Status_Loadings(status);
}

void Canvas_In_Game::Set_Status_Loadings(Status_Loading_In_Game status) {
    m_UI_Loading->Set_Status_Loading(status);
}

void Canvas_In_Game::Show_Notice_No_Internet() {
    if (Instance) Instance->m_UI_Notice_No_Internet->Open_UI(Type_Notice_In_Game::No_Internet);
}
