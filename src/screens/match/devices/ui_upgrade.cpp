/*
 * Shows the cards that fit a device's kind and carries out the one that is tapped. Opening stores
 * the device, its next level and its present price, and Show_Cards deals them to at most two
 * cards. A card's tap returns through Btn_Upgrade_Item_OnClick, which checks that the device still
 * stands before it goes on to price, video or removal. Meanwhile level_Changed leads to
 * Follow_Device, which reads the device again and redraws the cards.
 */
#include "screens/match/devices/ui_upgrade.h"

#include "defences/devices/base_turret.h"
#include "engine/ui/widget.h"
#include "foundation/sound_controller.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/match/canvas_in_game.h"
#include "screens/widgets/words.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

using enum Type_Turret;

bool Is_Standing(Ref<Base_Turret> device) {
    return device && device->Get_Is_Live();
}

// Rests on the order of the enumerators: a kind placed between these two counts as support and is
// offered a removal and no upgrade.
bool Is_Support(Type_Turret kind) {
    return kind >= Repair_Station && kind <= Mine_Platinum;
}

}  // namespace

void UI_Upgrade::Open_UI(Base_Turret& base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                         Model_Price price_Curr) {
    m_Is_Ready_Clickable = false;
    // Must come before the new device is stored, because it disconnects through m_Curr_Turret;
    // otherwise the former device would go on calling Follow_Device.
    Stop_Following();
    m_Curr_Turret = base_Turret;
    base_Turret.level_Changed.connect(*this, &UI_Upgrade::Follow_Device);
    m_Type_Player = type_Player;
    m_Type_Character = base_Turret.m_Type_Character;
    m_Model_Info_Turret = model_Info_Turret;
    m_Price_Curr = price_Curr;
    Open_UI();
}

void UI_Upgrade::OnReadyOpenUI() {
    m_Canvas->set_alpha(1);
    kit::Set_Words(*m_Txt_Title, Is_Support(m_Model_Info_Turret.type_Turret)
                                     ? kit::Words(m_Model_Info_Turret.model_Names)
                                     : kit::Words("Upgrade", "Nâng cấp"));
    // The same two cards serve all kinds of device, so the stars and the extra height of a
    // Turret_Bed have to be undone.
    for (const auto& card : m_All_Item_Upgrade) {
        card->object().set_active(false);
        card->Star_Onslaught_Inactive();
        card->Change_W_H_Item();
    }
    // Must precede Show_Cards, which books the repeated video check; the other way round, that
    // check would be cancelled at once.
    cancel_all_calls();
    Show_Cards();
    call_later("Set_Is_Ready_Clickable", kDeviceMenuDeafSeconds, [this] { Set_Is_Ready_Clickable(); });
}

void UI_Upgrade::on_disable() {
    cancel_calls("Update_Video_Card");
    Stop_Following();
}

void UI_Upgrade::Stop_Following() {
    if (m_Curr_Turret) m_Curr_Turret->level_Changed.disconnect(*this);
}

// The device may be mended, upgraded for a video or by a lesson while its cards are up. It is asked again, as a tap on
// it would ask, so that a tap on a card pays the price the card shows.
void UI_Upgrade::Follow_Device() {
    if (!object().active() || !Is_Standing(m_Curr_Turret)) return;
    // There is no next level left to offer.
    if (m_Curr_Turret->Is_Last_Level()) return Close_UI();
    m_Model_Info_Turret = m_Curr_Turret->model_Info_Turret_Upgrade;
    m_Price_Curr = m_Curr_Turret->model_Info_Turret_Curr.price_Upgrades;
    OnReadyOpenUI();
}

void UI_Upgrade::Show_Cards() {
    const Type_Turret kind = m_Model_Info_Turret.type_Turret;
    const auto show_Paid_Card = [this]() -> Item_Upgrade& {
        Item_Upgrade& card = Show_Card(0);
        card.Set_Data(*this, m_Model_Info_Turret, m_Type_Character);
        return card;
    };

    if (kind == Bed || kind == Door) {
        show_Paid_Card();
        // Called once directly, so that the video card does not wait for the first timed check.
        Update_Video_Card();
        call_every("Update_Video_Card", Ads_Controller::kVideoCheckSeconds, Ads_Controller::kVideoCheckSeconds,
                   [this] { Update_Video_Card(); });
    } else if (kind == Turret || kind == Energy_Tower || kind == Turret_Pierce) {
        show_Paid_Card();
        if (!My_Utils::Is_Tutorial_Upgrade(kind)) Show_Card(1).Set_Data_Remove(*this, m_Price_Curr);
    } else if (kind == Turret_Bed) {
        Item_Upgrade& card = show_Paid_Card();
        card.Star_Onslaught();
        card.Star_Acive(Turret_Bed_Star);
        card.Change_W_H_Item_Onslaught();
    } else if (Is_Support(kind)) {
        Show_Card(0).Set_Data_Remove(*this, m_Price_Curr);
    }
}

