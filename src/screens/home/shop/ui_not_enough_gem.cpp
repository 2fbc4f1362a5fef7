/*
 * Shows the page of the missing currency and leads on to the shop. The currency and openers are
 * stored before the popup opens, because the later steps read them from the fields.
 */
#include "screens/home/shop/ui_not_enough_gem.h"

#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/shop/ui_shop.h"

void UI_Not_Enough_Gem::Open_UI(From_UI prev_UI, From_UI from_UI, Type_Money type_Money) {
    m_Prev_UI = prev_UI;
    m_From_UI = from_UI;
    m_Type_Money = type_Money;
    Open_UI();
}

void UI_Not_Enough_Gem::OnReadyOpenUI() {
    m_Icon_Gems->set_active(m_Type_Money == Type_Money::Coin);
    m_Icon_Moneys->set_active(m_Type_Money == Type_Money::Money);
    m_Icon_Card->set_active(m_Type_Money == Type_Money::Card);
}

void UI_Not_Enough_Gem::_Btn_Get_More_OnClick() {
    SoundController::Play_Sound_Clicks();
    // The openers go on in the order they came, by which the shop's tiles recognise and keep their
    // first opener.
    Canvas_Home::Instance->m_UI_Shop->Open_UI(m_Prev_UI, m_From_UI, Type_Tab_Shop_Update_V070::NONE, m_Type_Money,
                                              false);
    Close_UI();
}
