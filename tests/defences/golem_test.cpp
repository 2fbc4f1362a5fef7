// A golem's life: patrol, fights, levels, stuns, death and return.
#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "defences/golems/golem_movement.h"
#include "defences/golems/golem_skill.h"
#include "defences_test.h"
#include "engine/animation/rig.h"
#include "engine/ui/input.h"
#include "foundation/animations.h"
#include "foundation/recycle_bin.h"

namespace {

class Golems : public DefencesTest {
protected:
    void raise_golem(Type_Character character = Type_Character::Calida) {
        DataSaved::Set_Is_Unlock_Skill_3(character, true);
        settle_in({.character = character});
        golem = bed().Get_Golem();
    }
    Health_Bar_UI& health() const { return *golem->Get_Golem_Skill()->Get_Health_Bar(); }
    // A wizard attacking the room hits the golem, which runs off to fight it.
    Base_Boss& hit_By_A_Shooter() {
        Base_Boss& wizard = place_dummy(Type_Player::Goblin_wizard_Normal_Boss);
        wizard.Set_Room_Attacking(room);
        room->Add_Boss_Attacking(wizard, false);
        golem->Apply_Damage(1);
        return wizard;
    }
    bool plays(Type_Animation animation) const {
        bool found = false;
        golem->object().for_each<engine::Rig>([&](const engine::Rig& rig) {
            found |= rig.clip() == Animations::Get_Name_Animation(animation, golem->Get_Type_Golem());
        });
        return found;
    }
    bool moves_within(float seconds) {
        return run_until([this, from = golem->position()] { return golem->position() != from; }, seconds);
    }

