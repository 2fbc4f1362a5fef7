// Each of the sixteen skills, taught to a monster that is at the human's door.
#include "defences/devices/ground_controller.h"
#include "engine/ui/label.h"
#include "match/match_channels.h"
#include "monsters/kinds/boss_summon.h"
#include "monsters/monster_test.h"
#include "screens/match/bars/health_bar_canvas.h"

namespace {

using enum Type_Skill_Boss;

const Data_Skill_Boss& row(Type_Skill_Boss skill) {
    return content().monster_Skills.Get_Data_Skill_Boss(skill);
}

class Skill : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        begin();
    }

    Turret_Controller& build_turret() { return dynamic_cast<Turret_Controller&>(build(Type_Turret::Turret)); }

    Base_Boss& send_with(Type_Skill_Boss skill, Type_Player kind = kGoblin) {
        Base_Boss& monster = send_to_door(kind);
        monster.Learn_Skill(skill);
        return monster;
    }

    Base_Boss& send_dracula_with_bats() {
        build_turret();
        Base_Boss& dracula = send_with(Skill_P, kDracula);
        EXPECT_TRUE(run_until([&] { return dracula.Get_Summons().size() == 3; }, 5 + row(Skill_P).time_CD));
        run_frames(2);
        return dracula;
    }
};

class Silencing : public Skill, public testing::WithParamInterface<Type_Skill_Boss> {};

TEST_P(Silencing, ATurretHoldsItsFireForAWhileAndNeverForGood) {
    Turret_Controller& turret = build_turret();
    Base_Boss& monster = send_with(GetParam());
    ASSERT_TRUE(run_until([&] { return turret.Is_Blocked(); }, 4));
    ASSERT_TRUE(run_until([&] { return !turret.Is_Blocked(); }, std::max(row(GetParam()).time_Exist, 3.f) + 0.1f));
    EXPECT_FALSE(run_until([&] { return turret.Is_Blocked(); }, row(GetParam()).time_CD - 0.1f));

    ASSERT_TRUE(run_until([&] { return turret.Is_Blocked(); }, 10));
    monster.object().destroy();
    run_frames(1);
    EXPECT_FALSE(turret.Is_Blocked());
}

INSTANTIATE_TEST_SUITE_P(, Silencing, testing::Values(Skill_A, Skill_K, Skill_N),
                         [](const auto& skill) { return Enum_Name(skill.param); });

// A turret built in the same frame as the gaze has not started yet; the gaze holds it all the same, and lets it go in
// time. A stun channel's off notice runs the monster's step at once, before the turret starts.
TEST_F(Skill, AHoldsATurretBuiltInTheSameFrame) {
    Base_Boss& monster = send_to_door(kGoblin);
    monster.Learn_Skill(Skill_A);
    Room_Controller& room = human_room();
    auto& turret = dynamic_cast<Turret_Controller&>(
        *room.Get_Turret_Slots().at(0)->Start_Build_New_Turret(Type_Turret::Turret, 0, false));
    ASSERT_FALSE(turret.Get_Is_Live());
    match_channels().m_Live_Data_Skill_2_Safeguard.Set_Value(false);
    EXPECT_TRUE(turret.Is_Blocked());
    run_frames(2);
    ASSERT_TRUE(turret.Get_Is_Live());
    EXPECT_TRUE(turret.Is_Blocked());
    EXPECT_TRUE(run_until([&] { return !turret.Is_Blocked(); }, row(Skill_A).time_Exist + 0.1f));
}

// N is armed by one step and cast by that step's blow. A stun that takes the blow away must not leave N armed for good,
// never to be cast again.
TEST_F(Skill, NArmedForABlowThatNeverLandsIsCastLater) {
    Turret_Controller& turret = build_turret();
    Base_Boss& monster = send_with(Skill_N);
    ASSERT_TRUE(run_until([&] { return monster.Get_Curr_Animation() == Type_Animation::Attack2; }, 4));
    monster.Set_Stun_By_Skill_2_Vampire_Hunter();
    run_frames(2);
    ASSERT_FALSE(turret.Is_Blocked());
    EXPECT_TRUE(run_until([&] { return turret.Is_Blocked(); }, 15));
}

TEST_F(Skill, BAndCBoostTheirFirstBlowAndThenWaitForTheLock) {
    const struct {
        Type_Skill_Boss skill;
        float (Base_Boss::*read)();
        float factor;
    } boosts[] = {{Skill_B, &Base_Boss::Get_Speed_Attack, 0.5f}, {Skill_C, &Base_Boss::Get_Damage_Attack, 2}};
    for (const auto& [skill, read, factor] : boosts) {
        SCOPED_TRACE(Enum_Name(skill));
        Base_Boss& monster = send_to_door(kGoblin);
        const float plain = (monster.*read)();
        monster.Learn_Skill(skill);
        EXPECT_EQ((monster.*read)(), plain * factor);
        EXPECT_EQ((monster.*read)(), plain);
        run_seconds(3.1f);
        EXPECT_EQ((monster.*read)(), plain * factor);
        run_seconds(row(skill).time_Exist - 3);
        EXPECT_EQ((monster.*read)(), plain);
    }
}

