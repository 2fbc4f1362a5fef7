/*
 * Fills one card from an offer and passes a click on it to the panel. Set_Data has to come before
 * the first click, because the handler uses the panel and the offer stored there.
 */
#include "screens/match/device_choice/item_select_turret.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "match/players/player_manager.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/devices/device_face.h"

void Item_Select_Turret::Set_Data(UI_Select_Turret& panel, const Model_Item_Select_Turret& offer) {
    m_UI_Select_Turret = panel;
    m_Model_Item_Select_Turret = offer;

    const Model_Info_Turret device = content().devices.Get_Data_Info_Turret(offer.m_Type_Turret, offer.m_Level);
    m_Icon->set_sprite(content().match_Sprites.Get_Sprite_Turret(offer.m_Type_Turret, offer.m_Level));
    m_Txt_Name->set_text(My_Utils::Get_Content_By_Language(device.model_Names));
    // The bonus follows the character of Player_1, so Player_Manager must exist by now.
    const Type_Character character = Player_Manager::Instance->Get_Type_Character(Type_Player::Player_1);
    Item_Stat_Upgrade::Show_All(m_All_Item_Stat, Device_Face::Get_Lines(device, Stat_Bonus::Of_Rank(character), false));
    m_Obj_Ads->set_active(offer.m_Type_Item == Type_Item_Select_Turret::Ads);
    m_Obj_Free->set_active(offer.m_Type_Item == Type_Item_Select_Turret::Free);
}

void Item_Select_Turret::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    // The card does not judge the click: the panel ignores it if it comes too early or after a
    // choice.
    m_UI_Select_Turret->On_Item_Click(m_Model_Item_Select_Turret);
}
