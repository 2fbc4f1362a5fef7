// Turrets: whom they aim at, how fast they fire, and what their shots do.
#include <numbers>

#include "defences/bullets/rocket_controller.h"
#include "defences/bullets/spawn_pool_bullet_controller.h"
#include "defences/defence_numbers.h"
#include "defences/numbers/dame_label.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences/turrets/turret_onslaught.h"
#include "defences_test.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "foundation/recycle_bin.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/match_channels.h"

using enum Type_Turret;

namespace {

// How far a shot kicks a turret's barrel back, for how many frames, and how many of them it takes to come home.
constexpr float kKick = 0.25f;
constexpr int kKickFrames = 15;
constexpr int kHomeFrames = 9;

class Turrets : public DefencesTest {
protected:
    Turret_Controller& build_turret() { return static_cast<Turret_Controller&>(build(Turret)); }
    static int bullets() { return count_in<Bullet_Controller>(Spawn_Pool_Bullet_Controller::Instance->object()); }
    // The bed turret's own, not the pool's (a rocket is a bullet too).
    static int bed_bullets() {
        const Object& bin = Recycle_Bin::Instance->object();
        return count_in<Bullet_Controller>(bin) - count_in<Rocket_Controller>(bin);
    }

    static bool is_Marked(const Base_Turret& device) {
        bool is_Shown = false;
        device.object().for_each<SpriteRenderer>([&](const SpriteRenderer& picture) {
            if (picture.sprite().name() == "marks/upgrade-arrow") is_Shown = picture.object().active_self();
        });
        return is_Shown;
    }

    // The way a dummy runs from a turret, and a dummy set off at half its range that way.
    static constexpr Vec2 kAway{0.6f, 0.8f};
    Base_Boss& place_dummy_within_half_range(const Base_Turret& turret, float range) {
        Base_Boss& boss = place_dummy();
        boss.object().set_position(turret.position() + kAway * (range / 2));
        return boss;
    }
    // A bullet in flight below `holder`.
    static Ref<Bullet_Controller> bullet_in_flight(Object& holder) {
        Ref<Bullet_Controller> bullet;
        holder.for_each<Bullet_Controller>([&](Bullet_Controller& found) {
            if (found.object().active()) bullet = found;
        });
        return bullet;
    }

