// The game at home on a new save, for tests that spend money there.
#pragma once

#include <gtest/gtest.h>

#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "playtest/playtest.h"

class ShoppingTest : public testing::Test {
protected:
    void SetUp() override { game.Until_No("LoadingManager"); }

    void Restart() {
        game.Restart();
        game.Until_No("LoadingManager");
    }

    static void Give(int gems, int blood) {
        DataSaved::Set_Coin(gems, true);
        DataSaved::Set_Money(blood, true);
    }

    void Watch_Video() {
        game.Until("UI_Video_Card");
        game.Until_No("UI_Video_Card");
        game.Step(3);
    }

    Playtest game;
};
