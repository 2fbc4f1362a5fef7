// The characters' start points: handed out without repeats until all are gone, in an order of their own.
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "match/map/point_display_player.h"
#include "support/game_test.h"

namespace {

using StartPoints = FoundationTest;

TEST_F(StartPoints, EachIsHandedOutOnceAndTheGamesOwnDrawsAreLeftAlone) {
    struct Case {
        Type_Mode_Gameplay mode;
        std::size_t points;
    };
    for (const Case& mode : {Case{Type_Mode_Gameplay::Story, 8}, Case{Type_Mode_Gameplay::Story_Level, 4}}) {
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode.mode);
        std::vector<Vec2> points;
        // Ten points are made, more than either mode uses, and each x equals its index, so a place
        // handed out can be traced back.
        for (int index = 0; index < 10; ++index) points.push_back({index, 0});
        auto& start = engine::create_object("Start").add<Point_Display_Player>(points);
        // Both generators are copied here, so a copy later tells what the live one would give next
        // had nobody drawn from it.
        const engine::Random game = engine::random();
        const engine::Random shuffles = MyExtensions::Shuffle_Random();

        std::vector<float> handed;
        for (std::size_t count = 0; count < mode.points; ++count) handed.push_back(start.Get_Random_Postion().x);
        // Sorting puts repeats side by side for adjacent_find and the highest index last; in Story
        // that must be below 8, so points 8 and 9 stay unused.
        std::ranges::sort(handed);
        EXPECT_EQ(std::ranges::adjacent_find(handed), handed.end()) << To_Int(mode.mode);
        EXPECT_LT(handed.back(), mode.points) << To_Int(mode.mode);
        // An equal next number means the handing out drew nothing from the game's generator; the
        // shuffle generator must differ, since it did the work.
        EXPECT_EQ(engine::random().next(), engine::Random(game).next()) << To_Int(mode.mode);
        EXPECT_NE(MyExtensions::Shuffle_Random().next(), engine::Random(shuffles).next()) << To_Int(mode.mode);
        // All gone: they are handed out again.
        EXPECT_LT(start.Get_Random_Postion().x, mode.points) << To_Int(mode.mode);
        start.object().destroy();
    }
}

}  // namespace
