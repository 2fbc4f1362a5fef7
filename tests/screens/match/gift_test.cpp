/*
 * Plays the flying gift box and its reward panel in a loaded match, and checks when the box comes
 * and goes, where it flies and what it gives. The full path is a tap on the box, then the offer
 * with its free or video button, then the reward panel with its claim button. Tests about the
 * reward itself open that panel directly. Saved values, such as the language and unlocked skills,
 * are set before the night is loaded, and the offers for a video depend on the online setting of
 * the app's state.
 */
#include <fmt/format.h>

#include <limits>
#include <set>

#include "defences/devices/ground_controller.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/ui/image.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/settings.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/gift/item_gift_in_game.h"
#include "screens/match/gift/ui_reward_gift_in_home.h"
#include "screens/match/popup_test.h"

namespace {

constexpr char kBox[] = "Item_Gift_In_Game";

// Adds to the popup fixture a short way to the reward: a test that calls reward().Open_UI() needs
// no flight, no offer and no video.
class GiftTest : public PopupTest {
protected:
    static UI_Reward_Gift_In_Home& reward() { return *Canvas_In_Game::Instance->Get_UI_Reward_Gift_In_Home(); }
    // Needs the reward panel to be out: at(0) throws when no icon is found, which fails the test
    // at that point.
    static std::string_view picture() {
        return Find_Targets("UI_Reward_Gift_In_Home/Icon_Reward").at(0)->get<Image>()->sprite().name();
    }
};

TEST_F(GiftTest, TheBoxStaysInReachForItsTimeThenLeavesAndComesBack) {
    start_in_bed();
    for (int turn = 0; turn < 3; ++turn) {
        // A tap point is asked for, not just a shown box, since the player has to be able to reach
        // it. The 40 s cover the 30 s wait between two boxes with 10 s to spare.
        ASSERT_TRUE(run_until([] { return Find_Tap_Point(kBox).has_value(); }, 40));
        for (int second = 0; second < 17; ++second) {
            run_seconds(1);
            ASSERT_TRUE(Find_Tap_Point(kBox)) << "after " << second << " s";
        }
        ASSERT_TRUE(run_until([] { return !is_showing(kBox); }, 15));
        // False here means that the box stayed hidden for all of the 29 s, one second short of its
        // wait.
        EXPECT_FALSE(run_until([] { return is_showing(kBox); }, 29));
    }
}

// The counters, the portraits and the buttons of the head-up display stay readable while the box flies about, and the
// box is seen whole. Its way out, once its time is up, leaves the screen.
TEST_F(GiftTest, TheBoxFliesWholeInTheViewAndOffTheHeadUpDisplaysFigures) {
    using enum Type_Player;
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Eilif, true);
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    constexpr int kShows = 6;
    constexpr int kFramesApart = 3;
    const engine::Rect screen{-engine::kCanvasSize / 2.f, engine::kCanvasSize / 2.f};
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        DataSaved::Set_Current_Language(language);
        start_in_bed({.level = 5,
                      .character = Type_Character::Eilif,
                      .players = 8,
                      .monsters = {{Boss_Dracula, 0}, {Goblin_Melee_Normal_Boss, 0}, {Boss_Were_Wolf, 0}}});
        // Every figure of the display: its words, its icons and its buttons, but not the shades and glows behind them.
        std::vector<Ref<Object>> figures;
        // Collected once for each night, so a figure that is hidden now is still in the list and
        // is checked from the moment it becomes active.
        for (const Ref<Object>& found : Find_Targets("UI_GamePlay/*")) {
            const Vec2 size = found->get<Widget>()->canvas_rect().size();
            // Anything 600 or more in either direction is taken for a backdrop, which the box may
            // cross.
            if ((found->get<Label>() || found->get<Image>()) && found->name() != "Glow" && size.x < 600 && size.y < 600)
                figures.push_back(found);
        }
        // With a short list the overlap checks below would pass while checking next to nothing.
        ASSERT_GT(figures.size(), 20u);
        for (int show = 0; show < kShows; ++show) {
            // Sends away a box that may still be out, and the next call then starts a show at
            // once, so the six flights need no 30 s waits between them.
            Gift_In_Game_Controller::Instance->Start_CD_Time();
            Gift_In_Game_Controller::Instance->Start_Show_Gift();
            const Ref<Object> box = Canvas_In_Game::Instance->object().find(kBox)->find("Box");
            // 1140 frames in steps of 3 give 380 looks at each show. The loop ends before the way
            // out, where the box may cross the edge of the screen.
            for (int frame = 0; frame < 19 * 60; frame += kFramesApart, run_frames(kFramesApart)) {
                const engine::Rect drawn = drawn_rect(*box);
                // Both rectangles are upright, so two opposite corners inside mean that the whole
                // box is inside.
                ASSERT_TRUE(screen.contains(drawn.min) && screen.contains(drawn.max))
                    << "on frame " << frame << " of show " << show;
                for (const Ref<Object>& figure : figures) {
                    if (!figure->active()) continue;
                    ASSERT_FALSE(drawn.overlaps(figure->get<Widget>()->canvas_rect()))
                        << Path_Of(*figure) << " on frame " << frame << " of show " << show;
                }
            }
        }
    }
}

