// The reward effect: coins drop from a point and fly to a counter, which steps to the new amount as they land. Every
// run ends and calls its own done action, even when runs overlap or the panel is hidden meanwhile.
#pragma once

#include <deque>
#include <list>

#include "foundation/prelude.h"

class CoinEffect : public Component {
public:
    struct Setup {
        Sprite coin;
        Ref<Object> m_Pos_Start;      // by default the effect's own object
        Ref<Object> target;           // where the coins fly to: where it stands as the effect is made; by default the
                                      // world's origin
        Ref<Label> coinUIText;        // optional
        Ref<Object> m_Parent_Holder;  // of the coins, and so where they are drawn; by default the effect's own object
        float coin_Size = 72;         // canvas pixels
        int maxCoins = 10;
        float delayShowTime = 0;  // real seconds before the first coin
    };

    explicit CoinEffect(Setup setup) : m_Setup(std::move(setup)) {}

    // `anim_Done` is dropped only when the effect is destroyed first.
    void AddCoins(int startCoin, int finalCoin, Action anim_Done = {});
    void AddCoins(Vec2 collectedCoinPosition, int startCoin, int finalCoin, Action anim_Done = {});
    // These two change the counter, and the second also the target, taken where it stands now, for this run and all
    // later ones.
    void AddCoins(Ref<Label> counter, Vec2 collectedCoinPosition, int startCoin, int finalCoin, Action anim_Done = {});
    // `is_UI_In_Camera` is for a target that stands in the world. An empty counter keeps the old one.
    void AddCoins(bool is_UI_In_Camera, Ref<Label> counter, Object& target, int startCoin, int finalCoin,
                  Action anim_Done = {});

    void TestCoin() { AddCoins(0, 10); }

    // The amount on show.
    int CoinNumber() const { return coinNumber; }
    void Set_CoinNumber(int amount);

private:
    struct Run {
        Vec2 origin;
        int finalCoin = 0;
        int stepCoinValue = 0;
        int to_Launch = 0;
        int countDownCoin = 0;    // not yet landed
        bool shows_Count = true;  // a later run takes the counter over
        Action m_Anim_Done;
    };
    using Run_Handle = std::list<Run>::iterator;

    void on_create() override;

    void Begin(Vec2 origin, int startCoin, int finalCoin, Action anim_Done);
    void Launch_Next(Run_Handle run);
    void Fly(Run_Handle run, Object& coin);
    void Land(Run_Handle run);

    Setup m_Setup;
    Vec2 targetPosition;                // the world's origin until a target is given
    std::deque<Ref<Object>> coinQueue;  // idle coins
    std::list<Run> m_Runs;
    int coinNumber = 0;
};