TEST_F(Skill, EFHAndLChangeItsBlows) {
    Base_Boss& wolf = send_to_door(Type_Player::Boss_Were_Wolf);
    const float damage = wolf.Get_Damage_Attack();
    for (const Type_Skill_Boss skill : {Skill_E, Skill_F, Skill_L}) wolf.Learn_Skill(skill);
    set_health(wolf, 0.5f);
    EXPECT_FLOAT_EQ(wolf.Get_Damage_Attack(), damage * 1.1f);
    EXPECT_FLOAT_EQ(wolf.Get_Speed_Attack(), 0.9f);
    EXPECT_TRUE(wolf.object().find("blood_mist")->active());

    for (int times = 0; times < 3; ++times) wolf.Learn_Skill(Skill_H);
    EXPECT_FLOAT_EQ(wolf.Get_Speed_Attack(), 0.45f);
    build(Type_Turret::Air_Conditioner);
    EXPECT_FLOAT_EQ(wolf.Get_Speed_Attack(), 0.45f * 1.1f);
}

TEST_F(Skill, GPutsOffTheNextLevel) {
    Base_Boss& patient = send_with(Skill_G);
    for (int times = 0; times < 9; ++times) patient.Learn_Skill(Skill_G);
    Base_Boss& later = send_to_door(kGoblin);
    ASSERT_TRUE(run_until([&] { return later.Get_Level() == 1; }, 120));
    EXPECT_EQ(patient.Get_Level(), 0);
}

TEST_F(Skill, DIAndMHealButNotTheDead) {
    const auto healed = [&](Type_Skill_Boss skill, const std::function<float(Base_Boss&)>& seconds) {
        Base_Boss& monster = send_monster(kGoblin);
        EXPECT_TRUE(run_until([&] { return monster.Get_Is_Take_Damaged_To_Room(); }));
        set_health(monster, 0.3f);
        monster.Learn_Skill(skill);
        monster.Take_Damage(0);
        run_seconds(seconds(monster));
        const float share = monster.Get_Percent_Health() - 0.3f;
        const float blows = share * monster.Get_Health_Bar()->Get_Max_Health() / monster.Get_Base_Damage();
        monster.Force_Boss_Die();
        run_seconds(4);
        return std::pair(share, blows);
    };
    EXPECT_NEAR(healed(Skill_D, [](Base_Boss&) { return 2.5f * row(Skill_D).time_CD; }).first, 0.03f, 1e-4f);
    EXPECT_NEAR(healed(Skill_I, [](Base_Boss& boss) { return 2.5f * boss.Get_Base_Attack_Speed(); }).second, 0.2f,
                1e-3f);
    EXPECT_NEAR(healed(Skill_M, [](Base_Boss&) { return 3.5f; }).first, 0.3f, 1e-4f);
    EXPECT_NEAR(healed(Skill_M, [](Base_Boss&) { return 1.05f; }).first, 0.1f, 1e-4f);
}

TEST_F(Skill, JWrecksOneTurretAndRests) {
    build_turret();
    build_turret();
    send_with(Skill_J);
    run_seconds(10);
    EXPECT_EQ(human_room().Get_Sum_Turret_In_Room(), 1);
}

TEST_F(Skill, OBurnsTheDoor) {
    send_with(Skill_O);
    EXPECT_GT(damage_within(10), 0.05f * kSturdy);
}

TEST_F(Skill, AMirrorStunsAfterTheSkillHasTakenEffect) {
    Turret_Controller& turret = build_turret();
    for (int mirrors = 0; mirrors < 6; ++mirrors) build(Type_Turret::Mirror);
    Base_Boss& monster = send_with(Skill_A);
    ASSERT_TRUE(run_until([&] { return monster.Get_Is_Stunning(); }, 120));
    EXPECT_TRUE(turret.Is_Blocked());
    EXPECT_TRUE(strikes_door(5));
}