    int count_hits(const Base_Boss& boss, float seconds) {
        int hits = 0;
        for (int frame = 0; frame < seconds * engine::kUpdatesPerSecond; ++frame) {
            const float before = boss.Get_Percent_Health();
            run_frames(1);
            hits += boss.Get_Percent_Health() < before;
        }
        return hits;
    }
};

TEST_F(Turrets, TakeTheNearestInRangeAndLetGoOfOneThatLeaves) {
    settle_in();
    Base_Boss& far = place_dummy();
    Base_Boss& near = place_dummy();
    Turret_Controller& turret = build_turret();
    const auto stand = [&](Base_Boss& boss, float part_Of_Range) {
        boss.object().set_position(turret.position() + Vec2{turret.Get_Range() * part_Of_Range, 0});
    };
    const auto target_After = [&](float far_At, float near_At) {
        stand(far, far_At);
        stand(near, near_At);
        run_seconds(0.6f);
        return turret.Get_Target().get();
    };
    EXPECT_EQ(target_After(1.1f, 1.1f), nullptr);
    EXPECT_EQ(target_After(0.9f, 0.5f), &near);
    EXPECT_EQ(target_After(0.2f, 0.5f), &near);
    EXPECT_EQ(target_After(0.2f, 1.1f), &far);
}

TEST_F(Turrets, KeepTheirRhythmAfterTheTargetDies) {
    settle_in();
    Base_Boss& boss = place_dummy();
    Turret_Controller& turret = build_turret();
    boss.object().set_position(turret.position() + Vec2{turret.Get_Range() / 2, 0});
    run_seconds(1);
    ASSERT_TRUE(turret.has_call("Fight_Bullet"));
    boss.Take_Damage(1e9f);
    ASSERT_FALSE(boss.Get_Is_Live());
    run_seconds(3 * numbers(Turret).speed);
    EXPECT_TRUE(turret.has_call("Fight_Bullet"));
    EXPECT_EQ(bullets(), 0);
}

// The door's garlic can kill a monster with the blow it strikes. That blow still draws the turret, to the corpse, which
// the next look lets go of: the live monster it fought is shot again within the second.
TEST_F(Turrets, AreDrawnToAMonsterThatDiedHittingTheDoorOnlyTillTheNextLook) {
    settle_in();
    Ref<Room_Controller> elsewhere;
    map().object().for_each<Room_Controller>([&](Room_Controller& other) {
        if (&other != room.get()) elsewhere = other;
    });
    Base_Boss& passer = place_dummy();
    passer.Set_Room_Attacking(elsewhere);
    Turret_Controller& turret = build_turret();
    passer.object().set_position(turret.position() + Vec2{turret.Get_Range() / 2, 0});
    build(Garlic);
    ASSERT_TRUE(run_until([&] { return turret.Get_Target().get() == &passer; }, 2));

    Base_Boss& biter = place_dummy();
    biter.Set_Room_Attacking(room);
    biter.object().set_position(turret.position() - Vec2{turret.Get_Range() / 2, 0});
    biter.Get_Health_Bar()->Set_Percent_Curr_Health(1e-9f);
    hit_door(0.01f, biter);
    ASSERT_FALSE(biter.Get_Is_Live());
    EXPECT_EQ(turret.Get_Target().get(), &biter);
    EXPECT_GT(count_hits(passer, 1), 0);
    EXPECT_EQ(turret.Get_Target().get(), &passer);
}

// A bullet shows for a second from its shot. The longest flight in a night, at the longest range after a monster
// walking straight away at the top speed, ends within that second; this one is kept in the air past it.
TEST_F(Turrets, ABulletShowsForASecondAndFliesOnHiddenToItsHit) {
    settle_in();
    Turret_Controller& turret = build_turret();
    Base_Boss& boss = place_dummy_within_half_range(turret, turret.Get_Range());
    ASSERT_TRUE(run_until([] { return bullets() > 0; }, 3));
    const Ref<Bullet_Controller> bullet = bullet_in_flight(Spawn_Pool_Bullet_Controller::Instance->object());
    const SpriteRenderer& icon = *bullet->object().get_below<SpriteRenderer>();
    const float health = boss.Get_Percent_Health();
    // It is kept running as fast as the bullet flies, and the bullet was seen within a frame of its shot.
    const auto chase = [&](float seconds) {
        for (int frame = 0; frame < seconds * engine::kUpdatesPerSecond; ++frame) {
            boss.object().set_position(boss.position() + kAway * 0.25f);
            run_frames(1);
        }
    };
    chase(0.9f);
    EXPECT_TRUE(icon.enabled());
    chase(0.2f);
    EXPECT_FALSE(icon.enabled());
    chase(0.4f);
    EXPECT_EQ(boss.Get_Percent_Health(), health);
    EXPECT_TRUE(run_until([&] { return boss.Get_Percent_Health() < health; }, 2));
}

// Onslaught's bed turret makes its bullets itself: one kept in the air past a second is still seen, and it hits and
// is gone, given to no pool.
TEST_F(Turrets, OnslaughtsBulletsShowForTheirWholeFlight) {
    settle_in({.character = Type_Character::Onslaught});
    auto& turret = static_cast<Turret_Onslaught&>(build(Turret_Bed));
    for (const auto& other : std::vector(room->Get_All_Turret_In_Room())) {
        if (other.get() != &turret) other->Remove_Item_Success();
    }
    Base_Boss& boss = place_dummy_within_half_range(turret, turret.Get_Range());
    ASSERT_TRUE(run_until([] { return bed_bullets() > 0; }, 3));
    const Ref<Bullet_Controller> bullet = bullet_in_flight(Recycle_Bin::Instance->object());
    const SpriteRenderer& icon = *bullet->object().get_below<SpriteRenderer>();
    const float health = boss.Get_Percent_Health();
    for (int frame = 0; frame < 1.5f * engine::kUpdatesPerSecond; ++frame) {
        boss.object().set_position(boss.position() + kAway * 0.25f);
        run_frames(1);
        ASSERT_TRUE(icon.enabled()) << frame;
    }
    EXPECT_EQ(boss.Get_Percent_Health(), health);
    EXPECT_TRUE(run_until([&] { return boss.Get_Percent_Health() < health; }, 2));
    run_frames(1);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(bullets(), 0);
}

TEST_F(Turrets, StarsRanksSkillAndPerkMakeTheDamage) {
    constexpr auto kHunter = Type_Character::Vampire_Hunter;
    DataSaved::Set_Is_Show_Star_Lv_SKin(kHunter, 2, false);
    DataSaved::Set_Is_Show_Lv_Rank_SKin(kHunter, 3, false);
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_24_Damage_25_Per, true);
    settle_in({.character = kHunter});
    Turret_Controller& turret = build_turret();
    upgrade(turret, 2);

