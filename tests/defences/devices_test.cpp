// Building, upgrading and removing devices, and what the earning ones pay.
#include "defences/turrets/turret_controller.h"
#include "defences_test.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "foundation/save/database.h"

using enum Type_Turret;

namespace {

// Adds to the settled match a measure of what the human's devices pay.
class Devices : public DefencesTest {
protected:
    // For tests that call start_night and go_to_bed themselves: the fixture's `room`, which bed()
    // uses, is set by settle_in alone.
    static Bed_Controller& bed_of(Room_Controller& room) { return *room.m_Bed; }
    struct Income {
        int coins, energy;
    };

    // Over whole seconds, once the devices have handed the bed their first.
    Income earn(int seconds) {
        // These two seconds are not counted but do pass in the match: earn(2) takes four seconds,
        // which matters to whatever runs out meanwhile. The result is a difference of balances, so
        // nothing may be spent during it.
        run_seconds(2);
        const Income before{human().sum_Coin, human().sum_Energy};
        run_seconds(static_cast<float>(seconds));
        return {human().sum_Coin - before.coins, human().sum_Energy - before.energy};
    }
};

TEST_F(Devices, EveryKindIsBuiltUpgradedDoesItsJobAndIsRemoved) {
    settle_in({.character = Type_Character::Zues});
    Base_Boss& boss = place_dummy();
    // Stands through the whole test. The Compass is judged by its range, and it is the one turret
    // still counted at the end.
    const auto& turret = static_cast<Turret_Controller&>(build(Turret));
    const float plain_Range = turret.Get_Range();
    const int bed_Coins = bed().Get_Coin_In_Bed();

    // The cast is unchecked, so this job suits only kinds derived from Base_Shooting_Turret.
    const auto shoots = [&](Base_Turret& device) {
        return run_until([&] { return static_cast<Base_Shooting_Turret&>(device).Get_Is_Attacking(); }, 1);
    };
    // One second must bring the bed's coins plus the mine's. The mine's pay is looked up at level
    // 0, where the Energy_Tower job uses the level reached.
    const auto mines = [&](Base_Turret& device) {
        return earn(1).coins == bed_Coins + numbers(device.type_Turret).coin;
    };
    // Takes a pointer to one of the player's counters and makes a job of it: exactly one such
    // device must be counted while it stands.
    const auto counted_In = [](int Data_Player::*count) {
        return [count](Base_Turret&) { return human().*count == 1; };
    };
    // The order matters in one place: Garlic's job leaves the door damaged, which gives
    // Repair_Station, next in the list, something to mend.
    const std::pair<Type_Turret, std::function<bool(Base_Turret&)>> jobs[] = {
        {Energy_Tower, [&](auto& tower) { return earn(1).energy == numbers(Energy_Tower, tower.level_Curr).energy; }},
        {Mine_Bronze, mines},
        {Mine_Silver, mines},
        {Mine_Gold, mines},
        {Mine_Platinum, mines},
        {Mining_Machine, [&](auto&) { return earn(10).coins > 10 * bed_Coins; }},
        {ATM, [&](auto&) { return earn(3).coins > 3 * bed_Coins; }},
        {Compass, [&](auto&) { return turret.Get_Range() == plain_Range * 1.5f; }},
        {Bible, counted_In(&Data_Player::sum_Bibble_Builded)},
        {Electrical, counted_In(&Data_Player::sum_Electric_Builded)},
        {Air_Conditioner, [&](auto&) { return room->Check_Has_Air_Conditioner(); }},
        {Holy_Water, [&](auto&) { return room->Check_Has_Holy_Water_Conditioner(); }},
        {Trap,
         [&](auto&) {
             // `sprung` belongs to the lambda and is kept between calls, so a stun seen in a
             // single frame is enough.
             return run_until([&, sprung = false]() mutable { return sprung |= room->Check_Is_Stun_By_Trap() > 0; }, 1);
         }},
        {Mirror,
         [&](auto&) {
             return run_until([&, shone = false]() mutable { return shone |= room->Check_Stun_By_Mirror() > 0; }, 1);
         }},
        {Garlic,
         [&](auto&) {
             // The dummy goes back to its own maximum health, because the loss is 1% of that: 1 -
             // 0.01 = 0.99. Against the enlarged maximum the same loss would hardly show.
             boss.Get_Health_Bar()->Increae_Max_Health(dummy_own_health, true);
             hit_door(0.05f, boss);
             return std::abs(boss.Get_Percent_Health() - 0.99f) < 1e-4f;
         }},
        {Repair_Station, [&](auto&) { return run_until([&] { return door().Check_Is_Full_Health(); }, 5); }},
        {Cross, [&](auto&) { return hit_door(2), human().immortal; }},
        {Turret_Pierce, shoots},
        {Turret_Bed, shoots},
        {Turret, shoots},
    };

    for (const auto& [kind, does_Its_Job] : jobs) {
        SCOPED_TRACE(Enum_Name(kind));
        // Both counts are taken before building and compared after the removal, so a round must
        // leave the room as it found it.
        const int tiles = count_in<Ground_Controller>(room->object());
        const int owned = human().Get_Total_Builded(kind);
        const Ref<Base_Turret> device = build(kind);
        // More upgrades than there are levels; those past the last must change nothing. Levels
        // count from 0, so a kind with five entries has to stop at level 4.
        upgrade(*device, 25);
        EXPECT_EQ(device->level_Curr + 1, std::ssize(content().devices.Get_Definition(kind).model_Skills));
        EXPECT_EQ(human().Get_Level_Turret(device->object().id()), device->level_Curr);
        // Set anew each round, since Garlic's job lowers it. A device that has gone up a level,
        // other than the Energy_Tower, faces 1e30 instead of 1e6, so that its stronger shots do
        // not finish the dummy.
        boss.Get_Health_Bar()->Increae_Max_Health(device->level_Curr > 0 && kind != Energy_Tower ? 1e30f : kDummyHealth,
                                                  true);
        EXPECT_TRUE(does_Its_Job(*device));

        // Two monsters may finish it in one frame.
        device->On_Died();
        // The second call comes before any frame has run, while the device can still be reached.
        // The counts below would show a second tile or a second subtraction.
        device->On_Died();
        run_frames(2);
        EXPECT_FALSE(device);
        EXPECT_EQ(count_in<Ground_Controller>(room->object()), tiles);
        EXPECT_EQ(human().Get_Total_Builded(kind), owned);
    }
    // What remains is the turret built before the loop.
    EXPECT_EQ(human().sum_Turret_Builded, 1);
}

TEST_F(Devices, ThePlayerEarnsBuildsUpgradesAndSellsByTaps) {
    settle_in();
    // A tap on the map opens the popup, and a tap on the button acts. The second after each gives
    // the popup and then the change time to happen.
    const auto choose = [this](Vec2 place, std::string_view button) {
        tap_map(place);
        run_seconds(1);
        tap(button);
        run_seconds(1);
    };
    // Kept as a plain position, because the tile is gone once it is built on; the later taps reach
    // the turret at the same spot.
    const Vec2 place = room->Get_Free_Grounds().at(0)->position();
    const Model_Price price = content().devices.Get_Definition(Turret).Get_Price_By_Level(0);
    ASSERT_TRUE(run_until([&] { return human().Can_Pay(price); }));
    choose(place, "Btn_Build");
    const Ref<Turret_Controller> turret = room->Get_All_Turret_In_Room().at(0);

    // The door goes up by a direct call, without taps. The turret then has up to 120 s to become
    // upgradable, and its own upgrade is made through the popup.
    upgrade(door(), 1);
    ASSERT_TRUE(run_until([&] { return turret->Check_Can_Upgrade(); }, 120));
    choose(place, "Btn_Upgrade");
    EXPECT_EQ(turret->level_Curr, 1);

    choose(place, "Remove");
    EXPECT_FALSE(turret);
    EXPECT_EQ(human().sum_Turret_Builded, 0);
}

// On the first night the bed's hand comes with the lesson's notices, not with the owner's arrival.
TEST_F(Devices, TheBedsLessonHandComesWithTheLessonsNotice) {
    start_night({.level = 0, .tutorials = true});
    Bed_Controller& bed = bed_of(go_to_bed());
    // If the lesson were not due, the missing hand below would prove nothing.
    ASSERT_TRUE(Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_2));
    Object& holder = *bed.object().find("Tutorial");
    EXPECT_EQ(holder.child_count(), 1);
    // Going to bed has already brought one hand. It is cleared away, with a frame for the
    // destruction to take effect, so that the counts below show which event brings the next: the
    // owner's arrival must leave 0 and the notice must make it 1.
    holder.destroy_children();
    run_frames(1);
    bed.Set_Type_Player(Type_Player::Player_1);
    run_frames(1);
    EXPECT_EQ(holder.child_count(), 0);
    match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial.Set_Value(true);
    run_frames(1);
    EXPECT_EQ(holder.child_count(), 1);
}

