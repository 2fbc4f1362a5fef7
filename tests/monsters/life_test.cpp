// A monster from its spawn to its death: levels, damage, the choice of rooms, the retreat, and what a death counts for.
#include <set>

#include "defences/devices/ground_controller.h"
#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "foundation/root_manager.h"
#include "foundation/save/database.h"
#include "match/layers.h"
#include "match/models/model_anim_character.h"
#include "monsters/all_point_restore_health.h"
#include "monsters/bfs.h"
#include "monsters/monster_test.h"

namespace {

using Life = MonsterTest;

class EachKind : public MonsterTest, public testing::WithParamInterface<Type_Player> {};

TEST_P(EachKind, WalksToTheDoorBattersItAndIsShotDead) {
    begin();
    const int blood = DataSaved::Get_Sum_Money();
    // Kept as a Ref, where most tests here take a plain reference, because this one outlives the
    // monster: the Ref turns false once the body has been taken away, and the last line relies on
    // that.
    const Ref<Base_Boss> monster = send_monster(GetParam());
    ASSERT_TRUE(strikes_door());
    const float reach = glm::distance(monster->position(), door().position());
    // Only the wizard stops farther than 1.6 from the door; any other kind has to come within that
    // distance to strike.
    EXPECT_EQ(reach > 1.6f, GetParam() == kWizard) << reach;
    const float interval = monster->Get_Base_Attack_Speed();
    run_seconds(6 * interval);  // a wizard first burns the door
    // A window of 4.5 intervals that opens just after a blow holds the blows at 1, 2, 3 and 4
    // intervals, hence four times the base damage. The spare half interval keeps the fourth blow
    // in and the fifth out, and the wait before it is a whole number of intervals so as not to
    // shift that phase.
    EXPECT_NEAR(damage_within(4.5f * interval), 4 * monster->Get_Base_Damage(), 0.1f);

    monster->Get_Health_Bar()->Increae_Max_Health(0.01f, true);
    // On the tile nearest to it: a wizard keeps its distance, which can be beyond the reach of a turret across the
    // room.
    Ref<Ground_Controller> tile;
    const auto distance = [&](const Ground_Controller& ground) {
        return glm::distance(ground.position(), monster->position());
    };
    for (const auto* tiles : {&human_room().Get_Turret_Slots(), &human_room().Get_Free_Grounds()}) {
        for (const Ref<Ground_Controller>& ground : *tiles) {
            // The first ground is taken while tile is still null; after that only a strictly
            // nearer one replaces it, so on a tie a turret slot wins over a free ground. The room
            // must have at least one of either, since tile is dereferenced below without a check.
            if (!tile || distance(*ground) < distance(*tile)) tile = ground;
        }
    }
    tile->Start_Build_New_Turret(Type_Turret::Turret, 0, false);
    ASSERT_TRUE(run_until([&] { return !monster->Get_Is_Live(); }, 20));
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood + 20);
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), 1);
    // A corpse lies for three seconds before it is removed, so the check comes just after that.
    run_seconds(3.1f);
    EXPECT_FALSE(monster);
}

// The bat, which comes last, only ever comes with Dracula.
INSTANTIATE_TEST_SUITE_P(, EachKind, testing::ValuesIn(kAllMonsters.begin(), kAllMonsters.end() - 1),
                         [](const auto& kind) { return Enum_Name(kind.param); });

// The expected values follow 100 / (1 + armour * (1 - piercing) / 100). Armour 40 with piercing
// 0.3 counts as 28, and 100 / 1.28 is 78.125.
TEST(MonsterRules, ArmourAbsorbsAShareRoundedToFourDecimals) {
    const struct {
        float armour, piercing, left;
    } cases[] = {{0, 0, 100}, {10, 0, 90.91f}, {25, 0, 80}, {100, 0, 50}, {100, 0.5f, 66.67f}, {40, 0.3f, 78.12f}};
    for (const auto& [armour, piercing, left] : cases) {
        // Rounding the absorbed share to four decimals can move a hit of 100 by 0.005, and the two
        // decimals of the table by another 0.005, so the tolerance lies just above their sum. Note
        // that the call takes piercing before armour, the reverse of the table.
        EXPECT_NEAR(Base_Boss::CaculatorDameHasPenetation(100, piercing, armour), left, 0.011f) << armour;
    }
}

