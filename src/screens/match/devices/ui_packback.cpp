/*
 * Lists the shop devices the player has in stock and puts a chosen one on the tile. The tile and
 * its owner are stored on opening, and OnReadyOpenUI then builds the cards and fits the list to
 * them. The button for the build menu hands the same tile over to UI_Build, provided Can_Build
 * still holds.
 */
#include "screens/match/devices/ui_packback.h"

#include "defences/devices/base_turret.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/item_packback.h"
#include "screens/match/devices/ui_build.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

bool UI_Packback::Is_Lesson_Due(Type_Player owner) {
    constexpr Type_Turret kKind = Type_Turret::Repair_Station;
    return !DataSaved::Get_Complete_Tut_Use_Packback_Item() && DataSaved::Get_Sum_Item_Shop_Turret(kKind) > 0 &&
           Data_Player::Of_Slot(owner).Get_Sum_Repair_Station_Builded() <
               My_Utils::Get_Max_Number_Can_Builded(kKind, 1);
}

void UI_Packback::Open_UI(Base_Turret& base_Turret, Type_Player type_Player) {
    m_Base_Turret = base_Turret;
    m_Type_Player = type_Player;
    Open_UI();
}

void UI_Packback::OnReadyOpenUI() {
    // Cards are made anew at each opening, so the list follows the stock as it is now.
    m_Parent_Item->destroy_children();
    int cards = 0;
    for (const Type_Turret kind : content().shop_Devices.m_All_Turret) {
        if (DataSaved::Get_Sum_Item_Shop_Turret(kind) <= 0) continue;
        spawn(Item_Packback::Build, m_Parent_Item).Set_Data(m_Type_Player, *this, kind);
        ++cards;
    }
    m_Obj_Nothings->set_active(cards == 0);

    constexpr int kCardsOfRoomForTheNote = 2;
    // Three cards take three card heights with their gaps, and an empty backpack takes two for its
    // note. Beyond the list's full height the size is capped and the rest is scrolled to.
    const float needed =
        (cards > 0 ? cards : kCardsOfRoomForTheNote) * (Device_Face::kMenuHeight + Device_Face::kMenuGap);
    m_List->resize({m_Full_Size.x, std::min(needed, m_Full_Size.y)});
    m_Scroll->set_offset(0);
}

// Stricter than UI_Build::Has_Tile, which does not ask whether the level has ended.
bool UI_Packback::Can_Build() const {
    return m_Base_Turret && m_Base_Turret->Get_Is_Live() && !Game_Controller::Get_Is_End_Level();
}

void UI_Packback::On_Buy_Turret_Success(Type_Turret kind) {
    SoundController::Play_Sounds(Type_Sound::Buy_Turret);
    m_Base_Turret->Start_Build_New_Turret(kind);
    Firebase_Event::Log_Event_Use_Turret(kind);
    Close_UI();
}

void UI_Packback::_Btn_Building_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (Can_Build()) Canvas_In_Game::Instance->Get_UI_Build()->Open_UI(*m_Base_Turret, m_Type_Player);
    Close_UI();
}

void UI_Packback::_Btn_Close_Inter_OnClick() {
    Ads_Controller::Show_IntertitalClose(While_Alive(*this, [this] { _Btn_Close_OnClick(); }));
}