    const Data_Info_Character& info = content().characters.Get_Data_Info_Character(kHunter);
    const auto& rows = content().ranks.Get_Data_Info_Character(info.m_Rank_Character).m_Info_Type_Rank;
    const float bonus = 5 * rows[0].m_Dame_Increase_With_Each_Level_Star + rows[1].m_Dame_Increase_With_Each_Star +
                        3 * rows[1].m_Dame_Increase_With_Each_Level_Star + info.m_Atk;
    EXPECT_NEAR(turret.Get_Damage(), (numbers(Turret, 2).damage + 4 * bonus) * 1.3f * 2.5f, 0.05f);
}

TEST_F(Turrets, PiercingTurretsFollowPerksOfTheirOwn) {
    using enum Type_Skill_Tree;
    // The basic turret's speed perks do not include this one.
    DataSaved::Set_Unlock_Skill_Tree_Player(Skill_32_Speed_Attack_Turret_Peratation_75_Per, true);
    settle_in();
    Base_Boss& boss = place_dummy();
    auto& turret = static_cast<Base_Shooting_Turret&>(build(Turret_Pierce));
    boss.object().set_position(turret.position() + Vec2{1.5f, 0});

    // Unlocked one after another, and the best one counts. Each is priced in at the next level.
    const std::pair<Type_Skill_Tree, float> kDamagePerks[] = {
        {Skill_2_Damage_5_Per, 1.05f}, {Skill_10_Damage_15_Per, 1.2f}, {Skill_29_Damage_40_Per, 1.2f}};
    int level = 0;
    for (const auto& [perk, factor] : kDamagePerks) {
        DataSaved::Set_Unlock_Skill_Tree_Player(perk, true);
        upgrade(turret, 1);
        EXPECT_NEAR(turret.Get_Damage(), numbers(Turret_Pierce, ++level).damage * factor, 0.01f) << Enum_Name(perk);
    }

    // Its barrel does not recoil.
    const Object& barrel = *turret.object().find("Barrel");
    const Vec2 barrel_At = barrel.local_position();
    for (int frame = 0; frame < 2 * engine::kUpdatesPerSecond; ++frame) {
        run_frames(1);
        ASSERT_EQ(barrel.local_position(), barrel_At) << frame;
    }
    const float frames = std::ceil(numbers(Turret_Pierce, level).speed * 0.25f * engine::kUpdatesPerSecond);
    EXPECT_NEAR(count_hits(boss, 5), 5 * engine::kUpdatesPerSecond / frames, 2);
}

// In the lesson on upgrading a turret, the arrow shows over an unaffordable basic turret but not over a piercing one.
TEST_F(Turrets, OnlyABasicTurretIsMarkedForTheUpgradeLesson) {
    settle_in({.level = 0, .tutorials = true});
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_5));
    const Base_Turret& basic = build_turret();
    const Base_Turret& pierce = build(Turret_Pierce);
    human().sum_Coin = 0;
    human().sum_Energy = 0;
    human().Notify_Coin_Change();
    human().Notify_Energy_Change();
    EXPECT_TRUE(is_Marked(basic));
    EXPECT_FALSE(is_Marked(pierce));
}