TEST(MonsterRules, TheSearchFindsTheShortestWayOrNone) {
    // Edges run one way. From 0 the way to 3 is 0, 2, 3 and not the longer 0, 1, 2, 3. Node 4
    // leads to 0 but nothing leads to 4, and 5 is past the last node, so both of those searches
    // must come back empty.
    const BFS graph({{1, 2}, {2}, {3}, {}, {0}});
    EXPECT_EQ(graph.findPathbyBfs(0, 3), (std::vector{0, 2, 3}));
    EXPECT_FALSE(graph.findPathbyBfs(0, 4));
    EXPECT_FALSE(graph.findPathbyBfs(0, 5));
}

TEST_F(Life, TheLastHealingPointIsForRetreatsOnly) {
    const auto& points =
        engine::create_object("Points").add<All_Point_Restore_Health>(std::vector<Vec2>{{0, 0}, {9, 0}});
    // If the last point could be drawn as often as the first, twenty draws would miss it about
    // once in a million runs, so a pass is no accident.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(points.Get_Random_Point().x, 0);
    // From x = 6 the last point is 3 away and the first 6 away: a retreat may use the point that
    // the random draw leaves out.
    EXPECT_EQ(points.Get_Nearest_Point_Health({6, 0}).x, 9);
}

TEST_F(Life, CatchesUpToItsLevelUnhurtByPlainHits) {
    begin();
    Base_Boss& wolf = send_monster(Type_Player::Boss_Were_Wolf, 3);
    run_frames(2);
    // The hit comes two frames after the spawn, while the monster is still gaining its levels. It
    // is far larger than the monster's health, so the full health found below shows that none of
    // it counted.
    wolf.Take_Damage(1e9f);
    run_seconds(1);

    const Model_Stat_Boss base =
        content().monsters.Get_Data_Info_Boss(wolf.Get_Type_Boss(), game().Get_Level())->stat_Boss;
    EXPECT_EQ(wolf.Get_Level(), 3);
    EXPECT_EQ(Boss_Manager::Instance->Get_Max_Level_Boss(), 3);
    // Three levels multiply damage by 2 each, 2 * 2 * 2 = 8, and health by 1.9 each, 1.9 * 1.9 *
    // 1.9 = 6.859.
    EXPECT_FLOAT_EQ(wolf.Get_Base_Damage(), base.damage * 8);
    EXPECT_FLOAT_EQ(wolf.Get_Health_Bar()->Get_Cur_Health(), base.HP * 6.859f);
    EXPECT_TRUE(wolf.Get_Is_Moving());
}

TEST_F(Life, LevelsUpByItsBlowsRetreatsHealsAndComesBack) {
    begin();
    Base_Boss& monster = send_to_door(kGoblin);
    set_health(monster, 0.5f);
    ASSERT_TRUE(run_until([&] { return monster.Get_Level() == 1; }, 120));
    // Gaining a level raises the maximum, but the share of health left stays as it was: a half
    // before, a half after.
    EXPECT_FLOAT_EQ(monster.Get_Percent_Health(), 0.5f);

    monster.Take_Damage_Percent(0.4f);
    EXPECT_TRUE(monster.Is_Go_Health());
    // The retreat takes the monster off the room's count of attackers at once, not when it reaches
    // the healing point.
    EXPECT_EQ(human_room().Get_Total_Boss_Attack(), 0);
    // None of these may take the place of its walk.
    monster.Force_Attack_PLayer();
    monster.Start_Move_Attack_Player();
    monster.Force_Move_And_Attack_Door(human_room());

    ASSERT_TRUE(run_until([&] { return !monster.Is_Go_Health(); }));
    EXPECT_EQ(monster.Get_Percent_Health(), 1);
    // The place is read in the very frame in which the healing ends, before the monster can walk
    // back towards the door.
    EXPECT_LT(glm::distance(monster.position(), map().Get_Nearest_Point_Health(monster.position())), 0.2f);
    EXPECT_TRUE(strikes_door());
}

