// A new player who does only what the hands point at, by taps and drags alone.
#include <gtest/gtest.h>

#include "foundation/save/data_saved.h"
#include "playtest/playtest.h"

namespace {

constexpr int kMissions = 7;
// The hands alone build too little to hold a monster that has grown by its blows, so the night is won only when the
// monsters go for other rooms, as they do on this seed.
constexpr std::uint64_t kSeed = 5;

int Missions_Done() {
    return DataSaved::Get_Index_Claimed_Mission_Tutorial();
}

// Drags for a moment the way that the guiding hand points, which at rest is left.
void Run_Where_The_Hand_Points(Playtest& game) {
    game.Until("Layout_Hand", 2);
    const Vec2 way = -engine::direction_of(Find_Targets("Layout_Hand").front()->rotation());
    const Vec2 thumb{0, -500};
    game.Drag(thumb, thumb + way * 300.f, 0.3f);
}

bool Tap_If_Possible(Playtest& game, std::string_view target) {
    const std::optional<Vec2> point = Find_Tap_Point(target);
    if (point) game.Tap_At(*point);
    return point.has_value();
}

void Obey_A_Hand(Playtest& game) {
    for (const char* hand : {"Tutorials/Hand", "UI_Build/Hand", "UI_Upgrade/Hand"}) {
        if (Tap_If_Possible(game, hand)) return;
    }
    if (game.Sees("UI_Build") || game.Sees("UI_Upgrade")) return;
    for (const Ref<Object>& hand : Find_Targets("Tutorial_Hand")) {
        if (const std::optional<Vec2> point = Find_Tap_Point(*hand->parent())) return game.Tap_At(*point);
    }
}

TEST(FirstNight, TheHandsLeadFromAFreshSaveToTheClaimedWin) {
    Playtest game({.seed = kSeed});
    game.Tap("UI_Home/Btn_Play", 30);
    game.Tap("UI_Select_Level/Level_1/Cell", 5);
    game.Tap("UI_Waiting_Room/Btn_Ready", 30);
    game.Until("UI_Notice_Count_Down_Start_Game");
    game.Expect("UI_Notice_Tutorials/\"1/7\"");

    for (int drags = 0; drags < 60 && game.Sees("Joystick"); ++drags) Run_Where_The_Hand_Points(game);
    ASSERT_EQ(Missions_Done(), 1);
    ASSERT_TRUE(game.Sees("UI_Notice_Count_Down_Start_Game")) << "the bed was found only after the count-down";

    for (int looks = 0; looks < 1200 && !game.Sees("UI_Win_Lose"); ++looks) {
        game.Wait(0.5f);
        Obey_A_Hand(game);
    }
    EXPECT_EQ(Missions_Done(), kMissions);
    game.Expect_No("UI_Notice_Tutorials");

    game.Until("UI_Reward_Mission_Complete");
    EXPECT_FALSE(game.Can_Tap("UI_Win_Lose/Btn_Claim_Ads"));
    game.Tap("UI_Reward_Mission_Complete/Btn_Claim");
    game.Tap("UI_Win_Lose/Btn_Claim", 10);
    game.Until("UI_Home");
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tutorial());
    EXPECT_TRUE(DataSaved::Get_Level_Complete(0));
}

}  // namespace