// The arrows are their owner's to keep up. When the human's bed falls the room passes to nobody, and its turret and
// its door are left showing the arrows that they showed.
TEST_F(Turrets, ArrowsAreLeftAsTheyWereWhenTheRoomPassesToNobody) {
    settle_in();
    Base_Turret& turret = build_turret();
    human().sum_Coin = 1'000'000'000;
    human().sum_Energy = 1'000'000'000;
    human().Notify_Coin_Change();
    const std::vector<Base_Turret*> devices{&turret, &door()};
    for (const Base_Turret* device : devices) ASSERT_TRUE(is_Marked(*device));

    bed().On_Died();
    run_frames(1);
    ASSERT_TRUE(Game_Controller::Get_Is_End_Level());
    for (const Base_Turret* device : devices) {
        SCOPED_TRACE(Enum_Name(device->type_Turret));
        ASSERT_EQ(device->type_Player, Type_Player::None);
        EXPECT_TRUE(is_Marked(*device));
    }
}

// A device starts with its arrow down, and taking an owner only subscribes the arrow to the owner's purse: it is
// raised at the purse's next change, here one that the test makes before the bed's next payment could.
TEST_F(Turrets, ANewTurretsArrowWaitsForItsOwnersNextChangeOfPurse) {
    settle_in();
    human().sum_Coin = 1'000'000'000;
    human().sum_Energy = 1'000'000'000;
    Turret_Controller& turret = build_turret();
    ASSERT_EQ(human().sum_Coin, 1'000'000'000) << "the bed paid during the build";
    ASSERT_TRUE(turret.Check_Can_Upgrade());
    EXPECT_FALSE(is_Marked(turret)) << "built";
    turret.Set_Type_Player(turret.type_Player);
    EXPECT_FALSE(is_Marked(turret)) << "taken on";

    human().Notify_Energy_Change();
    EXPECT_TRUE(is_Marked(turret));
}

// The upgrade lesson's hand comes a moment after the lesson does, and only if the lesson is still on: a turret
// upgraded in that moment ends it, and no hand is left pointing at the turret through the next lesson.
TEST_F(Turrets, TheUpgradeLessonsHandComesOnlyWhileTheLessonIsOn) {
    settle_in({.level = 0, .tutorials = true});
    Base_Turret& turret = build_turret();
    const auto tell_Lesson = [] {
        DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_5));
        match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial.Set_Value(true);
    };
    const auto has_Hand = [&] { return turret.object().find("Tutorial_Hand") != nullptr; };
    tell_Lesson();
    run_seconds(0.5f);
    EXPECT_TRUE(has_Hand());

    tell_Lesson();
    run_frames(1);
    EXPECT_FALSE(has_Hand());
    upgrade(turret, 1);
    ASSERT_TRUE(Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_6));
    run_seconds(0.5f);
    EXPECT_FALSE(has_Hand());
}

// A shot kicks the barrel back from where it stands, and the barrel comes home.
TEST_F(Turrets, AShotKicksTheBarrelBackAndItComesHome) {
    settle_in();
    Base_Boss& boss = place_dummy();
    const Turret_Controller& turret = build_turret();
    const Object& barrel = *turret.object().find("Barrel");
    const Vec2 rest = barrel.local_position();
    boss.object().set_position(turret.position() + Vec2{1.5f, 0});
    ASSERT_TRUE(run_until([&] { return barrel.local_position().y < rest.y; }, 2));
    float lowest = rest.y;
    for (int frame = 0; frame < kKickFrames; ++frame) {
        lowest = std::min(lowest, barrel.local_position().y);
        run_frames(1);
    }
    EXPECT_NEAR(lowest, rest.y - kKick, 0.02f);
    EXPECT_EQ(barrel.local_position(), rest);
}