// The arrow would offer a step that the tap then refuses as the highest.
// A basic turret and the door: neither has a rule of its own that hides the arrow at its last level.
TEST_F(Devices, AtTheLastLevelNoUpgradeIsOfferedHoweverRichTheOwner) {
    settle_in();
    Base_Turret& turret = build(Turret);
    upgrade(turret, Base_Turret::kLastLevel);
    upgrade(door(), Base_Turret::kLastLevel);
    human().sum_Coin = 1'000'000'000;
    human().sum_Energy = 1'000'000'000;
    // The sums were written directly, so the change has to be announced by hand for the devices to
    // hear of it.
    human().Notify_Coin_Change();
    human().Notify_Energy_Change();
    // Both pointers must have one type for the list to be deduced, hence the cast of the door.
    for (Base_Turret* device : {&turret, static_cast<Base_Turret*>(&door())}) {
        SCOPED_TRACE(Enum_Name(device->type_Turret));
        ASSERT_TRUE(device->Is_Last_Level());
        EXPECT_FALSE(static_cast<Base_Turret_Can_Upgrade&>(*device).Check_Can_Upgrade());
        bool is_Marked = false;
        device->object().for_each<SpriteRenderer>([&](const SpriteRenderer& picture) {
            if (picture.sprite().name() == "marks/upgrade-arrow") is_Marked = picture.object().active_self();
        });
        EXPECT_FALSE(is_Marked);
    }
}