TEST_F(Life, InAChallengeItNeitherLearnsNorRetreatsNorTiresOfTheDoor) {
    begin({.mode = Type_Mode_Gameplay::Challenge, .level = 0});
    Base_Boss& monster = send_to_door(kGoblin);
    const Vec2 place = monster.position();
    // In the other modes a tenth of its health and one more hit send a monster off to heal. The 45
    // seconds are also well beyond the twenty after which it would leave a door for another.
    set_health(monster, 0.1f);
    monster.Take_Damage(1);
    run_seconds(45);
    EXPECT_EQ(monster.Get_Level(), 0);
    EXPECT_EQ(monster.position(), place);
}

TEST_F(Life, ComingBackToADoorWithinASecondStillStartsTheAttack) {
    begin({.mode = Type_Mode_Gameplay::Challenge, .level = 0});
    Base_Boss& wizard = send_to_door(kWizard);
    wizard.Force_Attack_PLayer();
    run_frames(10);
    // Without this check the last expectation could be met by the old attack animation, in a
    // monster that had never left off striking.
    ASSERT_EQ(wizard.Get_Curr_Animation(), Type_Animation::Run);
    run_seconds(1);
    EXPECT_EQ(wizard.Get_Curr_Animation(), Type_Animation::Attack);
}

TEST_F(Life, ToursTheRoomsAndTakesTheHumansAtEveryThirdChoice) {
    begin({.level = 8, .players = 4});
    Base_Boss& monster = send_sturdy(kGoblin);
    std::vector<bool> is_Humans;
    std::set<const Room_Controller*> visited;
    while (is_Humans.size() < 9) {
        // A choice may yield no room; it is then left out of the list and the monster simply
        // chooses again. The first entry is the room it took when it was sent.
        if (const Ref<Room_Controller> room = monster.Get_Room_Attacking()) {
            is_Humans.push_back(room == Ref(human_room()));
            visited.insert(room.get());
        }
        monster.Start_Move_To_Door();
    }
    // With nine choices the human's room comes third, sixth and ninth. The other six must spread
    // over at least two computer rooms, which makes three rooms visited with the human's.
    EXPECT_THAT(is_Humans, testing::ElementsAre(false, false, true, false, false, true, false, false, true));
    EXPECT_GE(visited.size(), 3u);

    // The aggressive variant turns from any other room to the human's whole door.
    RootManager::Instance->m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
    monster.Set_Room_Attacking(computer_room());
    monster.Start_Move_To_Door();
    EXPECT_EQ(monster.Get_Room_Attacking(), Ref(human_room()));
}

TEST_F(Life, AnOpenBedComesFirstAndARoomWithACharacterInsideMostChoices) {
    begin({.level = 8, .players = 4});
    Base_Boss& monster = send_sturdy(kGoblin);
    const auto choose = [&] {
        monster.Start_Move_To_Door();
        return monster.Get_Room_Attacking();
    };

    // It hesitates at every second count from two on, and the retry a second later finds the room again.
    Room_Controller& watched = computer_room();
    watched.Set_Has_Character_In_Room(true);
    // The choice made on sending has already counted, so the count is set back to zero for the
    // pattern below to start at its beginning.
    monster.Reset_Count_Room_Has_Player();
    std::vector<bool> is_Watched;
    // No frame runs between these choices, so the retry, due a second later, cannot slip in among
    // them. The fifth choice ends on a hesitation, which leaves that retry to be seen on the next
    // line but one.
    for (int count = 0; count < 5; ++count) is_Watched.push_back(choose() == Ref(watched));
    EXPECT_THAT(is_Watched, testing::ElementsAre(true, true, false, true, false));
    EXPECT_TRUE(run_until([&] { return monster.Get_Room_Attacking() == Ref(watched); }, 1.5f));
    watched.Set_Has_Character_In_Room(false);

    // A door that is gone leaves a bed that every choice goes for until it has fallen.
    Room_Controller& open = computer_room();
    open.m_Door->Public_Kill_Door_Succes();
    run_frames(2);
    ASSERT_TRUE(open.Check_Bed_Not_Kill());
    // Three choices in a row are bound to include one that would otherwise be the human's turn, so
    // the open bed is shown to come before that rule too.
    for (int count = 0; count < 3; ++count) EXPECT_EQ(choose(), Ref(open));
    EXPECT_TRUE(monster.Is_Going_For_Player());
}

