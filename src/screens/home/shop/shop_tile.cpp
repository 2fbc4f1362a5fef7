/*
 * Keeps a priced tile in step with its balance while it is enabled, and chooses how to report a
 * failed payment.
 */
#include "screens/home/shop/shop_tile.h"

#include "foundation/save/saved_channels.h"
#include "screens/home/canvas_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/shop/ui_not_enough_gem.h"

namespace {

Bool_Global_Variable& Balance_Channel(Type_Money currency) {
    Saved_Channels& channels = saved_channels();
    return currency == Type_Money::Coin ? channels.m_Live_Data_Coin_Change : channels.m_Live_Data_Blood_Change;
}

}  // namespace

void Shop_Tile::Update_UI(From_UI prev_UI, From_UI from_UI) {
    // A shop opened from home passes None and UI_Home, so UI_Home is stored. Coming back through
    // the popup passes UI_Home and UI_Shop: the first equals the stored opener, which is kept.
    if (prev_UI != m_From_UI) m_From_UI = from_UI;
    Update_UI();
}

void Shop_Tile::on_enable() {
    Balance_Channel(m_Currency).OnValueChanged.connect(*this, [this] { Update_UI(); });
    // Balance changes are not heard while the tile is disabled, so it catches up here.
    Update_UI();
}

void Shop_Tile::on_disable() {
    Balance_Channel(m_Currency).Stop_Listening(*this);
}

void Shop_Tile::Report_Shortage() const {
    if (m_From_UI != From_UI::None) {
        Canvas_Home::Instance->m_UI_Not_Enough_Gem->Open_UI(m_From_UI, From_UI::UI_Shop, m_Currency);
    } else if (m_Currency == Type_Money::Coin) {
        UI_Notice::Play_Anim_Not_Enough_Gems();
    } else {
        UI_Notice::Play_Anim_Not_Enough_Moneys();
    }
}