// A tile shows its build slot exactly while it is the human's: one left by a removal shows it from its start, and
// when the room passes to nobody every slot goes, where a device's arrow is left as it was.
TEST_F(Devices, ATilesBuildSlotShowsExactlyWhileTheHumanOwnsIt) {
    settle_in();
    // Reads the picture's own switch, not whether its parents are active. A tile without such a
    // picture counts as not shown.
    const auto is_Slot_Shown = [](const Ground_Controller& tile) {
        bool is_Shown = false;
        tile.object().for_each<SpriteRenderer>([&](const SpriteRenderer& picture) {
            if (picture.sprite().name() == "marks/build-slot") is_Shown = picture.object().active_self();
        });
        return is_Shown;
    };
    Base_Turret& trap = build(Trap);
    const Vec2 place = trap.position();
    trap.Remove_Item_Success();
    // Gives the removed trap time to go and the tile that takes its place time to start.
    run_frames(2);
    const Room_Controller::List<Ground_Controller> tiles = room->Get_Free_Grounds();
    // The new tile is a different object from the one built on, so it is found by the trap's
    // position, which must match exactly.
    const auto fresh = std::ranges::find(tiles, place, [](const auto& tile) { return tile->position(); });
    ASSERT_NE(fresh, tiles.end());
    for (const auto& tile : tiles) EXPECT_TRUE(is_Slot_Shown(*tile));

    // The fall of the bed leaves the room without an owner. The same tiles are then looked at
    // again, with their owner checked first.
    bed().On_Died();
    run_frames(1);
    for (const auto& tile : tiles) {
        ASSERT_EQ(tile->type_Player, Type_Player::None);
        EXPECT_FALSE(is_Slot_Shown(*tile));
    }
}

