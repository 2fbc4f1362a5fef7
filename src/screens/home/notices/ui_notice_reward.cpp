/*
 * Fills a notice with its picture, shows it, then starts a real-time timer that closes it. The
 * skin notice also records the purchase and refreshes the shop as it closes.
 */
#include "screens/home/notices/ui_notice_reward.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"

namespace {

constexpr float kBoosterSeconds = 2;
constexpr float kCharacterSeconds = 1.5f;

}  // namespace

void UI_Notice_Reward_Item_Support::Open_UI(Type_Item_Support type_Item_Support, int amount) {
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Item_Support(type_Item_Support));
    m_Txt_Amount->set_text(fmt::format("+{}", amount));
    Open_UI();
    // Without the kill, a notice opened again after 1.5 seconds would be closed by the first timer
    // half a second later.
    m_Tween_Close.kill();
    m_Tween_Close = after(kBoosterSeconds, [this] { Close_UI(); }).real_time();
}

void UI_Notice_Reward_Skin::Open_UI(Type_Character skin_Character) {
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Character_Small(skin_Character));
    // Saved before the notice shows, so ownership does not depend on the timer finishing.
    DataSaved::Set_Skin_Character_Bought(skin_Character, true);
    Open_UI();
    const auto finish = [this] {
        Canvas_Home::Instance->m_UI_Home->Update_UI_Shop_Character();
        Close_UI();
    };
    m_Tween_Close.kill();
    m_Tween_Close = after(kCharacterSeconds, finish).real_time();
}
