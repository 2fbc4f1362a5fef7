/*
 * Checks the toast that reports when saving fails and when it works again, using FullDisk to make
 * writes fail while it is in scope. The fixture saves a changed value frame after frame for longer
 * than a toast shows and collects the caption at each appearance, so a repeated notice would turn
 * up as an extra entry.
 */
#include "screens/saving/ui_save_notice.h"

#include "engine/storage/full_disk.h"
#include "engine/ui/label.h"
#include "foundation/save/data_saved.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class SaveNoticeTest : public GameTest {
protected:
    static constexpr int kFrames = 3 * engine::kUpdatesPerSecond;  // longer than a toast shows
    static constexpr char kToast[] = "UI_Save_Notice/Toast";

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(run_until([&] { return driver().Can_Tap("Btn_Play"); }));
    }

    // Saves something new in each of `kFrames` frames, and returns what the notice said each time it came up.
    std::vector<std::string> Play_And_Save() {
        std::vector<std::string> told;
        bool was_Shown = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The frame number differs from the previous value, so there is something new to write
            // each time.
            DataSaved::Set_Coin(frame, false);
            run_frames(1);
            const bool is_Shown = driver().Sees(kToast);
            // Counts only the change from hidden to shown; a toast that stays up adds one entry,
            // not one per frame.
            if (is_Shown && !was_Shown) told.push_back(Caption());
            was_Shown = is_Shown;
        }
        EXPECT_FALSE(was_Shown) << "the toast does not go";
        return told;
    }

    static std::string Caption() { return Find_Targets(kToast).front()->find("Caption")->get<Label>()->text(); }

    static std::vector<std::string> Tappables() {
        std::vector<std::string> found;
        for (const Tappable& tappable : Find_Tappables()) found.push_back(Path_Of(*tappable.object));
        return found;
    }
};

TEST_F(SaveNoticeTest, AStoreThatCannotWriteIsToldOnceAndSoIsItsRecovery) {
    {
        const FullDisk full;
        EXPECT_THAT(Play_And_Save(), ElementsAre(UI_Save_Notice::Not_Saving_Text().name_EN));
    }
    // The disk has room again once the scope above ends, so this run hears only of the recovery.
    EXPECT_THAT(Play_And_Save(), ElementsAre(UI_Save_Notice::Saving_Again_Text().name_EN));
    EXPECT_EQ(logged("Cannot save"), 1);
    restart();
    // The last value saved in the second run must survive the restart.
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), kFrames - 1);
}

TEST_F(SaveNoticeTest, TheToastTakesNoTap) {
    const auto before = Tappables();
    {
        const FullDisk full;
        DataSaved::Set_Coin(1, false);
        run_seconds(0.5f);
    }
    ASSERT_TRUE(driver().Sees(kToast));
    // The toast is visible at this point, yet the list of tappable paths is the same as before it
    // came.
    EXPECT_EQ(Tappables(), before);
}

}  // namespace