TEST_F(Skill, PCallsThreeBatsThatFightFollowAndDieWithDracula) {
    Base_Boss& dracula = send_dracula_with_bats();
    const std::vector<Ref<Boss_Summon>> bats = dracula.Get_Summons();
    for (const Ref<Boss_Summon>& bat : bats) bat->Get_Health_Bar()->Increae_Max_Health(kSturdy, true);
    run_seconds(4);
    EXPECT_EQ(monsters().size(), 4u);
    EXPECT_EQ(human_room().Get_Total_Boss_Attack(), 4);

    set_health(dracula, 0.1f);
    dracula.Take_Damage(0);
    ASSERT_TRUE(run_until([&] { return !dracula.Get_Is_Moving(); }));
    for (const Ref<Boss_Summon>& bat : bats) EXPECT_LT(glm::distance(bat->position(), dracula.position()), 1.5f);

    bats[1]->Boss_Died(true);
    EXPECT_TRUE(dracula.Has_Free_Summon_Slot());
    dracula.Boss_Died(true);
    for (const Ref<Boss_Summon>& bat : bats) EXPECT_FALSE(bat->Get_Is_Live());
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), 1);
}

// While Dracula runs, each bat keeps to its slot beside him: one put a tile away is back at it a frame later.
TEST_F(Skill, WhileDraculaRunsEachBatKeepsToItsSlot) {
    Base_Boss& dracula = send_dracula_with_bats();
    door().Public_Kill_Door_Succes();
    const auto is_Running = [&] {
        return dracula.Get_Curr_Animation() == Type_Animation::Run && !dracula.Get_Is_Spam_Attack();
    };
    ASSERT_TRUE(run_until(is_Running, 5));
    const Ref<Boss_Summon> bat = dracula.Get_Summons().front();
    const Object& slot = *dracula.Pos_Summon_Boss().at(bat->Get_Slot());
    bat->object().set_position(slot.position() + Vec2{1, 0});
    const Vec2 slot_Before = slot.position();
    run_frames(1);
    // All but a tenth of the tile is made up, besides the slot's own move in that frame.
    const float slot_Moved = glm::distance(slot.position(), slot_Before);
    EXPECT_LT(glm::distance(bat->position(), slot.position()), 0.1f + slot_Moved);

    // Carried along, a bat still has a walk of its own, which it keeps to when Dracula stops.
    dracula.Set_Stun_By_Skill_2_Vampire_Hunter();
    const Vec2 stopped = bat->position();
    run_seconds(0.5f);
    EXPECT_GT(glm::distance(bat->position(), stopped), 0.2f);
}

// A bat that a stun stops on its way to a bed sets out again when it is freed: taking its arrival for done would kill
// the sleeper from across the room. Dracula is held meanwhile, and only the bat farthest from the bed is kept.
TEST_F(Skill, ABatStoppedOnItsWayToABedTakesItOnlyOnceThere) {
    Base_Boss& dracula = send_dracula_with_bats();
    const Ref<Bed_Controller> bed = human_room().m_Bed;
    const Vec2 sleeper = bed->position();
    door().Public_Kill_Door_Succes();
    const auto are_Going = [&] {
        return std::ranges::all_of(dracula.Get_Summons(), [](const auto& bat) { return bat->Is_Going_For_Player(); });
    };
    ASSERT_TRUE(run_until(are_Going, 5));
    std::vector<Ref<Boss_Summon>> bats = dracula.Get_Summons();
    std::ranges::sort(bats, std::greater{}, [&](const auto& bat) { return glm::distance(bat->position(), sleeper); });
    for (std::size_t other = 1; other < bats.size(); ++other) bats[other]->Boss_Died(true);
    const Ref<Boss_Summon> bat = bats.front();
    ASSERT_GT(glm::distance(bat->position(), sleeper), 2);
    bat->Get_Health_Bar()->Increae_Max_Health(kSturdy, true);

    Boss_Manager::Instance->Set_Active_Skill_2_Vampire_Hunter();
    run_seconds(4.5f);
    dracula.Set_Stun_By_Skill_2_Vampire_Hunter();
    ASSERT_TRUE(run_until([&] { return !bed; }, 5));
    EXPECT_LT(glm::distance(bat->position(), sleeper), 1);
}

