/*
 * Sends coins from a fixed pool to a target and steps a counter as they land. AddCoins waits out
 * the delay, Begin splits the amount into steps and records a Run, and Launch_Next drops one coin
 * and schedules the next. Each dropped coin passes through Fly, returns to the pool and reaches
 * Land, which ends the run when none are left. Runs share the pool, the target and the counter,
 * but of the runs only the latest begun moves the counter.
 */
#include "foundation/components/coin_effect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "foundation/my_extensions.h"

namespace {

// Distances are in world units.
constexpr float kSpread = 1;
constexpr float kDrop = 1;
constexpr float kDropSeconds = 0.6f;
constexpr float kShortestFlight = 0.25f;
constexpr float kLongestFlight = 0.35f;
constexpr float kSecondsBetweenCoins = 0.05f;

}  // namespace

void CoinEffect::on_create() {
    if (m_Setup.target) targetPosition = m_Setup.target->position();
    Object& holder = m_Setup.m_Parent_Holder ? *m_Setup.m_Parent_Holder : object();
    for (int i = 0; i < m_Setup.maxCoins; ++i) {
        Object& coin = holder.add_child("Coin");
        coin.set_active(false);
        Widget::of(coin).set_size(Vec2{m_Setup.coin_Size});
        // A Layout on the holder would otherwise arrange the coins and work against their tweens.
        Widget::of(coin).set_ignores_layout(true);
        coin.add<Image>(m_Setup.coin);
        coinQueue.push_back(coin);
    }
}

void CoinEffect::AddCoins(int startCoin, int finalCoin, Action anim_Done) {
    const Vec2 origin = m_Setup.m_Pos_Start ? m_Setup.m_Pos_Start->position() : position();
    AddCoins(origin, startCoin, finalCoin, std::move(anim_Done));
}

void CoinEffect::AddCoins(Vec2 collectedCoinPosition, int startCoin, int finalCoin, Action anim_Done) {
    after(m_Setup.delayShowTime, [=, this] {
        Begin(collectedCoinPosition, startCoin, finalCoin, anim_Done);
    }).real_time();
}

void CoinEffect::AddCoins(Ref<Label> counter, Vec2 collectedCoinPosition, int startCoin, int finalCoin,
                          Action anim_Done) {
    m_Setup.coinUIText = counter;
    AddCoins(collectedCoinPosition, startCoin, finalCoin, std::move(anim_Done));
}

void CoinEffect::AddCoins(bool is_UI_In_Camera, Ref<Label> counter, Object& target, int startCoin, int finalCoin,
                          Action anim_Done) {
    m_Setup.target = target;
    // Fly reads this when a coin finishes its drop, so coins of earlier runs that are still
    // dropping head for the new target too.
    targetPosition = is_UI_In_Camera ? Canvas::from_map(target.position()) : target.position();
    if (counter) m_Setup.coinUIText = counter;
    AddCoins(startCoin, finalCoin, std::move(anim_Done));
}

void CoinEffect::Set_CoinNumber(int amount) {
    coinNumber = amount;
    MyExtensions::Set_Text(m_Setup.coinUIText, amount);
}

void CoinEffect::Begin(Vec2 origin, int startCoin, int finalCoin, Action anim_Done) {
    // Every caller credits, so the counter only ever climbs; the last coin lands on the final amount either way.
    const int change = std::abs(finalCoin - startCoin);
    // From 0 to 25 with maxCoins 10, ten coins carry 2 each: nine landings show 18, and the last
    // sets 25. With no change one coin still flies, so that the run ends and its action is called.
    const int coins = std::max(std::min(change, m_Setup.maxCoins), 1);
    for (Run& earlier : m_Runs) earlier.shows_Count = false;
    Set_CoinNumber(startCoin);
    // The handle is kept by tweens and timers while other runs come and go; a list's iterators
    // stay valid through that.
    Launch_Next(m_Runs.insert(m_Runs.end(), {.origin = origin,
                                             .finalCoin = finalCoin,
                                             .stepCoinValue = change / coins,
                                             .to_Launch = coins,
                                             .countDownCoin = coins,
                                             .m_Anim_Done = std::move(anim_Done)}));
}

void CoinEffect::Launch_Next(Run_Handle run) {
    // The loop counts on a local copy, because the run may be gone after the final Land.
    if (coinQueue.empty()) {
        // The coins that there is no picture for count as landed. The last of them may end the run.
        for (int left = std::exchange(run->to_Launch, 0); left > 0; --left) Land(run);
        return;
    }
    Object& coin = *coinQueue.front();
    coinQueue.pop_front();
    coin.set_active(true);
    coin.set_position(run->origin + Vec2{engine::cosmetic_random().range(-kSpread / 2, kSpread / 2), 0});
    tween::move_y(*this, coin, run->origin.y - kDrop, kDropSeconds)
        .ease(Ease::InOutQuad)
        .on_complete([this, run, &coin] { Fly(run, coin); });
    // The run still exists here, since coins yet to launch are also counted in countDownCoin.
    if (--run->to_Launch > 0) after(kSecondsBetweenCoins, [this, run] { Launch_Next(run); });
}

void CoinEffect::Fly(Run_Handle run, Object& coin) {
    const float seconds = engine::cosmetic_random().range(kShortestFlight, kLongestFlight);
    tween::move(*this, coin, targetPosition, seconds).ease(Ease::InOutQuad).on_complete([this, run, &coin] {
        coin.set_active(false);
        coinQueue.push_back(coin);
        Land(run);
    });
}

void CoinEffect::Land(Run_Handle run) {
    const bool is_Last = --run->countDownCoin == 0;
    if (run->shows_Count) Set_CoinNumber(is_Last ? run->finalCoin : coinNumber + run->stepCoinValue);
    if (!is_Last) return;
    // The action is moved out before the erase destroys the run, and called last, when the
    // finished run has left the list.
    const Action done = std::move(run->m_Anim_Done);
    m_Runs.erase(run);
    if (done) done();
}