TEST_F(Life, LeavesADoorForTheOtherAfterTwentySeconds) {
    begin({.players = 2});
    Base_Boss& monster = send_to_door(kGoblin);
    const Ref<Room_Controller> first = monster.Get_Room_Attacking();
    run_seconds(19.9f);
    EXPECT_EQ(monster.Get_Room_Attacking(), first);
    // The two waits bracket the limit: still there at 19.9 seconds, gone at 20.1, counted from the
    // return of send_to_door.
    run_seconds(0.2f);
    EXPECT_NE(monster.Get_Room_Attacking(), first);
}

TEST_F(Life, InTheLineUpVariantTheThirdMonsterQueues) {
    RootManager::Instance->m_Type_AI_Boss = Type_AI_Boss::Line_Up;
    begin();
    send_to_door(kGoblin);
    send_to_door(kGoblin);
    // Two monsters fill the door. The third is sent without waiting for it to reach the door, as
    // it has to stop at its place in the queue.
    Base_Boss& third = send_sturdy(kGoblin);
    ASSERT_TRUE(run_until([&] { return third.Get_Is_Ready_In_Pos_Line_Up(); }, 15));
    run_seconds(1.5f);
    EXPECT_EQ(third.Get_Curr_Animation(), Type_Animation::Idle);
}

// Sent to a full door on its way to heal, it goes on healing rather than stand in the queue for good.
TEST_F(Life, InTheLineUpVariantAQueueDoesNotTakeThePlaceOfARetreat) {
    RootManager::Instance->m_Type_AI_Boss = Type_AI_Boss::Line_Up;
    begin();
    send_to_door(kGoblin);
    send_to_door(kGoblin);
    Base_Boss& monster = send_sturdy(kGoblin);
    set_health(monster, 0.1f);
    monster.Take_Damage_Percent(0.05f);
    ASSERT_TRUE(monster.Is_Go_Health());
    monster.Force_Move_And_Attack_Door(human_room());
    EXPECT_FALSE(human_room().Check_Contain_In_Boss_Line_Up(monster));
    EXPECT_TRUE(run_until([&] { return !monster.Is_Go_Health(); }, 60));
}

TEST_F(Life, BurnsTickAndPiercingWearsOffInRealTime) {
    begin();
    Base_Boss& monster = send_sturdy(Type_Player::Goblin_Armor_Normal_Boss);
    // Gives the health lost to a deed that starts from full health. It holds only for a monster
    // whose maximum is kSturdy, as send_sturdy makes it.
    const auto lost_To = [&](const Action& deed) {
        set_health(monster, 1);
        deed();
        return kSturdy - monster.Get_Health_Bar()->Get_Cur_Health();
    };
    const float hit = lost_To([&] { monster.Take_Damage(1000); });
    ASSERT_LT(hit, 1000);
    const float two_Burns = lost_To([&] {
        for (const int turret : {1, 2, 2})
            monster.Take_Damage_With_Effect(true, 1000, Type_Bullet_Skill::Witch, turret);
        run_seconds(9);
    });
    // Three hits land in full, but the two from turret 2 share one burn, so there are two burns of
    // six ticks at a tenth of a hit: 3 + 1.2 = 4.2 hits in all. The nine seconds outlast the
    // ticks.
    EXPECT_NEAR(two_Burns, hit * (3 + 2 * 6 * 0.1f), 1);

    monster.Change_Penetation(1, 1);
    EXPECT_FLOAT_EQ(lost_To([&] { monster.Take_Damage(1000); }), 1000);
    // With game time stopped, the piercing can only run out if it is timed by the real clock.
    // Armour then counts again, and the loss is back to that of the first hit.
    engine::clock().set_time_scale(0);
    run_seconds(1.1f);
    EXPECT_FLOAT_EQ(lost_To([&] { monster.Take_Damage(1000); }), hit);
}