    Ref<Golem_Controller> golem;
};

TEST_F(Golems, PatrolsFightsDiesAndReturns) {
    raise_golem();
    EXPECT_TRUE(moves_within(5));
    EXPECT_FALSE(run_until([&] { return !golem->Check_Is_Inside_Room(); }, 10));

    health().Increae_Max_Health(kDummyHealth, true);
    upgrade(door(), Base_Turret::kLastLevel);
    const Base_Boss& boss = send_monster(Type_Player::Boss_Were_Wolf);
    ASSERT_TRUE(run_until([&] { return golem->Get_Golem_Attack()->GetGolemWork(); }));
    EXPECT_TRUE(run_until([&] { return boss.Get_Percent_Health() < 1 && !health().Check_Is_Full_Health(); }, 10));

    health().Set_Percent_Curr_Health(1e-9f);
    ASSERT_TRUE(run_until([&] { return !golem->Get_Is_Live(); }, 10));
    run_seconds(29);
    EXPECT_FALSE(bed().Get_Golem());
    EXPECT_TRUE(run_until([&] { return bed().Get_Golem() && bed().Get_Golem()->Get_Is_Live(); }, 2));
}

// A phone has no keys: on the desktop the developer's golem key would be a cheat on every player's keyboard.
TEST_F(Golems, TheGolemKeyRaisesNoneForAPlayer) {
    raise_golem();
    engine::input().key_down(engine::Key::C);
    run_frames(2);
    EXPECT_EQ(bed().Get_Golem(), golem);
    int golems = 0;
    Recycle_Bin::Instance->object().for_each<Golem_Controller>([&](const Golem_Controller&) { ++golems; });
    EXPECT_EQ(golems, 1);
}

TEST_F(Golems, KeepsItsShareOfHealthThroughLevelsAndTheTreeHeals) {
    raise_golem(Type_Character::Eilif);
    const float first = health().Get_Max_Health();
    golem->Apply_Damage(first / 2);
    bed().Increase_XP_Golem(60);
    EXPECT_EQ(golem->Get_Level(), 2);
    EXPECT_NEAR(health().Get_Cur_Health(), first * 1.9f * 1.9f / 2, 0.01f);
    run_seconds(5);
    EXPECT_NEAR(health().Get_Percent_Curr_Health(), 0.6f, 1e-3f);
}

// A shooter that hits it meanwhile is gone after only once it can move.
TEST_F(Golems, StandsStillUntilItsLastAfflictionEnds) {
    raise_golem();
    golem->Set_Stun_By_Skill_A(1, true);
    golem->Set_Scare(3, true);
    hit_By_A_Shooter();
    EXPECT_FALSE(moves_within(2.8f));
    EXPECT_TRUE(moves_within(0.5f));
    EXPECT_TRUE(golem->Get_Golem_Movement()->Moving_Pos_Boss_ADC());
}

// Given new patrol points while it rests, it sets off for them at once.
TEST_F(Golems, NewPatrolPointsSendItOnItsWayAtOnce) {
    raise_golem();
    ASSERT_TRUE(run_until([&] { return plays(Type_Animation::Idle); }, 60));
    const Vec2 point = room->Get_Pos_Golem_Fighting();
    golem->Get_Golem_Movement()->Set_Data(std::vector{point});
    EXPECT_TRUE(plays(Type_Animation::Run));
    EXPECT_TRUE(moves_within(0.3f));
}

// Whatever it was told to walk to, it gets as near as the ground allows and does what it came for.
TEST_F(Golems, AWalkToWhereNoneCanStandEndsWhereTheWayEnds) {
    raise_golem();
    bool arrived = false;
    const Vec2 in_The_Wall = room->Get_Bounds().min - Vec2{0.5f, 0.5f};
    golem->Get_Golem_Movement()->Set_Start_Move_To_Point(in_The_Wall, [&] { arrived = true; });
    EXPECT_TRUE(run_until([&] { return arrived; }, 10));
}

// Without a patrol it waits where it stands, and does not swing at nothing once its fight is over.
TEST_F(Golems, WithNoPatrolItStandsIdleBetweenFights) {
    raise_golem();
    golem->Get_Golem_Movement()->Set_Data({});
    Base_Boss& boss = place_dummy();
    boss.Set_Room_Attacking(room);
    golem->Set_Attack_Vampire(boss);
    ASSERT_TRUE(run_until([&] { return golem->Get_Golem_Attack()->GetGolemWork(); }));
    boss.Take_Damage(2 * kDummyHealth);
    run_seconds(1);
    EXPECT_FALSE(golem->Get_Curr_Boss_Attacking());
    EXPECT_TRUE(plays(Type_Animation::Idle));
    EXPECT_FALSE(moves_within(5));
}

// It noticed a second monster while stunned on its way to a first; the second has gone by the time it looks again.
TEST_F(Golems, AMonsterGoneBeforeItIsLookedForAgainIsNotFought) {
    raise_golem();
    Base_Boss& first = place_dummy();
    first.Set_Room_Attacking(room);
    golem->Set_Attack_Vampire(first);
    run_frames(1);
    golem->Set_Stun_By_Skill_A(1, true);
    Base_Boss& second = place_dummy();
    second.Set_Room_Attacking(room);
    golem->Set_Attack_Vampire(second);
    second.object().destroy();
    run_seconds(1.5f);
    EXPECT_EQ(golem->Get_Curr_Boss_Attacking().get(), &first);
    EXPECT_TRUE(run_until([&] { return golem->Get_Golem_Attack()->GetGolemWork(); }));
}

// Killed on its way, it is carried on to where it was going, and its walk ends there with nothing more.
TEST_F(Golems, KilledOnItsWayItIsCarriedOnAndDoesNoMore) {
    raise_golem();
    const Vec2 point = room->Get_Bounds().center();
    const Vec2 from = point + glm::normalize(golem->position() - point) * 2.f;
    golem->object().set_position(from);
    run_frames(1);
    bool arrived = false;
    golem->Get_Golem_Movement()->Set_Start_Move_To_Point(point, [&] { arrived = true; });
    run_frames(5);
    golem->On_Died();
    EXPECT_TRUE(moves_within(0.2f));
    ASSERT_TRUE(run_until([&] { return glm::distance(golem->position(), point) < 0.05f; }, 2.5f));
    run_frames(2);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(moves_within(0.3f));
}

TEST_F(Golems, ACorpseStaysPutWhateverItsBedAsksAndNoneReturnsWithoutABed) {
    raise_golem();
    Base_Boss& boss = place_dummy();
    golem->Get_Golem_Movement()->Stop_Move();
    golem->On_Died();
    run_frames(2);
    bed().Increase_XP_Golem(100);
    bed().CheckTypeBossAttackingDoor(boss);
    EXPECT_FALSE(moves_within(2.5f));

    bed().Spawn_Golem_Now();
    golem = bed().Get_Golem();
    bed().object().destroy();
    run_frames(2);
    golem->On_Died();
    run_seconds(4);
    EXPECT_FALSE(golem);
}

TEST_F(Golems, GivesUpARangedMonsterThatHasLeftTheRoomsList) {
    raise_golem();
    hit_By_A_Shooter();
    ASSERT_TRUE(golem->Get_Golem_Movement()->Moving_Pos_Boss_ADC());
    room->Get_Last_Boss_Attacking();
    run_frames(2);
    EXPECT_FALSE(golem->Get_Curr_Boss_Attacking());
}

// A melee monster that comes by while the golem runs to a shooter that hit it neither stops nor turns it.
TEST_F(Golems, RunsOnToAShooterThatHitItWhenAMeleeMonsterComesBy) {
    raise_golem();
    Base_Boss& wizard = hit_By_A_Shooter();
    ASSERT_TRUE(golem->Get_Golem_Movement()->Moving_Pos_Boss_ADC());
    Base_Boss& biter = place_dummy();
    biter.Set_Room_Attacking(room);
    golem->Set_Attack_Vampire(biter);
    EXPECT_TRUE(run_until([&] { return golem->Get_Golem_Attack()->Get_Is_Stop_Move_Attack(); }, 10));
    EXPECT_EQ(golem->Get_Curr_Boss_Attacking().get(), &wizard);
}

// A melee monster is followed as far as 5 from the door, and no farther.
TEST_F(Golems, FightsAMeleeMonsterOnlyNearTheDoor) {
    for (const auto& [reach, is_Kept] : {std::pair{4.9f, true}, {5.1f, false}}) {
        SCOPED_TRACE(reach);
        raise_golem();
        Base_Boss& boss = place_dummy();
        boss.Set_Room_Attacking(room);
        golem->Set_Attack_Vampire(boss);
        ASSERT_TRUE(run_until([&] { return golem->Get_Golem_Attack()->GetGolemWork(); }));
        const Vec2 door_Point = golem->Get_Golem_Attack()->Get_Pos_Door_Of_Room();
        boss.object().set_position(door_Point + Vec2{0, reach});
        run_frames(2);
        EXPECT_EQ(static_cast<bool>(golem->Get_Curr_Boss_Attacking()), is_Kept);
    }
}

}  // namespace
