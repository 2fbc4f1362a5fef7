/*
 * Freezes the match and offers a shuffled set of device cards, as many times in a row as it was
 * asked to. A click takes the free card at once, and a paid one after a rewarded video. Take
 * builds the device and starts the closing, then On_Closed opens the next choice or lets time run
 * again. The timers use real time because the game's time scale is 0 meanwhile.
 */
#include "screens/match/device_choice/ui_select_turret.h"

#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

// The finger that steered to the bed must not choose by accident.
constexpr float kReadySeconds = 0.5f;
constexpr float kCloseSeconds = 0.455f;

}  // namespace

void UI_Select_Turret::Open_UI(int total_Open) {
    m_Total_Open = total_Open;
    Open_UI();
}

void UI_Select_Turret::OnReadyOpenUI() {
    engine::clock().set_time_scale(0);
    m_Is_Ready_Open_UI = m_Is_Lock_Click = false;
    after(kReadySeconds, [this] { m_Is_Ready_Open_UI = true; }).real_time();

    const std::vector<Model_Item_Select_Turret> offers = Draw_Offers();
    for (std::size_t i = 0; i < m_All_Item_Select_Turret.size(); ++i) {
        Item_Select_Turret& card = *m_All_Item_Select_Turret[i];
        // Cards beyond the drawn offers are hidden.
        card.object().set_active(i < offers.size());
        if (i < offers.size()) card.Set_Data(*this, offers[i]);
    }
}

std::vector<Model_Item_Select_Turret> UI_Select_Turret::Draw_Offers() {
    const Model_Rate_Reward free = content().free_Device_Choice.Get_Random_Reward().value();
    std::vector<Model_Item_Select_Turret> offers{{Type_Item_Select_Turret::Free, free.type_Turret, free.level}};
    for (const Model_Rate_Reward& paid : content().video_Device_Choice.Get_Random_Reward(kCards - 1, free)) {
        offers.push_back({Type_Item_Select_Turret::Ads, paid.type_Turret, paid.level});
    }
    // Without the shuffle the free card would always come first.
    engine::random().shuffle(offers);
    return offers;
}

void UI_Select_Turret::On_Item_Click(const Model_Item_Select_Turret& item_Select) {
    if (!m_Is_Ready_Open_UI || m_Is_Lock_Click) return;
    if (item_Select.m_Type_Item == Type_Item_Select_Turret::Free) return Take(item_Select);
    if (!Ads_Controller::Is_Avable_Video()) return Canvas_In_Game::Show_Notice_No_Internet();

    // The offer is captured by value, since the reference points into a card whose data may change
    // before the video ends.
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this, item_Select](bool is_Rewarded) {
        // Checked again, as another card may have been taken in the meantime.
        if (!is_Rewarded || m_Is_Lock_Click) return;
        Take(item_Select);
        Firebase_Event::Log_Event_ADS_TURRET_PERK();
    }));
}

void UI_Select_Turret::Take(const Model_Item_Select_Turret& offer) {
    // Locks first, so that clicks during the closing animation are ignored.
    m_Is_Lock_Click = true;
    if (const auto room = Level_Controller::Instance->Get_Room_Curr_Player()) {
        // The room gets one more than the offer's level: 0 becomes 1.
        room->Build_Turret_From_Gift(offer.m_Type_Turret, offer.m_Level + 1, false);
    }
    Animations::Play_Animation_Close(m_Anim_Layout);
    after(kCloseSeconds, [this] { On_Closed(); }).real_time();
}

void UI_Select_Turret::On_Closed() {
    Close_UI();
    // Opened with 2, the panel reopens with 1, and only then does the match resume.
    if (m_Total_Open > 1) {
        Open_UI(m_Total_Open - 1);
    } else {
        engine::clock().set_time_scale(1);
    }
}
