/*
 * Credits a reward at once and then plays it as coins flying into the counters. Open_UI stores the
 * amounts, OnReadyOpenUI notes the old balances, credits and schedules the flights, and each
 * landing announces its own balance. The last landing schedules the close, which runs the opener's
 * action. The rows, the amounts and kBalances are all indexed by Kind, so their orders must agree.
 */
#include "screens/home/notices/ui_notice_collect_reward.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/components/coin_effect.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"

namespace {

constexpr engine::CallName kFlyCall = "Delay_Show_Coin_Effect";
constexpr engine::CallName kCloseCall = "Close_UI";
constexpr float kFlyDelay = 1;
constexpr float kCloseDelay = 0.25f;

// How to read one balance, and how to tell its counters that it has changed.
struct Balance {
    int (*read)();
    void (*announce)();
};

// In the order of the rows.
constexpr Balance kBalances[]{
    {DataSaved::Get_Sum_Coin, DataSaved::Notify_Data_Coin_Change},
    {DataSaved::Get_Sum_Money, DataSaved::Notify_Data_Money_Change},
    {DataSaved::Get_Sum_Energy, DataSaved::Notify_Data_Energy_Change},
    {[] { return Database::instance->GetXpToLevel(); }, [] { Database::instance->Notify_Data_XP_Change(); }},
};

}  // namespace

void UI_Notice_Collect_Reward::Open_UI(int total_Coin, int total_Blood, int energy, bool is_Force_Energy, int xp,
                                       Action action_Close) {
    const int amounts[kKindCount]{total_Coin, total_Blood, energy, xp};
    // A negative amount becomes zero, which hides its row and gives it no flight.
    for (int kind = 0; kind < kKindCount; ++kind) m_Rows[kind].amount = std::max(amounts[kind], 0);
    m_Is_Force_Energy = is_Force_Energy;
    m_Action_Close = std::move(action_Close);
    Open_UI();
}

// Unannounced, so that the counters keep the old totals until the rewards land.
void UI_Notice_Collect_Reward::Credit() {
    DataSaved::Increase_Coin(m_Rows[kGems].amount, false);
    DataSaved::Increase_Money(m_Rows[kBlood].amount, false);
    // Forced and ordinary energy go through different calls; both are skipped when there is none
    // to give.
    if (const int energy = m_Rows[kEnergy].amount; energy > 0) {
        (m_Is_Force_Energy ? DataSaved::Force_Increase_Energy : DataSaved::Increase_Energy)(energy, false);
    }
    Database::instance->IncreaseXpUser(m_Rows[kExperience].amount, false);
}

// The panel starts in the frame that it first opens, so the reward is credited in the frame that the opener clears it.
void UI_Notice_Collect_Reward::OnReadyOpenUI() {
    m_Flights = 0;
    for (const Row& row : m_Rows) {
        row.layout->set_active(row.amount > 0);
        row.text->set_text(fmt::format("+{}", row.amount));
        m_Flights += row.amount > 0;
    }
    m_Band->set_active(m_Flights > 0);
    // Must come before Credit, or the count would start from the new total. With 100 gems and a
    // reward of 50, previous is 100 and the later read gives 150.
    for (int kind = 0; kind < kKindCount; ++kind) m_Rows[kind].previous = kBalances[kind].read();
    Credit();
    // Drops a call left over from an earlier opening, so the flights start once.
    cancel_calls(kFlyCall);
    call_later(kFlyCall, kFlyDelay, [this] { Delay_Show_Coin_Effect(); });
}

void UI_Notice_Collect_Reward::Delay_Show_Coin_Effect() {
    // With nothing to fly no landing would ever close the notice, so it is closed from here.
    if (m_Flights == 0) return End_Anim();
    for (int kind = 0; kind < kKindCount; ++kind) {
        const Row& row = m_Rows[kind];
        if (row.amount == 0) continue;
        // The end value is read from the balance, not added up, so the counter finishes on what
        // was really credited. The landing captures kind by value because it runs after this loop
        // has ended.
        row.effect->AddCoins(row.previous, kBalances[kind].read(), [this, kind] {
            if (--m_Flights == 0) End_Anim();
            SoundController::Play_Sounds(Type_Sound::Collect_Coin);
            kBalances[kind].announce();
        });
    }
}

void UI_Notice_Collect_Reward::End_Anim() {
    cancel_calls(kCloseCall);
    call_later(kCloseCall, kCloseDelay, [this] { Close_UI(); });
}

void UI_Notice_Collect_Reward::Close_UI() {
    Base_UI::Close_UI();
    // The action is taken out before it runs, so closing twice runs it once, and the action may
    // itself open the notice again with a new one.
    if (const Action action = std::exchange(m_Action_Close, {})) action();
}