// The one-second tick goes on for the three seconds that a corpse lies: a burn that it died with shows again, and
// harms nothing.
TEST_F(Life, ACorpseBurnsOnHarmlesslyUntilItIsTakenAway) {
    begin();
    Base_Boss& monster = send_sturdy(kGoblin);
    const Object& burn = *monster.object().find("Burn");
    monster.Take_Damage_With_Effect(true, 10, Type_Bullet_Skill::Witch, 7);
    ASSERT_TRUE(run_until([&] { return burn.child_count() > 0; }, 1.1f));
    monster.Force_Boss_Die();
    run_frames(1);
    // The flame must be seen to go out at death, or the wait below could be met by the one lit
    // before it.
    ASSERT_EQ(burn.child_count(), 0u);
    EXPECT_TRUE(run_until([&] { return burn.child_count() > 0; }, 1.1f));
}

// Lightning shows on a Zeus bullet's hit when the number that it first draws from 0 to 998, on the source of looks, is
// even.
TEST_F(Life, ZeusLightningShowsOnAnEvenDrawOfAThousand) {
    begin();
    Base_Boss& monster = send_sturdy(kGoblin);
    const Object& splash = *monster.object().find("Splash");
    int shown = 0;
    for (int hit = 0; hit < 60; ++hit) {
        // This is a copy of the generator, taken before the hit, so the test can draw the number
        // that the hit will draw without using it up. Taken after the hit, it would give the next
        // number instead.
        engine::Random looks = engine::cosmetic_random();
        const std::size_t before = splash.children().size();
        monster.Take_Damage_With_Effect(true, 1, Type_Bullet_Skill::Zeus, 7);
        const bool is_Shown = splash.children().size() > before;
        EXPECT_EQ(is_Shown, looks.range(0, 999) % 2 == 0) << hit;
        shown += is_Shown;
    }
    // Guards against a run of odd draws only, in which the comparison above would pass without any
    // lightning having been shown.
    EXPECT_GT(shown, 0);
}

TEST_F(Life, EveryHitStartsTheSparkAfresh) {
    begin();
    Base_Boss& monster = send_sturdy(kGoblin);
    const engine::Particles& spark = *monster.object().get_below<Model_Anim_Character>()->Get_Particle();
    ASSERT_FALSE(spark.loops());
    // The spark has to outlast the 0.1 seconds between the hits, so that the second finds it still
    // playing.
    ASSERT_GT(spark.duration(), 0.2f);
    monster.Take_Damage(1);
    run_seconds(0.1f);
    monster.Take_Damage(1);
    // This ends 0.05 seconds after a spark from the first hit would have stopped and 0.05 before
    // one begun by the second does. With a duration of 0.3, the check falls at 0.35, between 0.3
    // and 0.4.
    run_seconds(spark.duration() - 0.05f);
    EXPECT_TRUE(spark.playing());
}

TEST_F(Life, HolyWaterStrikesOnceBetweenHealings) {
    begin();
    build(Type_Turret::Holy_Water);
    Base_Boss& monster = send_monster(kGoblin);
    ASSERT_TRUE(strikes_door());
    monster.Take_Damage_Percent(0.76f);
    monster.Take_Damage(0);
    // The blow leaves 0.24 and one strike of the water takes a further 0.1. The hit of 0 gives it
    // a second occasion, and a second strike would leave 0.04.
    EXPECT_NEAR(monster.Get_Percent_Health(), 0.14f, 0.001f);
}