TEST_F(GiftTest, TheFirstIsFreeAndASkippedVideoOnlyPutsOffTheNext) {
    start_in_bed();
    press(kBox, 10);
    press("UI_Gift_In_Game/Btn_Free", 1);
    press("UI_Reward_Gift_In_Home/Btn_Claim", 1);

    press(kBox, 40);
    EXPECT_FALSE(sees("UI_Gift_In_Game/Btn_Free"));
    press("UI_Gift_In_Game/Btn_Ads", 1);
    // Leaving the video early closes the offer with no reward, and the box after it asks for a
    // video again instead of being free.
    skip_video();
    EXPECT_FALSE(is_showing("UI_Gift_In_Game"));
    EXPECT_FALSE(sees("UI_Reward_Gift_In_Home"));

    press(kBox, 40);
    press("UI_Gift_In_Game/Btn_Ads", 1);
    watch_video();
    EXPECT_TRUE(is_showing("UI_Reward_Gift_In_Home"));
}

// A box tapped after it has left the area, in the two seconds before it hides, still reports then that it has left:
// it comes back 30 s later, even over its open offer.
TEST_F(GiftTest, ABoxCaughtOnItsWayOutStillReportsThatItLeft) {
    start_in_bed();
    ASSERT_TRUE(run_until([] { return Find_Tap_Point(kBox).has_value(); }, 40));
    Object& box = *Gift_In_Game_Controller::Instance->object().root().find(kBox);
    // A flight of the test's own, so that the box has left it as soon as it is past these lines.
    const Vec2 corner{440, 550};
    box.get<Item_Gift_In_Game>()->Update_Pos_Bound(corner, -corner);
    // Starts the way out by hand. Past 440 sideways or 550 up or down, the box counts as having
    // left.
    Gift_In_Game_Controller::Instance->Auto_Hide_Item();
    ASSERT_TRUE(run_until(
        [&box, corner] {
            const Vec2 at = box.local_position();
            return std::abs(at.x) > corner.x || std::abs(at.y) > corner.y;
        },
        10));
    press(kBox);
    ASSERT_TRUE(is_showing("UI_Gift_In_Game"));
    // The box hides up to 2 s after it left, and 30 s later it returns: after 31 s it is still
    // away, after 33 s it is back.
    run_seconds(31);
    EXPECT_FALSE(is_showing(kBox));
    run_seconds(2);
    EXPECT_TRUE(is_showing(kBox));
    EXPECT_TRUE(is_showing("UI_Gift_In_Game"));
}

// A later offer covers its video button while no video is there, and looks again every quarter second only until it
// finds one.
TEST_F(GiftTest, ALaterOfferLooksForAVideoOnlyUntilItFindsOne) {
    start_in_bed();
    press(kBox, 10);
    press("UI_Gift_In_Game/Btn_Free", 1);
    press("UI_Reward_Gift_In_Home/Btn_Claim", 1);

    // Set before the box is tapped, because the offer looks for a video as it opens.
    app().state<Settings>().online = false;
    press(kBox, 40);
    EXPECT_TRUE(sees("Btn_Ads/No_Ads"));
    app().state<Settings>().online = true;
    // Just over a quarter of a second, long enough for one more look.
    run_seconds(0.3f);
    EXPECT_FALSE(sees("Btn_Ads/No_Ads"));
    app().state<Settings>().online = false;
    // Time for about four looks: one that still ran would find no video and cover the button
    // again.
    run_seconds(1);
    EXPECT_FALSE(sees("Btn_Ads/No_Ads"));
}

// A device is offered by its picture and "+1": the panel names nothing, money or device.
TEST_F(GiftTest, TheRewardIsItsPictureAndAmountAlone) {
    start_in_bed();
    std::set<std::string_view> pictures;
    for (int gift = 0; gift < 12 && pictures.size() < 3; ++gift) {
        reward().Open_UI();
        run_frames(2);
        const std::string_view shown = picture();
        // All devices count as one kind, so the set is full at three: gold, power and device.
        pictures.insert(shown == "icons/coin" || shown == "icons/power" ? shown : "device");
        std::string words;
        for (const Ref<Object>& found : Find_Targets("UI_Reward_Gift_In_Home/*")) {
            const Ref<Label> label = found->get<Label>();
            if (label && found->active() && !label->text().empty()) words += fmt::format("[{}]", label->text());
        }
        // A panel that named its reward would add another bracketed word and match none of these.
        EXPECT_THAT(words, testing::AnyOf("[+1][Claim][Reward]", "[+200][Claim][Reward]", "[+150][Claim][Reward]"));
        press("UI_Reward_Gift_In_Home/Btn_Claim", 1);
    }
    EXPECT_TRUE(pictures.contains("device"));
}