// Fired faster than a kick lasts, the barrel neither jumps up at a shot nor sinks more than one kick below its rest.
TEST_F(Turrets, EverySpeedUpStacksAndTheBarrelKeepsToItsKick) {
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_30_Speed_Atk_40_Per, true);
    settle_in({.character = Type_Character::Robot_Cyborg});
    Base_Boss& boss = place_dummy();
    const Turret_Controller& turret = build_turret();
    const Object& barrel = *turret.object().find("Barrel");
    const Vec2 rest = barrel.local_position();
    boss.object().set_position(turret.position() + Vec2{1.5f, 0});
    build(Bible);
    build(Electrical);
    human().Notify_Item_Support_Speed_X2(true);
    run_seconds(2);

    // A step waits for the first frame after it falls due.
    const float frames = std::ceil(numbers(Turret).speed * 0.8f * 0.6f / 8 * engine::kUpdatesPerSecond);
    EXPECT_NEAR(count_hits(boss, 5), 5 * engine::kUpdatesPerSecond / frames, 2);

    // On its eased way home it rises at most half pi times as fast as on average.
    constexpr float kFastestRise = kKick / kHomeFrames * std::numbers::pi_v<float> / 2;
    float height = barrel.local_position().y;
    for (int frame = 0; frame < 2 * engine::kUpdatesPerSecond; ++frame) {
        run_frames(1);
        const float next = barrel.local_position().y;
        ASSERT_GE(next, rest.y - kKick - 1e-4f) << frame;
        ASSERT_LE(next, rest.y + 1e-4f) << frame;
        ASSERT_LE(next - height, kFastestRise) << frame;
        height = next;
    }
}

TEST_F(Turrets, AreSilencedByMonstersButNotByACharmReleasedInFlight) {
    settle_in();
    Base_Boss& boss = place_dummy();
    Turret_Controller& turret = build_turret();
    const auto is_Firing = [&] {
        run_seconds(1);
        return count_hits(boss, 2 * numbers(Turret).speed) > 0;
    };
    turret.Set_Stun(true);
    EXPECT_FALSE(is_Firing());
    turret.Set_Stun(false);
    turret.Set_Charm(boss.position(), true);
    turret.Set_Charm(boss.position(), false);
    EXPECT_TRUE(is_Firing());
    turret.Set_Charm(boss.position(), true);
    EXPECT_FALSE(is_Firing());

    turret.Set_Charm(boss.position(), true);
    turret.Remove_Item_Success();
    run_seconds(1);
    EXPECT_FALSE(Recycle_Bin::Instance->object().find("shots/heart"));
}

TEST_F(Turrets, OnslaughtsGainsATwinBarrelAndThenRockets) {
    settle_in({.character = Type_Character::Onslaught});
    auto& turret = static_cast<Turret_Onslaught&>(build(Turret_Bed));
    for (const auto& other : std::vector(room->Get_All_Turret_In_Room())) {
        if (other.get() != &turret) other->Remove_Item_Success();
    }
    place_dummy().Get_Health_Bar()->Increae_Max_Health(1e12f, true);
    const auto next_Volley = [&] {
        return run_until([] { return bed_bullets() == 0; }) && run_until([] { return bed_bullets() > 0; }, 3)
                   ? bed_bullets()
                   : 0;
    };
    const auto has_Rocket = [] { return count_in<Rocket_Controller>(Recycle_Bin::Instance->object()) > 0; };

    upgrade(turret, Turret_Onslaught::kTwinShotLevel - 1);
    EXPECT_EQ(next_Volley(), 1);
    upgrade(turret, 1);
    EXPECT_EQ(next_Volley(), 2);
    EXPECT_FALSE(run_until(has_Rocket, 6));
    upgrade(turret, 1);
    EXPECT_TRUE(run_until(has_Rocket, 6));
    turret.Remove_Item_Success();
    run_seconds(2);
    EXPECT_FALSE(run_until(has_Rocket, 6));
}

