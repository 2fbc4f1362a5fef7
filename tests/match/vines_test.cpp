// Eilif's vines: they climb, and a moment later sway.
#include "engine/animation/rig.h"
#include "match/models/anim_day_leo.h"
#include "support/game_test.h"

namespace {

using Vines = FoundationTest;

// Climbing again before the sway has begun does not put the sway off: it comes when the first climb set it going.
TEST_F(Vines, SwayWhenTheirFirstClimbIsOverWhateverClimbCameSince) {
    Object& door = engine::create_object("Door");
    Anim_Day_Leo& vines = Anim_Day_Leo::Build_On_Door(door.add_child("Vines"));
    const engine::Rig& rig = *vines.object().get<engine::Rig>();
    vines.Play_Anim();
    run_seconds(1.5f);
    EXPECT_EQ(rig.clip(), "raise");
    vines.Play_Anim();
    run_seconds(1.4f);
    EXPECT_EQ(rig.clip(), "idle");
    EXPECT_TRUE(rig.looping());
}

}  // namespace