// Called in the frame of its parent's death, or killed in the frame it was called, a bat that has not started yet still
// dies whole: it is told, falls and is taken away 3 s later, and it never comes to life.
TEST_F(Skill, ABatThatDiesBeforeItStartsDiesWholeAndNeverLives) {
    int bat_Deaths = 0;
    Boss_Manager::Instance->Get_Data_Boss(Type_Player::Bat_Summoned_Boss_Of_Dracula)
        ->Get_Live_Data_Boss_Die()
        .OnValueChanged.connect(Boss_Manager::Instance->object(), [&] { ++bat_Deaths; });
    for (const bool is_Parent_Killed : {true, false}) {
        SCOPED_TRACE(is_Parent_Killed ? "with Dracula" : "alone");
        Base_Boss& dracula = send_sturdy(kDracula);
        dracula.Spawn_Boss_Summon();
        const Ref<Boss_Summon> bat = dracula.Get_Summons().front();
        const int deaths_Before = bat_Deaths;
        is_Parent_Killed ? dracula.Force_Boss_Die() : bat->Boss_Died(true);
        EXPECT_TRUE(std::ranges::none_of(
            monsters(), [&](const Ref<Base_Boss>& monster) { return &monster->object() == &bat->object(); }));
        EXPECT_EQ(bat_Deaths, deaths_Before + 1);
        EXPECT_TRUE(dracula.Has_Free_Summon_Slot());

        run_frames(2);
        ASSERT_TRUE(bat);
        EXPECT_FALSE(bat->Get_Is_Live());
        EXPECT_EQ(bat->Get_Curr_Animation(), Type_Animation::Die);
        bat->Boss_Died(true);
        EXPECT_EQ(bat_Deaths, deaths_Before + 1);
        run_seconds(2.8f);
        EXPECT_TRUE(bat);
        run_seconds(0.3f);
        EXPECT_FALSE(bat);
    }
}

// A summon that lands in the frame of its caller's death: the bat would outlive the one it dies with, and beat at the
// door alone for the rest of the night.
TEST_F(Skill, ABatWhoseCallerDiedBeforeItStartsLeavesAtOnce) {
    Base_Boss& dracula = send_sturdy(kDracula);
    dracula.Force_Boss_Die();
    dracula.Spawn_Boss_Summon();
    const Ref<Boss_Summon> bat = dracula.Get_Summons().front();
    run_frames(2);
    EXPECT_FALSE(bat);
    EXPECT_TRUE(std::ranges::none_of(monsters(),
                                     [](const Ref<Base_Boss>& monster) { return monster && monster->Is_Summoned(); }));
    EXPECT_TRUE(dracula.Has_Free_Summon_Slot());
}

TEST_F(Skill, ABatShowsItsLevelAndTakesItsBarAndLabelWhenItDies) {
    Base_Boss& dracula = send_sturdy(kDracula);
    const Object& labels = Health_Bar_Canvas::Instance->Get_Parent_Txt_Level();
    const Object& bars = Health_Bar_Canvas::Instance->Get_Parent_Progress_Bar();
    const std::size_t labels_Before = labels.children().size(), bars_Before = bars.children().size();
    dracula.Spawn_Boss_Summon();
    run_frames(2);
    ASSERT_EQ(labels.children().size(), labels_Before + 1);
    const Object& label = *labels.children().back();
    EXPECT_EQ(label.get<Label>()->text(), "Lv 1");
    EXPECT_EQ(bars.children().size(), bars_Before + 1);

    // The label keeps to a point of its own.
    const Ref<Boss_Summon> bat = dracula.Get_Summons().front();
    Object& label_Point = *bat->object().find("Level_Label");
    label_Point.set_local_position(label_Point.local_position() + Vec2{0.5f, 0.25f});
    run_frames(1);
    EXPECT_LT(glm::distance(label.position(), label_Point.position()), 1e-4f);
    EXPECT_LT(glm::distance(bars.children().back()->position(), bat->object().find("Health_Bar")->position()), 1e-4f);

    dracula.Get_Summons().front()->Boss_Died(true);
    run_frames(2);
    EXPECT_EQ(labels.children().size(), labels_Before);
    EXPECT_EQ(bars.children().size(), bars_Before);
}

TEST_F(Skill, BatsThatTheTimeOutEndsBeforeTheyLiveGiveTheirSlotsBack) {
    Base_Boss& dracula = send_sturdy(kDracula);
    for (int bat = 0; bat < 3; ++bat) dracula.Spawn_Boss_Summon();
    ASSERT_FALSE(dracula.Has_Free_Summon_Slot());
    EXPECT_EQ(Boss_Manager::Instance->Get_First_Boss_Live(), Ref(dracula));
    EXPECT_TRUE(dracula.Has_Free_Summon_Slot());
}

TEST_F(Skill, DraculaGetsHisBatsInTheStoryButNeverInAChallenge) {
    const auto bats_At = [&](Type_Mode_Gameplay mode, int level) {
        begin({.mode = mode, .level = 1});
        Base_Boss& dracula = send_monster(kDracula, level);
        EXPECT_TRUE(run_until([&] { return dracula.Get_Level() == level; }, 5));
        return dracula.Get_Level_Skill(Skill_P);
    };
    EXPECT_EQ(bats_At(Type_Mode_Gameplay::Story_Level, std::max(row(Skill_P).min_Level_Boss, 1)), 1);
    EXPECT_EQ(bats_At(Type_Mode_Gameplay::Challenge, 12), 0);
}

}  // namespace