// A dig that pays nothing, here one that ends after the night, shows no "+N" and no coins flying out.
TEST_F(Devices, AMiningMachinesDigThatPaysNothingShowsNothing) {
    settle_in();
    const Base_Turret& machine = build(Mining_Machine);
    const Object& popup = *machine.object().find("Popup");
    // The popup can be active at scale 0 and still not be seen, so both are asked. Any active
    // particles in the machine count as well.
    const auto shows = [&] {
        bool is_Shown = popup.active() && popup.scale().x > 0;
        machine.object().for_each<Particles>([&](const Particles& coins) { is_Shown |= coins.object().active(); });
        return is_Shown;
    };
    game().Set_Is_End_Level();
    // Looks after every frame for 11 s, so that a popup or coin shown for a single frame is
    // caught, and the failure tells which frame it was.
    for (int frame = 0; frame < 11 * engine::kUpdatesPerSecond; ++frame) {
        run_frames(1);
        ASSERT_FALSE(shows()) << frame;
    }
}

TEST_F(Devices, AGiftIsRegisteredAtItsOwnLevelAndATileIsBuiltOnOnceAndOnlyInTheNight) {
    settle_in();
    const Ref<Ground_Controller> tile = room->Get_Free_Grounds().at(0);
    // The level asked for counts from 1 and level_Curr from 0, so a gift of level 3 stands at 2.
    EXPECT_EQ(tile->Start_Build_New_Turret(Turret, 3)->level_Curr, 2);
    EXPECT_EQ(human().Get_Level_Turret(Turret), 2);
    // No frame has run since the first build, so the used tile is still there to be asked, and
    // must refuse.
    EXPECT_FALSE(tile->Start_Build_New_Turret(Trap));

    const Ref<Room_Controller> vacant = map().Get_Room_Empty({}, true);
    // A tile in a room without an owner refuses too.
    EXPECT_FALSE(vacant->Get_Free_Grounds().at(0)->Start_Build_New_Turret(Trap));

    game().Set_Is_End_Level();
    const Ref<Ground_Controller> late = room->Get_Free_Grounds().at(0);
    EXPECT_FALSE(late->Start_Build_New_Turret(Trap));
    run_frames(1);
    // The refused build must not use up the tile: a frame later it still exists.
    EXPECT_TRUE(late);
}

TEST_F(Devices, TapsOpenThePopupsUntilTheLastLevel) {
    settle_in();
    const auto opens_Upgrade = [this](Base_Turret& device) {
        device.On_Ready_Click_Turret();
        run_seconds(0.5f);
        return is_showing("UI_Upgrade");
    };
    Base_Turret& pierce = build(Turret_Pierce);
    upgrade(pierce, Base_Turret::kLastPiercingLevel);
    // Nothing closes a popup between these checks, so the three devices that must not open one
    // come first. The bed comes last, because its popup would still be showing for any check after
    // it.
    EXPECT_FALSE(opens_Upgrade(pierce));
    EXPECT_FALSE(opens_Upgrade(build(Mining_Machine)));
    EXPECT_FALSE(opens_Upgrade(*map().Get_Room_Empty({}, true)->m_Bed));
    EXPECT_TRUE(opens_Upgrade(bed()));
}