TEST_F(GiftTest, AnEntryWithATransferIsGivenOnce) {
    start_in_bed();
    reward().Open_UI();
    run_frames(2);
    std::set<Type_Turret> given;
    for (int draw = 0; draw < 2000; ++draw) {
        const Model_Rate_Reward pick = reward().Get_Random_Reward().value();
        // Entries without a transfer may come up again and again, so they are left out of the
        // count.
        if (pick.type_Turret_Transfer == Type_Turret::None) continue;
        EXPECT_TRUE(given.insert(pick.type_Turret).second) << Enum_Name(pick.type_Turret);
    }
}

TEST_F(GiftTest, AFullRoomGetsMoneyWhichLateInTheNightDoublesTheTotalWithoutWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The monster is due at 3000, far beyond the 300 s that this night is played, so nothing
    // disturbs the room.
    start_in_bed({.monsters = {{Type_Player::Boss_Dracula, 3000}}});
    while (map().Check_Is_Empty_Slot_To_Build()) build(Type_Turret::Turret);
    const auto claim = [this] {
        reward().Open_UI();
        press("UI_Reward_Gift_In_Home/Btn_Claim", 1);
        return std::pair(DataSaved::Get_Coin_In_Game(), DataSaved::Get_Energy_In_Game());
    };
    EXPECT_THAT(claim(), testing::AnyOf(std::pair(200, 0), std::pair(0, 150)));

    start_clock();
    ASSERT_TRUE(run_until([] { return game().Get_Time_Increase() >= 300; }, 310));
    // Equal totals show which one was doubled: 1000 becomes 2000 and the other stays as it was.
    DataSaved::Set_Coin_In_Game(1000, false);
    DataSaved::Set_Energy_In_Game(1000, false);
    EXPECT_THAT(claim(), testing::AnyOf(std::pair(2000, 1000), std::pair(1000, 2000)));

    // Doubling kMost - 1 would overflow an int, and so would adding that much to the 1000 in the
    // purse. Both have to stop at kMost.
    human().sum_Coin = human().sum_Energy = 1000;
    DataSaved::Set_Coin_In_Game(kMost - 1, false);
    DataSaved::Set_Energy_In_Game(kMost - 1, false);
    EXPECT_THAT(claim(), testing::AnyOf(std::pair(kMost, kMost - 1), std::pair(kMost - 1, kMost)));
    EXPECT_EQ(std::max(human().Get_Sum_Coin(), human().Get_Sum_Energy()), kMost);
}

// With no tile free, gold or power is drawn after the table's own pick: early gold 70 in 100, late gold on an even draw
// from 99,999.
TEST_F(GiftTest, AFullRoomsMoneyIsGoldByItsOwnDrawEarlyAndLate) {
    start_in_bed({.monsters = {{Type_Player::Boss_Dracula, 3000}}});
    while (map().Check_Is_Empty_Slot_To_Build()) build(Type_Turret::Turret);
    const auto offers_Gold_As_Drawn = [this](bool is_Late) {
        int agreed = 0;
        constexpr int kGifts = 16;
        for (int gift = 0; gift < kGifts; ++gift) {
            // A copy of the game's generator, taken just before the panel opens, foretells its
            // draws without using them up.
            engine::Random draws = engine::random();
            // Stands for the table's pick, which comes first; without it the next draw would be
            // compared with the wrong number.
            draws.range(0.f, 99.f);
            // Early, a 69 is gold and a 70 is power; late, an even number is gold.
            const bool is_Gold = is_Late ? draws.range(0, 99999) % 2 == 0 : draws.range(0, 100) < 70;
            reward().Open_UI();
            run_frames(2);
            agreed += (picture() == "icons/coin") == is_Gold;
            press("UI_Reward_Gift_In_Home/Btn_Claim", 1);
        }
        return agreed == kGifts;
    };
    EXPECT_TRUE(offers_Gold_As_Drawn(false));

    start_clock();
    ASSERT_TRUE(run_until([] { return game().Get_Time_Increase() >= 300; }, 310));
    EXPECT_TRUE(offers_Gold_As_Drawn(true));
}

}  // namespace
