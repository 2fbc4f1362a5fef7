/*
 * Checks how the health bars count damage, healing and a shield, and when they are drawn. A test
 * builds its bar through make, which gives it a level label and 100 health, then strikes it
 * through hit, whose callbacks write what happened into a shared log.
 */
#include "screens/match/bars/health_bar.h"

#include "foundation/save/data_saved.h"
#include "screens/match/bars/gauge.h"
#include "screens/match/bars/health_bar_ui.h"
#include "support/game_test.h"

namespace {

class HealthBarTest : public FoundationTest {
protected:
    template <class Bar>
    Bar& make(Bar& (*build)(Object&)) {
        Bar& bar = spawn(build);
        label = engine::create_object("Level");
        bar.Set_Obj_Level(label);
        bar.Increae_Max_Health(100, true);
        return bar;
    }

    // The bar calls the first callback when the damage kills and the second when it is survived.
    void hit(Base_Health_Bar& bar, float damage) {
        bar.Take_Damage(
            damage, [this] { heard += "died "; }, [this] { heard += "hurt "; });
    }

    static bool is_drawn(const Base_Health_Bar& bar) { return bar.object().get_below<Gauge>()->enabled(); }

    Ref<Object> label;
    std::string heard;
};

TEST_F(HealthBarTest, ExactAmountsFillAndKill) {
    Health_Bar& bar = make(Health_Bar::Build);
    EXPECT_FALSE(is_drawn(bar));
    hit(bar, 50);
    EXPECT_TRUE(is_drawn(bar));
    // With 50 left, another 80 would go below zero, so the share stops at 0.
    EXPECT_EQ(bar.Get_Percent_Health_Feature(80), 0);

    // A quarter of 100 each time: 50 becomes 75, logged as healed, then 100, logged as full.
    for (int i = 0; i < 2; ++i)
        bar.Increase_Curr_Health(
            0.25f, [&] { heard += "healed "; }, [&] { heard += "full "; });
    EXPECT_FALSE(is_drawn(bar));

    hit(bar, 100);
    EXPECT_EQ(heard, "hurt healed full died ");
    EXPECT_FALSE(label->active());
}

TEST_F(HealthBarTest, TheHitThatBreaksTheShieldAlsoLandsInFull) {
    Health_Bar& bar = make(Health_Bar::Build);
    bar.Set_Is_Full_Health_Skill_Safeguard();
    hit(bar, 40);
    EXPECT_EQ(bar.Get_Cur_Health_Fake(), 60);
    EXPECT_TRUE(bar.Check_Is_Full_Health());

    // The shield has 60 left and breaks, yet the health loses all 70 and not just the 10 left
    // over: 100 - 70 = 30.
    hit(bar, 70);
    EXPECT_EQ(bar.Get_Cur_Health_Fake(), 0);
    EXPECT_EQ(bar.Get_Cur_Health(), 30);
    EXPECT_EQ(heard, "hurt hurt ");
    EXPECT_FALSE(label->active());
}

// Left alone, the shield's fill would still read as the last shield left it, empty, over a shield that is whole.
TEST_F(HealthBarTest, ANewShieldIsDrawnWholeThoughTheLastOneBroke) {
    Health_Bar& bar = make(Health_Bar::Build);
    const Gauge& shield = *bar.object().find("Shield")->get<Gauge>();
    for (int skill = 0; skill < 2; ++skill) {
        bar.Set_Show_Progress_Fake(true);
        bar.Set_Is_Full_Health_Skill_Safeguard();
        EXPECT_EQ(shield.Get_Fill(), 1) << "skill " << skill;
        hit(bar, 100);
        EXPECT_EQ(shield.Get_Fill(), 0);
        bar.Set_Show_Progress_Fake(false);
        bar.Set_Is_Health_After_Time_Skill_Safeguard();
        bar.Increae_Max_Health(100, true);
    }
}

TEST_F(HealthBarTest, AFullMonsterBarHidesOnlyInAChallenge) {
    for (const Type_Mode_Gameplay mode : {Type_Mode_Gameplay::Story, Type_Mode_Gameplay::Challenge}) {
        // Saved before the bar is built, so that it is filled under this mode.
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode);
        Health_Bar_UI& bar = make(Health_Bar_UI::Build);
        EXPECT_EQ(is_drawn(bar), mode != Type_Mode_Gameplay::Challenge) << Enum_Name(mode);
        hit(bar, 1);
        EXPECT_TRUE(is_drawn(bar));
    }
}

}  // namespace