// The rockets go on while their turret stands and has a live target, after the night as in it: the end of the night
// stops the gun's shots, not its rockets, which no longer harm anybody.
TEST_F(Turrets, OnslaughtsRocketsFlyOnAfterTheNightEnds) {
    settle_in({.character = Type_Character::Onslaught});
    auto& turret = static_cast<Turret_Onslaught&>(build(Turret_Bed));
    Base_Boss& boss = place_dummy();
    boss.Get_Health_Bar()->Increae_Max_Health(1e12f, true);
    const auto rockets = [] { return count_in<Rocket_Controller>(Recycle_Bin::Instance->object()); };
    upgrade(turret, Turret_Onslaught::kRocketLevel);
    ASSERT_TRUE(run_until([&] { return rockets() > 0; }, 6));

    game().Set_Is_End_Level();
    const float health = boss.Get_Percent_Health();
    const float wait = 2 * defence_numbers().m_CD_Rocket + 1;
    ASSERT_TRUE(run_until([&] { return rockets() == 0; }, wait));
    EXPECT_TRUE(run_until([&] { return rockets() > 0; }, wait));
    EXPECT_TRUE(run_until([&] { return rockets() == 0; }, wait));
    EXPECT_EQ(boss.Get_Percent_Health(), health);
}

// With an electrical device the effect is played again as a turret takes a target, and each shot switches it: so a
// target found by looking round leaves it crackling, one drawn by a blow on the door leaves it off.
TEST_F(Turrets, AnElectrifiedTurretCracklesAsItTakesItsTarget) {
    settle_in();
    build(Electrical);
    auto& turret = build_turret();
    Base_Boss& boss = place_dummy();
    const Object& crackle = *turret.object().find(content().effects.m_Pref_Effect_Electric);
    turret.Update_Detect_Target();
    ASSERT_TRUE(turret.Get_Is_Attacking());
    EXPECT_TRUE(crackle.active_self());

    boss.object().set_position(room->Get_Position_Bed() + Vec2{100, 0});
    turret.Update_Detect_Target();
    ASSERT_FALSE(turret.Get_Is_Attacking());
    boss.object().set_position(room->Get_Position_Door());
    turret.Update_Target_To_Turret(boss);
    ASSERT_TRUE(turret.Get_Is_Attacking());
    EXPECT_FALSE(crackle.active_self());
}

// A rocket's thrust is added to its speed at each update of the ramp, and a pause does not stop those updates.
TEST_F(Turrets, ARocketGathersSpeedEvenWhileTheNightIsPaused) {
    settle_in();
    Base_Boss& boss = place_dummy();
    Rocket_Controller& rocket =
        spawn(Data_Prefap_In_Game::Get_Pref_Rock_Ket(), Recycle_Bin::Instance->object(), room->Get_Position_Bed());
    rocket.Set_Target({.boss = boss, .speed = 0.01f, .damage = 1});
    rocket.Set_Is_Allow_Follow_Target(true);
    const auto step = [&] {
        const Vec2 from = rocket.position();
        run_frames(1);
        return glm::distance(rocket.position(), from);
    };
    run_seconds(0.3f);
    const float before = step();
    engine::clock().set_time_scale(0);
    run_seconds(1);
    engine::clock().set_time_scale(1);
    EXPECT_GT(step(), 3 * before);
}

TEST_F(Turrets, ANumberFadesStandsStillInAPauseAndIsReused) {
    settle_in();
    const Object& spawner = SpawnDamagePopups::Instance->object();
    SpawnDamagePopups::Show(12.9f, {});
    const WorldText& text = *spawner.get_below<WorldText>();
    EXPECT_EQ(text.text(), "12");
    run_seconds(0.9f);
    engine::clock().set_time_scale(0);
    run_seconds(1);
    EXPECT_NEAR(text.alpha(), 0.5f, 0.1f);
    engine::clock().set_time_scale(1);
    run_seconds(0.2f);
    EXPECT_EQ(count_in<DameLabel>(spawner), 0);

    SpawnDamagePopups::Show(7, {});
    EXPECT_EQ(spawner.child_count(), 1);
    EXPECT_EQ(text.alpha(), 1);
}

}  // namespace
