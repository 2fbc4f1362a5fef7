/*
 * Credits gems or blood and flies them to the frame's counters. Credit raises the saved balance
 * quietly; Play then runs the coin effect up to that balance and notifies the listeners from the
 * effect's callback. Credit has to come before Play, which works out the starting number by
 * subtraction.
 */
#include "screens/home/reward_flight.h"

#include "foundation/components/coin_effect.h"
#include "foundation/save/data_saved.h"
#include "screens/home/canvas_home.h"
#include "screens/widgets/node.h"

Reward_Flight& Reward_Flight::Build(Object& object, const Canvas_Home& canvas) {
    const auto effect = [&](const char* name, const char* coin, const Canvas_Home::Counter& counter) -> CoinEffect& {
        return kit::Box(object, name)
            .object()
            .add<CoinEffect>(
                CoinEffect::Setup{.coin = engine::sprite(coin), .target = counter.icon, .coinUIText = counter.amount});
    };
    auto& self = object.add<Reward_Flight>();
    self.m_Coin_Effect = effect("Gems", "icons/gem", canvas.m_Gem_Counter);
    self.m_Money_Effect = effect("Blood", "icons/blood", canvas.m_Blood_Counter);
    return self;
}

void Reward_Flight::Credit(Type_Reward currency, int amount) {
    (currency == Type_Reward::Coin ? DataSaved::Increase_Coin : DataSaved::Increase_Money)(amount, false);
}

void Reward_Flight::Play(Type_Reward currency, int amount, Vec2 from, Action done) {
    // Coin stands for the gems, and any other type is handled as blood, here as in Credit.
    const bool is_Gems = currency == Type_Reward::Coin;
    const int balance = is_Gems ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money();
    CoinEffect& effect = is_Gems ? *m_Coin_Effect : *m_Money_Effect;
    // A balance of 120 after a credit of 20 is counted from 100 to 120.
    effect.AddCoins(from, balance - amount, balance, [is_Gems, done = std::move(done)] {
        (is_Gems ? DataSaved::Notify_Data_Coin_Change : DataSaved::Notify_Data_Money_Change)();
        if (done) done();
    });
}
