/*
 * Runs a booster from the tap to the end of its count-down. A tap that finds stock and a use for
 * the booster turns on its channel in the human's Data_Player, takes one from the saved stock and
 * starts a tween that empties the progress image. The end of that tween, or the disabling of the
 * button, turns the channel off again. Meanwhile the watched notices call Loop_Time, which greys
 * the button by the same Check_Can_Click that a tap has to pass.
 */
#include "match/boosters/item_support.h"

#include "engine/ui/image.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/boosters/ui_buy_item_support.h"
#include "match/map/level_controller.h"
#include "match/match_channels.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "monsters/boss_manager.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"
#include "services/analytics/firebase_event.h"

namespace {

// Empty while there is no Player_Manager, so its callers test the result before using it.
Ref<Data_Player> Human() {
    return Player_Manager::Instance ? Player_Manager::Instance->Get_Data_Player_Current() : nullptr;
}

// The notices after which a booster may have become useful, or useless: the human's devices change, or a second
// passes. The money booster is always useful and watches nothing.
std::vector<Bool_Global_Variable*> Watched_Channels(Type_Item_Support type) {
    // on_enable and on_disable each ask for this list, so it must depend on nothing but the type:
    // a list that changed in between would leave a listener behind.
    if (type == Type_Item_Support::Money_X2) return {};
    Data_Player& human = Data_Player::Of_Slot(Type_Player::Player_1);
    return {&human.m_Live_Data_Sum_Turret_Change, &match_channels().m_Live_Data_Loop_Time};
}

}  // namespace

void Item_Support::on_enable() {
    // on_disable stops the count-down wherever it stands; this clears the part of the fill that it
    // left.
    m_Progress->set_fill(0);
    Update_UI();
    for (Bool_Global_Variable* channel : Watched_Channels(m_Type_Item_Support))
        channel->Listen(*this, &Item_Support::Loop_Time);
}

// A booster cannot outlast its button, whose count-down is all that ends it: one left on would last the whole night.
void Item_Support::on_disable() {
    for (Bool_Global_Variable* channel : Watched_Channels(m_Type_Item_Support)) channel->Stop_Listening(*this);
    // The count-down's on_complete must not come later and end a run that was started after the
    // button came back.
    m_Tween_Update_Progress.kill();
    if (m_Is_Disable_Click) End_Skill();
}

void Item_Support::Update_UI() {
    const int stock = DataSaved::Get_Sum_Item_Support(m_Type_Item_Support);
    MyExtensions::Set_Text(m_Txt_Value, stock);
    // One of the two shows at a time: a stock of 1 shows the number, 0 shows the plus.
    m_Layout_Number->set_active(stock > 0);
    m_Layout_Plus->set_active(stock <= 0);
}

void Item_Support::Loop_Time() {
    m_Bg_Not_Click->set_active(!Check_Can_Click());
}

// Says only whether firing would have an effect. Stock and a booster that is still running are
// left to the click handler.
bool Item_Support::Check_Can_Click() const {
    if (m_Type_Item_Support == Type_Item_Support::Money_X2) return true;
    const Ref<Data_Player> human = Human();
    const Ref<Room_Controller> room =
        human && Level_Controller::Instance ? Level_Controller::Instance->Find_Room_Curr_Player() : nullptr;
    // Without a human, a level or a room of the human's, every booster but the money one stays
    // grey.
    if (!room) return false;
    switch (m_Type_Item_Support) {
        case Type_Item_Support::Stun:
            return Boss_Manager::Instance && Boss_Manager::Instance->Get_Count_Boss_In_Game() > 0;
        case Type_Item_Support::Speed_X2:
            return human->Get_Sum_Turret_Builded() > 0 && room->Check_Has_Turret_Is_Attacking();
        case Type_Item_Support::Meteorite:
            return human->m_Live_Data_Check_Can_Active_Meteorite.Value();
        // Door_Protect, the one type left, needs a monster that is attacking the human's room.
        default:
            return room->Get_Count_Boss_Attacking() > 0;
    }
}

// An empty button offers to sell more even while its last booster is still running.
void Item_Support::_Btn_Item_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (DataSaved::Get_Sum_Item_Support(m_Type_Item_Support) <= 0)
        return Canvas_In_Game::Instance->m_UI_Buy_Item_Support->Open_UI(*this);
    if (m_Is_Disable_Click || !Check_Can_Click()) return;

    On_Ready_Actice_Skill();
    // With a stock of 1 this leaves 0: the plus appears at once, and the next tap opens the shop
    // although the booster still runs.
    DataSaved::Decrease_Sum_Item_Support(m_Type_Item_Support, 1);
    Update_UI();
    // The tween starts from the present fill, so it has to be full first. With an m_CD of 10, the
    // fill stands at 0.6 after 4 seconds.
    m_Progress->set_fill(1);
    const float seconds = content().boosters.Get_Data_Item_Support(m_Type_Item_Support).m_CD;
    m_Tween_Update_Progress = tween::number<&Image::fill, &Image::set_fill>(*this, *m_Progress, 0, seconds)
                                  .ease(Ease::Linear)
                                  .on_complete([this] { End_Skill(); });
    Firebase_Event::Log_Event_Use_Item_Support_Coin(m_Type_Item_Support);
}

void Item_Support::On_Ready_Actice_Skill() {
    // The lesson ends first: putting this button back in its row may switch it off and on.
    if (m_Type_Item_Support == Type_Item_Support::Door_Protect && !DataSaved::Get_Complete_Tut_Use_Item()) {
        DataSaved::Set_Complete_Tut_Use_Item(true);
        Canvas_In_Game::Instance->m_UI_GamePlay->Hide_Tut_Use_Item();
    }
    if (m_Type_Item_Support == Type_Item_Support::Meteorite) SoundController::Play_Sounds(Type_Sound::Meteor_Fall);
    // Set only after the lesson is over, so that an on_disable caused by moving the button finds
    // no running booster to end.
    m_Is_Disable_Click = true;
    Set_Channel(true);
}

void Item_Support::End_Skill() {
    m_Is_Disable_Click = false;
    Set_Channel(false);
}

void Item_Support::Set_Channel(bool is_On) const {
    // By Type_Item_Support.
    constexpr std::array kNotices{&Data_Player::Notify_Item_Support_Door_Protect,
                                  &Data_Player::Notify_Item_Support_Stun, &Data_Player::Notify_Item_Support_Speed_X2,
                                  &Data_Player::Notify_Item_Support_Meteorite,
                                  &Data_Player::Notify_Item_Support_Money_X2};
    // The table must keep the order of the enum's values; at() throws for a type that has no
    // entry. With the human gone there is nobody to notify, and the call does nothing.
    if (const Ref<Data_Player> human = Human()) std::invoke(kNotices.at(To_Int(m_Type_Item_Support)), *human, is_On);
}
