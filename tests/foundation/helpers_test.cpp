/*
 * Checks the small helpers shared by the game: number lists, countdown texts, days, shuffles, grid
 * directions, widget insets, unlock conditions, effects and asset loading. Most tests call a plain
 * function and compare its result. The last ones need frames or seconds to pass, because effects
 * and loads finish later and report through callbacks. Those callbacks are tied to a requester,
 * and the tests destroy it or close its scene to show that it is then not called.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/language_manager.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/recycle_bin.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/json_helper.h"
#include "support/game_test.h"

namespace {

using namespace MyExtensions;
using namespace std::chrono_literals;
using engine::create_object;
using testing::ElementsAre;
using Helpers = FoundationTest;

TEST_F(Helpers, NumberListsSkipWhatIsNoNumber) {
    EXPECT_THAT(Convert_String_To_ListInt(""), ElementsAre());
    // Blanks around a number and a plus sign are accepted, and the empty piece is dropped without
    // a word. The three logged pieces are x, 3x, which is refused whole instead of read as 3, and
    // 99999999999, which does not fit an int.
    EXPECT_THAT(Convert_String_To_ListInt("1|| -2 |x|3x|99999999999|+4"), ElementsAre(1, -2, 4));
    EXPECT_EQ(logged("value = "), 3);
    EXPECT_EQ(Convert_ListInt_To_String({1, -2}), "1|-2");
    EXPECT_EQ(Json_Helper::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    EXPECT_THAT(Json_Helper::FromJson<int>(R"({"Items":[1,2]})"), ElementsAre(1, 2));
}

TEST_F(Helpers, CountdownsGainHoursAndDropDays) {
    Label& label = create_object("Timer").add<Label>();
    // 3599 is the last second without an hours part. 90061 is one day, one hour, one minute and
    // one second, and the day is left out. Times below zero are shown as zero.
    for (const auto& [seconds, text] :
         {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {90061, "01:01:01"}, {-65, "00:00"}}) {
        Set_Text_To_Time(label, seconds);
        EXPECT_EQ(label.text(), text);
    }
    Set_Text_To_Time_Free_Key(label, 65, "Free in ");
    EXPECT_EQ(label.text(), "Free in <color=#FFFF00><b>01:05</b></color> ");

    // A countdown that has run past its end, as a timer that fires late finds it.
    Set_Text_To_Time_Hour(label, -3661);
    EXPECT_EQ(label.text(), "00:00:00");
    Set_Text_To_Time_Free_Key(label, -1, "Free in ");
    EXPECT_EQ(label.text(), "Free in <color=#FFFF00><b>00:00</b></color> ");
    Set_Text_To_Time_Hour(label, -1, "Free in ");
    EXPECT_EQ(label.text(), "Free in <color=#FFFF00><b>00:00:00</b></color> ");
}

TEST_F(Helpers, DaysAreCountedByMidnightsAndStampsOutlast2038) {
    // Two minutes apart but on either side of midnight counts as one day, while 23 hours within
    // the same day count as none.
    EXPECT_EQ(Get_Sub_Day(Today() + 1min, Today() - 1min), 1);
    EXPECT_EQ(Get_Sub_Day(Today() + 23h, Today()), 0);
    // A date in 2040 lies past what a signed 32-bit count of seconds can hold, so the stamp must
    // be wider to come back unchanged.
    const DateTime far = std::chrono::local_days(2040y / 6 / 1);
    EXPECT_EQ(TimeStamp_To_Date(Get_TimeStamp(far)), far);
}

TEST_F(Helpers, ShufflesDrawFromASourceOfTheirOwn) {
    // Both are copies of the generators, so each foretells what the real one will give next. If
    // the numbers still match later, nothing else has drawn from it.
    engine::Random game = engine::random();
    engine::Random shuffles = Shuffle_Random();
    std::vector<int> one{7};
    Shuffle(one);
    EXPECT_EQ(Shuffle_Random().next(), shuffles.next()) << "a single element draws nothing";

    std::vector<int> list{1, 2, 3, 4, 5};
    Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(engine::random().next(), game.next()) << "the game's own draws are left as they were";
}

TEST_F(Helpers, DirectionsWorkOnRoundedCells) {
    // Halves round away from zero: -2.5 becomes -3 and 2.5 becomes 3, and one step to the top then
    // gives 4.
    EXPECT_EQ(Get_Straight_Pos({-2.5f, 2.5f}, Type_Direction::Top), Vec2(-3, 4));
    // Both points round to the same cell, and Bottom is the answer when there is no difference.
    EXPECT_EQ(Get_Type_Direction({0, 0}, {0.4f, 0.4f}), Type_Direction::Bottom);
    // -0.5 rounds to -1, and a difference in x decides before y is looked at, even with y at 9.
    EXPECT_EQ(Get_Type_Direction({0, 0}, {-0.5f, 9}), Type_Direction::Left);
    EXPECT_EQ(Get_Corner_Direction_By_Clock(Type_Direction::Left), Type_Direction::Top);
    EXPECT_EQ(Get_Corner_Direction_By_Reflect_Clock(Type_Direction::Left), Type_Direction::Bottom);
}

TEST_F(Helpers, AnInsetMovesOneEdge) {
    Object& parent = create_object("Parent");
    Widget::of(parent).set_size({200, 100});
    Widget& child = Widget::of(parent.add_child("Child"));
    child.stretch();
    SetLeft(child, 20);
    SetTop(child, 10);
    // Starting from 200 by 100, the insets take 20 off the width and 10 off the height. The right
    // and bottom edges stay put, so the centre moves by half of each, to 10 and -5.
    EXPECT_EQ(child.size(), Vec2(180, 90));
    EXPECT_EQ(child.object().local_position(), Vec2(10, -5));
}

TEST_F(Helpers, BloodConditionsOfAPerkHideItsGemConditions) {
    const std::vector blood{kEnumMembers<Type_Skill_Tree>[1].value};
    const std::vector gems{kEnumMembers<Type_Skill_Tree_Gem>[1].value};
    EXPECT_FALSE(My_Utils::Check_Condition_Unlock_Skill_Tree(blood, 1, gems));
    DataSaved::Set_Unlock_Skill_Tree_Player(blood[0], true);
    // The gem condition is still unmet but is not looked at, because there are blood conditions.
    // The number says how many of them must be unlocked, so 2 fails with just one.
    EXPECT_TRUE(My_Utils::Check_Condition_Unlock_Skill_Tree(blood, 1, gems));
    EXPECT_FALSE(My_Utils::Check_Condition_Unlock_Skill_Tree(blood, 2, gems));
    // With no blood conditions the gem ones decide, and none of them is unlocked.
    EXPECT_FALSE(My_Utils::Check_Condition_Unlock_Skill_Tree({}, 1, gems));
}

TEST_F(Helpers, TheChosenLanguageSurvivesARestart) {
    EXPECT_EQ(My_Utils::Get_Name_Type_Level(Type_Level::Hard), "Hard");
    Language_Manager::Instance->UseVietNamese();
    // The name must come out in Vietnamese after the restart, so the choice has to be read back
    // from the save.
    restart();
    EXPECT_EQ(My_Utils::Get_Name_Type_Level(Type_Level::Hard), "Khó");
}

TEST_F(Helpers, AnEffectOutlivesItsAnchorButDoesNotCallARequesterThatIsGone) {
    create_object("Bin").add<Recycle_Bin>();
    Object& anchor = create_object("Anchor");
    anchor.set_position({3, 4});
    std::string done;
    const std::string& name = content().effects.Get_Effect_Destroy_Turret();
    const Ref<Particles> effect = My_Utils::Play_Pref_Effect(name, anchor, app(), [&] { done += "living"; });
    // The same effect at the same place, but requested by the anchor itself, which is destroyed
    // before the effect ends. Its callback must not run.
    My_Utils::Play_Pref_Effect(name, anchor, anchor, [&] { done += "gone"; });
    anchor.destroy();
    run_frames(1);
    EXPECT_EQ(effect->position(), Vec2(3, 4));
    // The extra tenth of a second takes the time past the end of the effect, after which the Ref
    // is empty.
    run_seconds(effect->duration() + 0.1f);
    EXPECT_EQ(done, "living");
    EXPECT_FALSE(effect);
}

TEST_F(Helpers, ALoadEndsLaterAndOnlyForALivingRequester) {
    BundleObjectLoader& loader = *BundleObjectLoader::Instance;
    const std::string& address = content().skeletons.Get_Skeleton_Asset_Boss(Type_Player::Boss_Dracula);
    std::string loaded;
    // None of these callbacks may run inside the call. The text is still empty after the scene
    // change and is filled only by the frames that follow.
    loader.LoadFromFile(app(), address, [&](const auto& model) { loaded += spawn(model).data()->name; });
    loader.LoadFromFile(app().scenes().current(), address, [&](const auto&) { loaded += " for a closed scene"; });
    loader.LoadSkeletonDataAssetFromFile(app(), "nobody", [&](const auto&) { loaded += " nobody"; });
    loader.LoadFromFile(app(), "nowhere", [&](const auto&) { loaded += " nowhere"; });
    loader.LoadObjectFromFile(app(), "nothing", [&](const auto&) { loaded += " nothing"; });
    // Closes the scene that made the second request before any load has ended, so its callback is
    // dropped although the asset exists.
    app().scenes().load("Empty");
    app().scenes().apply_pending_change();
    EXPECT_EQ(loaded, "");

    run_frames(2);
    EXPECT_EQ(loaded, address);
    // A failure is named by the asset alone.
    for (const std::string name : {"skeleton nobody", "nowhere", "nothing"}) {
        EXPECT_EQ(logged(engine::LogLevel::Error, "Fail to load " + name), 1) << name;
        // The message must stop at the name: a colon after it would mean that a reason had been
        // added.
        EXPECT_EQ(logged("Fail to load " + name + ":"), 0) << name;
    }
    EXPECT_NE(loader.Get_Skin_Start_In_Home(), nullptr);
}

}  // namespace