TEST_F(Devices, BoosterAndStudentDoubleOnlyTheBedsOwnGold) {
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_15_Skill_2_Student, true);
    settle_in({.character = Type_Character::Student});
    build(Mine_Bronze);
    const int own = numbers(Bed).coin + 1;
    const int mined = numbers(Mine_Bronze).coin;
    // Before the boosts, each second pays the bed's own coins and the mine's once.
    EXPECT_EQ(earn(10).coins, 10 * (own + mined));

    // The two doublings multiply to 2 x 2 = 4 for the bed's own coins and leave the mine's alone.
    // With the two uncounted seconds of earn, the first measure covers seconds 2 to 4 after this
    // and the second covers 6 to 8, by which time one doubling has ended and the factor is 2.
    human().Notify_Item_Support_Money_X2(true);
    human().Notify_Active_Skill_2(true);
    EXPECT_EQ(earn(2).coins, 2 * (4 * own + mined));
    EXPECT_EQ(earn(2).coins, 2 * (2 * own + mined));
}

TEST_F(Devices, SamisBedMakesPowerAfterAnUpgradeThatIsNotHurried) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Sami, true);
    settle_in({.character = Type_Character::Sami});
    // The unlocked skill alone pays nothing; it takes an upgrade. With the second in settle_in,
    // this also lets four seconds pass before the first one.
    EXPECT_EQ(earn(1).energy, 0);
    upgrade(bed(), 1);
    EXPECT_EQ(earn(2).energy, 2 * Clamped_Entry(content().devices.Get_Definition(Bed).m_Data_Energy, 1));
    // Two upgrades with no time between them are the hurried case, and the bed then makes no
    // power.
    upgrade(bed(), 2);
    EXPECT_EQ(earn(1).energy, 0);
}

// Sami's skill readies the bed's power every 3 s from his arrival, and an upgrade takes it up: before the first 3 s
// an upgrade finds none.
TEST_F(Devices, SamisPowerIsReadiedThreeSecondsAfterHeLiesDown) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Sami, true);
    start_night({.character = Type_Character::Sami});
    Bed_Controller& bed = bed_of(go_to_bed());
    const WorldText& power = *bed.object().find("Energy")->get_below<WorldText>();
    upgrade(bed, 1);
    EXPECT_EQ(power.text(), "+0");
    run_seconds(2);
    upgrade(bed, 1);
    EXPECT_NE(power.text(), "+0");
}

TEST_F(Devices, TheBedsPowerRisesEverySecondForSamiWithHisSkillAndForNoOneElse) {
    // The skill without Sami and Sami without the skill must both fail, so neither alone can be
    // the cause.
    const struct {
        Type_Character owner;
        bool is_Unlocked, rises;
    } cases[] = {
        {Type_Character::Sami, true, true},
        {Type_Character::Sami, false, false},
        {Type_Character::Student, true, false},
    };
    for (const auto& [owner, is_Unlocked, rises] : cases) {
        DataSaved::Set_Is_Unlock_Skill_2(owner, is_Unlocked);
        // settle_in replaces `room` only when it is empty or another is larger, so the room of the
        // night before has to be forgotten first.
        room = {};
        settle_in({.character = owner});
        const Ref<Object> power = bed().object().find("Energy")->find("Popup");
        EXPECT_EQ(run_until([&] { return power->active_self(); }, 3), rises) << Enum_Name(owner) << " " << is_Unlocked;
    }
}

TEST_F(Devices, AComputersBedFallsOnceAndTheNightGoesOn) {
    settle_in({.players = 3});
    const auto& rooms = map().Get_All_Room_Has_Player();
    // With three players, one of the first two rooms is not the human's.
    const Ref<Room_Controller> other = rooms.at(rooms.at(0) == room ? 1 : 0);
    build(Mining_Machine, other);
    build(Energy_Tower, other);
    // The bed falls twice, but the count of players may drop only once, from 3 to 2.
    other->m_Bed->On_Died();
    other->m_Bed->On_Died();
    // Gives the fallen player's machine and tower time to run on without an owner; neither that
    // nor the fall may end the night.
    run_seconds(12);
    EXPECT_EQ(game().Get_Sum_Player_In_Map(), 2);
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());

    // The human's own bed, by contrast, ends the night at once.
    bed().On_Died();
    EXPECT_TRUE(Game_Controller::Get_Is_End_Level());
}

