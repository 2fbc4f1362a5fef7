// Every stun holds a monster, and every stun ends.
#include "engine/animation/rig.h"
#include "match/match_channels.h"
#include "monsters/monster_test.h"

namespace {

// SetUp saves the skill before begin starts the night, and builds the trap once it runs. A test
// that calls begin again starts another night without building the trap anew.
class Stun : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per, true);
        begin();
        build(Type_Turret::Trap);
    }

    static Bool_Global_Variable& booster() { return match_channels().m_Live_Data_Item_SP_Stun; }
    static Bool_Global_Variable& vines() { return match_channels().m_Live_Data_Skill_2_Eilif; }
    static Bool_Global_Variable& safeguard() { return match_channels().m_Live_Data_Skill_2_Safeguard; }
};

// The causes run one after another on the same monster, so each has to be over before the next
// begins; the blow awaited at the end of a round shows that. Trap and mirror have an empty end
// because they run out by themselves, within the 8 s that the blow may take.
TEST_F(Stun, EachCauseStopsTheBlowsUntilItEnds) {
    Base_Boss& monster = send_to_door(kGoblin);
    const struct {
        const char* name;
        Action start, end;
    } causes[] = {
        {"trap", [&] { monster.Check_Stun_By_Trap(); }, [] {}},
        {"mirror", [] { Boss_Manager::Instance->Set_Active_Skill_2_Vampire_Hunter(); }, [] {}},
        {"booster", [] { booster().Set_Value(true); }, [] { booster().Set_Value(false); }},
        {"vines", [] { vines().Set_Value(true); }, [] { vines().Set_Value(false); }},
        {"safeguard", [] { safeguard().Set_Value(true); }, [] { safeguard().Set_Value(false); }},
    };
    for (const auto& [name, start, end] : causes) {
        SCOPED_TRACE(name);
        start();
        run_frames(2);
        EXPECT_EQ(damage_within(2), 0);
        EXPECT_TRUE(monster.Get_Is_Stunning());
        end();
        EXPECT_TRUE(strikes_door(8));
    }
    EXPECT_LT(monster.Get_Percent_Health(), 1) << "the vines hurt";
}

TEST_F(Stun, OneBornIntoAStunStandsUntilTheLastCauseEnds) {
    booster().Set_Value(true);
    Base_Boss& monster = send_sturdy(kGoblin);
    const Vec2 place = monster.position();
    ASSERT_TRUE(monster.Check_Stun_By_Trap());
    // The trap's stun must run out within these 4 s while the booster still holds, or the monster
    // could not move 0.2 s after the booster goes off.
    run_seconds(4);
    EXPECT_EQ(monster.position(), place);
    booster().Set_Value(false);
    run_seconds(0.2f);
    EXPECT_NE(monster.position(), place);
}

TEST_F(Stun, AStunnedMonsterIsDrawnWhereItWasUntilTheStunEnds) {
    Base_Boss& monster = send_sturdy(kGoblin);
    ASSERT_TRUE(monster.Check_Stun_By_Trap());
    run_frames(2);
    const float depth = monster.object().depth();
    // Moving it by hand gives the depth a reason to change: equal now means it is held, different
    // later means it follows again.
    monster.object().set_position(monster.position() - Vec2{0, 1});
    run_frames(2);
    EXPECT_EQ(monster.object().depth(), depth);
    ASSERT_TRUE(run_until([&] { return !monster.Get_Is_Stunning(); }, 10));
    run_frames(2);
    EXPECT_NE(monster.object().depth(), depth);
}

TEST_F(Stun, AMirrorEndsEvenUnderATrapOrSafeguard) {
    Base_Boss& monster = send_sturdy(kGoblin);
    const Action others[] = {[&] { ASSERT_TRUE(monster.Check_Stun_By_Trap()); }, [] { safeguard().Set_Value(true); }};
    for (const Action& other : others) {
        other();
        monster.Set_Stun_By_Skill_2_Vampire_Hunter();
        // The mirror comes last, and its end has to free the monster even in the second round,
        // where the safeguard channel is still on.
        run_seconds(5.1f);
        EXPECT_FALSE(monster.Get_Is_Stunning());
    }
}

// In a challenge a monster that is being hit comes to the front, but not while it is stunned.
TEST_F(Stun, AStunnedMonsterKeepsItsPlaceInTheDrawing) {
    begin({.mode = Type_Mode_Gameplay::Challenge});
    Base_Boss& monster = send_to_door(kGoblin);
    const Rig& figure = *monster.object().get_below<Rig>();
    run_seconds(3);
    const int order = figure.sorting_order();

    monster.Set_Stun_By_Skill_2_Vampire_Hunter();
    monster.Take_Damage(1);
    run_frames(2);
    EXPECT_EQ(figure.sorting_order(), order);

    ASSERT_TRUE(run_until([&] { return !monster.Get_Is_Stunning(); }, 6));
    // The same hit as before, now without a stun, shows that the order stayed put because of the
    // stun and not because hits leave it alone.
    monster.Take_Damage(1);
    run_frames(2);
    EXPECT_GT(figure.sorting_order(), order);
}

TEST_F(Stun, AChannelLeftOnDoesNotReachTheNextNight) {
    // A monster sent while the booster is on is born stunned, so one that comes free after begin
    // shows that the channels were reset.
    for (Bool_Global_Variable* channel : {&booster(), &vines(), &safeguard()}) channel->Set_Value(true);
    begin();
    EXPECT_FALSE(send_sturdy(kGoblin).Get_Is_Stunning());
}

}  // namespace