TEST_F(Life, DeathsAtTheTimeOutPayNothingButCountForTheProfile) {
    start_night({.seconds = 5, .monsters = {{kGoblin, 0}, {kWizard, 0}, {kDracula, 0}}});
    go_to_bed();
    start_clock();
    const int blood = DataSaved::Get_Sum_Money();
    ASSERT_TRUE(run_until(Game_Controller::Get_Is_End_Level));
    EXPECT_TRUE(monsters().empty());
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood);
    // A monster that is shot dead raises both this count and the money. Those cleared away by the
    // end of the night raise only the profile's own count, by one for each of the three.
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), 0);
    EXPECT_EQ(Database::instance->GetKillBossKill(), 3);
}

// It is told, and the next monsters are called, while its body still stands in the way; only then is it laid down.
TEST_F(Life, AKindsDeathIsToldBeforeTheNextMonstersComeAndBeforeItFalls) {
    begin();
    Base_Boss& monster = send_sturdy(kGoblin);
    const auto has_Body = [&] {
        // Bodies are compared by their owner, so another monster standing on the same spot is not
        // taken for this one.
        return std::ranges::any_of(engine::overlap_circle(monster.position(), 0.01f, Layer_Mask::kBosses),
                                   [&](const Ref<Collider>& body) { return &body->object() == &monster.object(); });
    };
    ASSERT_TRUE(has_Body());
    std::vector<std::pair<int, bool>> heard;
    Boss_Manager::Instance->Get_Data_Boss(kGoblin)->Get_Live_Data_Boss_Die().OnValueChanged.connect(
        monster.object(), [&] { heard.emplace_back(Boss_Manager::Instance->Get_Count_Boss_In_Game(), has_Body()); });
    monster.Take_Damage(1e9f);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_FALSE(has_Body());
    EXPECT_EQ(monsters().size(), 3);  // the last minute's, called at once
}

TEST_F(Life, OneSpawnedAsTheNightEndsNeverStarts) {
    begin();
    Base_Boss& monster = send_monster(kGoblin, 2);
    game().Set_Is_End_Level();
    // A second is enough for a monster of a higher level to catch up and walk, as an earlier test
    // shows, so one that is not live by now was never started.
    run_seconds(1);
    EXPECT_FALSE(monster.Get_Is_Live());
}

TEST_F(Life, AStoryMissionCountsDeathsAcrossMonstersAndOnlyOnce) {
    Database& profile = *Database::instance;
    profile.AddLevelMission();
    constexpr int kTwoDeaths = 13;
    int level = 0;
    while (std::ranges::count(profile.ListMissionPass(level, false), kTwoDeaths) == 0) ++level;
    const auto is_Complete = [&] {
        return profile.Get_Data_Mission_Complete(level, false)
            .at(profile.CheckIndexMissionPass(level, kTwoDeaths, false));
    };

    begin({.mode = Type_Mode_Gameplay::Story_Level, .level = level});
    // The first death is not enough, the second completes the mission, and the third must leave it
    // complete.
    for (const bool expected : {false, true, true}) {
        send_sturdy(kGoblin).Force_Boss_Die();
        EXPECT_EQ(is_Complete(), expected);
    }
    // The index moves on by one only, although the third death meets the mission's condition
    // again.
    EXPECT_EQ(profile.GetIndexStoryClaimNext(), 1);
}

TEST_F(Life, ALevelWithoutAKillMissionCompletesNoneOnADeath) {
    constexpr int kLevel = 0;
    // The list is replaced before the profile and the night are set up, so that neither works from
    // the old missions.
    engine::app().state<Content>().level_Missions.levelMission.at(kLevel).typeLevelMission = {1, 2, 3};
    Database& profile = *Database::instance;
    profile.AddLevelMission();

    begin({.mode = Type_Mode_Gameplay::Story_Level, .level = kLevel});
    send_sturdy(kGoblin).Force_Boss_Die();
    // A death that finds no mission of its kind must mark no entry, not even the first. An empty
    // list would pass here as well.
    EXPECT_THAT(profile.Get_Data_Mission_Complete(kLevel, false), testing::Each(false));
    EXPECT_EQ(profile.GetIndexStoryClaimNext(), 0);
}

}  // namespace