TEST_F(Devices, AStoryMissionIsDoneOnceAndOnlyWhenItsLevelListsIt) {
    constexpr int kDoorMissions[] = {2, 4, 6, 14};
    Database& profile = *Database::instance;
    int level = 0;
    // Searches for the first level whose list holds one of these missions, so the test does not
    // depend on a fixed level.
    const auto lists_Door = [&] {
        return std::ranges::find_first_of(kDoorMissions, profile.ListMissionPass(level, false)) !=
               std::end(kDoorMissions);
    };
    profile.AddLevelMission();
    while (!lists_Door()) ++level;
    settle_in({.mode = Type_Mode_Gameplay::Story_Level, .level = level, .players = 2});

    room->Build_Turret_From_Gift(Energy_Tower, 1, true);
    room->Build_Turret_From_Gift(Repair_Station, 1, true);
    // The other player's door goes to the last level first, and must not count as the human's
    // mission.
    for (const auto& other : map().Get_All_Room_Has_Player()) {
        if (other != room) upgrade(*other->m_Door, Base_Turret::kLastLevel);
    }
    EXPECT_EQ(profile.GetIndexStoryClaimNext(), 0);
    // The door passes several levels in one go, yet the mission may be counted only once: from 0
    // to 1.
    upgrade(door(), Base_Turret::kLastLevel);
    EXPECT_EQ(profile.GetIndexStoryClaimNext(), 1);
}

class EveryCharacter : public DefencesTest, public testing::WithParamInterface<Type_Character> {};

// The fixture fails on any guarded failure.
TEST_P(EveryCharacter, PlaysAWholeNightWithEverySkill) {
    for (const Type_Character character : kAllCharacters) {
        DataSaved::Set_Is_Unlock_Skill_2(character, true);
        DataSaved::Set_Is_Unlock_Skill_3(character, true);
    }
    for (const auto perk : {Type_Skill_Tree::Skill_15_Skill_2_Student, Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter,
                            Type_Skill_Tree::Skill_23_Skill_2_Repairer}) {
        DataSaved::Set_Unlock_Skill_Tree_Player(perk, true);
    }
    // The remainder picks one of the first six monsters, so characters next to each other in the
    // enum meet different ones.
    const Type_Player big = kAllMonsters.at(To_Int(GetParam()) % 6);
    settle_in({.character = GetParam(),
               .players = 3,
               .seconds = 100,
               .monsters = {{big, 0},
                            {Type_Player::Goblin_wizard_Normal_Boss, 10},
                            {Type_Player::Goblin_Melee_Normal_Boss, 40}},
               .computer = GetParam()});
    for (const Type_Turret kind : {Turret, ATM, Energy_Tower, Repair_Station}) build(kind);

    // Twenty turns of 7 s make 140 s, more than the 100 s set for the night, so it must have ended
    // by then. Skill 1 is used on turns 0, 4, 8 and so on, skill 2 on turns 2, 6, 10, which leaves
    // 28 s or more between two uses of the same one.
    for (int turn = 0; turn < 20 && !Game_Controller::Get_Is_End_Level(); ++turn) {
        if (turn % 4 == 0) human().Notify_Active_Skill_1(true);
        if (turn % 4 == 2) human().Notify_Active_Skill_2(true);
        run_seconds(7);
        // An offer left open would stay in the way of the turns that follow; closing it takes one
        // more second.
        if (is_showing("UI_Fix_Door_Now")) close_fix_offer();
    }
    EXPECT_TRUE(Game_Controller::Get_Is_End_Level());
}

// Names each case after its character, so a failure tells who was playing.
INSTANTIATE_TEST_SUITE_P(Defences, EveryCharacter, testing::ValuesIn(kAllCharacters),
                         [](const auto& each) { return Enum_Name(each.param); });

}  // namespace
