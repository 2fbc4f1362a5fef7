/*
 * Draws a gift as the screen opens, shows it, and pays it out on the claim. OnReadyOpenUI settles
 * whether it is early or late, and Init_Data sets the amounts and draws from a working copy of the
 * matching table. Showing and claiming read the same stored reward and sums, so the player gets
 * what was displayed.
 */
#include "screens/match/gift/ui_reward_gift_in_home.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "screens/match/gift/gift_in_game_controller.h"

namespace {

constexpr int kEarlyGold = 200;
constexpr int kEarlyPower = 150;
// When the room has no tile for a device: gold's chance against power early, in percent; late, gold on an even draw.
constexpr int kEarlyGoldChance = 70;
constexpr int kLateDraws = 99999;

}  // namespace

void UI_Reward_Gift_In_Home::OnReadyOpenUI() {
    m_Is_Prev_5_Minutes = Game_Controller::Instance->Get_Time_Increase() < m_Time_Break_Point;
    Init_Data();
    // Has to follow Init_Data, which would overwrite the choice. It replaces any draw, including
    // one that was already gold or power.
    if (!Level_Controller::Instance->Check_Is_Empty_Slot_To_Build()) m_Curr_Reward = {Choose_Coin_Or_Energy()};
    Show_Reward();
}

void UI_Reward_Gift_In_Home::Init_Data() {
    // A late claim adds its amount to the saved total, so the next one doubles: a total of 400
    // pays 400 and becomes 800.
    m_Curr_Sum_Coin = m_Is_Prev_5_Minutes ? kEarlyGold : DataSaved::Get_Coin_In_Game();
    m_Curr_Sum_Energy = m_Is_Prev_5_Minutes ? kEarlyPower : DataSaved::Get_Energy_In_Game();
    const Data_Reward_Gift_in_Game& table = m_Is_Prev_5_Minutes ? content().early_Gift : content().late_Gift;
    // Copies the table only when it differs from the last one, so the changes made by earlier
    // draws last until early turns to late. The null start forces the first copy.
    if (std::exchange(m_Table, &table) != &table) m_All_Ratios = table;
    // value() throws on an empty draw, so the table has to yield an entry.
    m_Curr_Reward = Get_Random_Reward().value();
}

std::optional<Model_Rate_Reward> UI_Reward_Gift_In_Home::Get_Random_Reward() {
    const std::optional<Model_Rate_Reward> pick = m_All_Ratios.Get_Random_Reward();
    const int heir = pick ? Find_Index_Ratio(pick->type_Turret_Transfer) : -1;
    if (heir >= 0) {
        std::vector<Model_Rate_Reward>& entries = m_All_Ratios.m_All_Item;
        // The weight moves before the erase, which could shift the heir's index. An entry of 10
        // whose heir has 20 leaves the heir at 30, so the sum of the weights holds.
        entries[heir].rate += pick->rate;
        entries.erase(std::ranges::find_if(entries, [&pick](const Model_Rate_Reward& entry) {
            return entry.type_Turret == pick->type_Turret && entry.level == pick->level;
        }));
    }
    return pick;
}

int UI_Reward_Gift_In_Home::Find_Index_Ratio(Type_Turret kind) const {
    // The caller uses this index on m_All_Item, so Get_Data must list the same entries in the same
    // order.
    const std::vector<Model_Rate_Reward>& entries = m_All_Ratios.Get_Data();
    const auto found = std::ranges::find(entries, kind, &Model_Rate_Reward::type_Turret);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

Type_Turret UI_Reward_Gift_In_Home::Choose_Coin_Or_Energy() const {
    const bool is_Gold = m_Is_Prev_5_Minutes ? engine::random().range(0, 100) < kEarlyGoldChance
                                             : engine::random().range(0, kLateDraws) % 2 == 0;
    return is_Gold ? Type_Turret::Coin : Type_Turret::Energy;
}

void UI_Reward_Gift_In_Home::Show_Reward() const {
    const Type_Turret kind = m_Curr_Reward.type_Turret;
    if (kind == Type_Turret::Coin) return Show_UI_Reward_Coin();
    if (kind == Type_Turret::Energy) return Show_UI_Reward_Energy();
    Show(content().match_Sprites.Get_Sprite_Turret(kind, m_Curr_Reward.level), "+1");
}

void UI_Reward_Gift_In_Home::Show_UI_Reward_Coin() const {
    Show(m_Sprite_Reward_Coin, Amount_Text(m_Curr_Sum_Coin));
}

void UI_Reward_Gift_In_Home::Show_UI_Reward_Energy() const {
    Show(m_Sprite_Reward_Energy, Amount_Text(m_Curr_Sum_Energy));
}

std::string UI_Reward_Gift_In_Home::Amount_Text(int amount) const {
    return m_Is_Prev_5_Minutes ? fmt::format("+{}", amount) : "X 2";
}

void UI_Reward_Gift_In_Home::Show(Sprite icon, std::string_view amount) const {
    m_Icon_Reward->set_sprite(icon);
    m_Txt_Amount_Reward->set_text(amount);
}

void UI_Reward_Gift_In_Home::_Btn_Claim_OnClick() {
    SoundController::Play_Sound_Clicks();
    // After the level has ended the claim pays nothing and leaves the screen open.
    if (Game_Controller::Get_Is_End_Level()) return;

    Data_Player& human = *Player_Manager::Instance->Get_Data_Player_Current();
    if (m_Curr_Reward.type_Turret == Type_Turret::Coin) {
        // The saved total feeds later gifts, while the next call pays the player now.
        DataSaved::Increase_Coin_In_Game(m_Curr_Sum_Coin, true);
        human.Increase_Coin(m_Curr_Sum_Coin, true);
    } else if (m_Curr_Reward.type_Turret == Type_Turret::Energy) {
        DataSaved::Increase_Energy_In_Game(m_Curr_Sum_Energy, true);
        human.Increase_Energy(m_Curr_Sum_Energy, true);
    } else if (const Ref<Room_Controller> room = Level_Controller::Instance->Get_Room_Curr_Player()) {
        // The picture is looked up by the stored level but the build takes one more: a stored 0
        // builds with 1.
        room->Build_Turret_From_Gift(m_Curr_Reward.type_Turret, m_Curr_Reward.level + 1, false);
    }
    Gift_In_Game_Controller::Instance->Start_CD_Time();
    Close_UI();
}