Item_Upgrade& UI_Upgrade::Show_Card(int index) const {
    Item_Upgrade& card = *m_All_Item_Upgrade.at(index);
    card.object().set_active(true);
    return card;
}

// The card is filled just when it goes from hidden to shown, and later checks leave it alone. A
// new level still reaches it, because OnReadyOpenUI hides the cards first.
void UI_Upgrade::Update_Video_Card() {
    Object& card = m_All_Item_Upgrade[1]->object();
    const bool is_On_Offer = !My_Utils::Is_Tutorial_Upgrade(m_Model_Info_Turret.type_Turret) &&
                             Ads_Controller::Is_Avable_Video() &&
                             Item_Upgrade::Is_Requirement_Met(m_Type_Player, m_Model_Info_Turret);
    if (!is_On_Offer) {
        card.set_active(false);
    } else if (!card.active_self()) {
        Show_Card(1).Set_Data_Upgrade_By_Ads(*this, m_Model_Info_Turret, m_Type_Character);
    }
}

void UI_Upgrade::Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type) {
    if (!m_Is_Ready_Clickable) return;
    if (!Is_Standing(m_Curr_Turret)) return Close_UI();
    if (!Item_Upgrade::Is_Requirement_Met(m_Type_Player, m_Model_Info_Turret)) return;

    switch (type) {
        case Type_Item_Upgrade::Upgrade_Normal:
            return Upgrade_By_Price();
        case Type_Item_Upgrade::Upgrade_By_Ads:
            return Upgrade_By_Video();
        case Type_Item_Upgrade::Remove_Item:
            return Remove_Item_Success();
    }
}

void UI_Upgrade::Upgrade_By_Price() {
    const Model_Info_Turret& next = m_Model_Info_Turret;
    if (!My_Utils::Update_Turret(false, Data_Player::Of_Slot(m_Type_Player), m_Type_Player, next.price_Upgrades,
                                 *m_Curr_Turret)) {
        // Nothing was bought, so the popup stays open and no star is given.
        return;
    }
    Set_Star(next.type_Turret == Turret_Bed && next.level % 3 == 2);
    Upgrade_Item_Success();
}

void UI_Upgrade::Upgrade_By_Video() {
    if (!Ads_Controller::Is_Avable_Video()) return Canvas_In_Game::Show_Notice_No_Internet();
    // Holds the game's clock and hides the popup for the length of the video; On_Video_Done undoes
    // both. The device is captured by value, so the reward goes to the one the video was started
    // for, whatever m_Curr_Turret holds by then.
    engine::clock().set_time_scale(0);
    m_Canvas->set_alpha(0);
    Ads_Controller::Show_Video_Reward(
        While_Alive(*this, [this, device = m_Curr_Turret](bool is_Watched) { On_Video_Done(device, is_Watched); }));
}

void UI_Upgrade::On_Video_Done(Ref<Base_Turret> device, bool is_Watched) {
    // Restored ahead of the returns below, or a video that was not watched to the end would leave
    // the match standing still.
    engine::clock().set_time_scale(1);
    m_Canvas->set_alpha(1);
    if (!Is_Standing(device)) return Close_UI();
    if (!is_Watched) return;

    device->Upgrade_Item_Success();
    Upgrade_Item_Success();
    if (device->Get_Type_Turret() == Door) {
        Firebase_Event::Log_Event_ADS_DOOR_IN_GAME();
    } else {
        // Show_Cards offers the video to beds and doors alone, so what is not a door is a bed.
        Firebase_Event::Log_Event_ADS_BED_IN_GAME();
    }
}

void UI_Upgrade::Upgrade_Item_Success() {
    SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
    Close_UI();
}

// Pays the refund the card showed, from the same stored price: 75 coins and 1 energy give 37
// coins, and the energy, halved to 0, is skipped. The base class's close is called by name, which
// passes over this class's own and its deaf time.
void UI_Upgrade::Remove_Item_Success() {
    Data_Player& owner = Data_Player::Of_Slot(m_Type_Player);
    const Model_Price refund = Item_Upgrade::Get_Refund(m_Price_Curr);
    if (refund.price_Coin > 0) owner.Increase_Coin(refund.price_Coin, true);
    if (refund.price_Energy > 0) owner.Increase_Energy(refund.price_Energy, true);
    m_Curr_Turret->Remove_Item_Success();
    Base_UI::_Btn_Close_OnClick();
}

void UI_Upgrade::Set_Star(bool is_Earned) {
    // The count starts at 1 and stops at kMostStars, so a star earned at 3 changes nothing. It is
    // kept in the popup and outlasts its closing.
    if (is_Earned) Turret_Bed_Star = std::min(Turret_Bed_Star + 1, kMostStars);
}

void UI_Upgrade::_Btn_Close_OnClick() {
    if (m_Is_Ready_Clickable) Close_UI();
}

void UI_Upgrade::_Btn_Close_Inter_OnClick() {
    Ads_Controller::Show_IntertitalClose(While_Alive(*this, [this] { Close_UI(); }));
}
