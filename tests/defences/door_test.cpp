// The door under attack: alerts, repairs, the cross, fixes, and Safeguard's second and third doors.
#include "defences/door/temp_door.h"
#include "defences/numbers/dame_label.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences_test.h"
#include "engine/ui/label.h"
#include "foundation/my_utils.h"
#include "match/boosters/item_support.h"
#include "screens/match/bars/gauge.h"

using enum Type_Turret;

namespace {

// Health is compared as a share of the full bar and places as distances; the finest health step
// checked below is 0.01, ten times this tolerance.
constexpr float kNear = 1e-3f;

class DoorTest : public DefencesTest {
protected:
    // Looks for the alert by its text in the current language, among the active labels of the
    // match canvas. A prefix is enough, so a label may carry more after it. The result is gathered
    // over all labels, because for_each has no early way out here.
    static bool is_alerting(Type_Alert alert) {
        const std::string text = My_Utils::Get_Content_By_Language(content().alerts.Get_Des_Alert(alert));
        bool found = false;
        Canvas_In_Game::Instance->object().for_each<Label>(
            [&](const Label& label) { found |= label.object().active() && label.text().starts_with(text); });
        return found;
    }
    // An effect counts as shown while an object of its name exists under the door, whether or not
    // it is active.
    bool shows_effect(const std::string& effect) const { return static_cast<bool>(door().object().find(effect)); }
};

TEST_F(DoorTest, IsWarnedOfRepairedSavedFixedTwiceAndThenTheBedFalls) {
    settle_in();
    // Blows are shares of full health. This one takes the door from 1 to 0.2, past both thresholds
    // at once, yet the first alert expected is the one for 50 %.
    hit_door(0.8f);
    run_seconds(0.5f);
    EXPECT_TRUE(is_alerting(Type_Alert::Door_HP_Lower_50));
    hit_door(0.05f);
    // The second blow leaves 0.15. The 30 % alert has up to 6 s to follow the first one.
    EXPECT_TRUE(run_until([] { return is_alerting(Type_Alert::Door_HP_Lower_30); }, 6));

    human().Notify_Active_Skill_1(true);
    run_seconds(8);
    // Eight seconds of the repair skill at 0.05 a second: 0.15 + 0.4 = 0.55.
    EXPECT_NEAR(door_health(), 0.55f, kNear);

    Base_Turret& cross = build(Cross);
    // Either blow would fell the door by itself. The cross stops the first at 0.3 and holds the
    // door there against the second.
    hit_door(5);
    hit_door(5);
    EXPECT_NEAR(door_health(), 0.3f, kNear);
    // Just past the cross's window of about 3 s, so the next blow counts again: 0.3 - 0.1 = 0.2.
    // The cross is then removed, or it could step in during the fixes below.
    run_seconds(3.1f);
    hit_door(0.1f);
    EXPECT_NEAR(door_health(), 0.2f, kNear);
    cross.Remove_Item_Success();

    // A fallen door comes back one level higher and full, twice over. The second blow lands on a
    // door that is already down and must not upset the fix.
    for (const int level : {1, 2}) {
        hit_door(5);
        hit_door(5);
        pay_for_fix();
        EXPECT_EQ(door().level_Curr, level);
        EXPECT_TRUE(door().Check_Is_Full_Health());
    }
    // Almost nothing is left, so that the monster's first blow breaks the door and the wait is
    // spent on the bed. With the bed gone the night must be over.
    door().Get_Health_Bar().Set_Percent_Curr_Health(1e-4f);
    send_monster(Type_Player::Boss_Were_Wolf);
    EXPECT_TRUE(run_until([&] { return !room->m_Bed; }));
    EXPECT_TRUE(Game_Controller::Get_Is_End_Level());
}

TEST_F(DoorTest, AFixAtTheLastLevelOnlyRefills) {
    settle_in();
    upgrade(door(), Base_Turret::kLastLevel);
    // Read after the upgrades, since the maximum grows with the level. The refill is compared
    // exactly, without a tolerance.
    const float full = door().Get_Health_Bar().Get_Max_Health();
    hit_door(2);
    pay_for_fix();
    EXPECT_EQ(door().level_Curr, Base_Turret::kLastLevel);
    EXPECT_EQ(door().Get_Health_Bar().Get_Cur_Health(), full);
}

TEST_F(DoorTest, AKillingBlowStartsNoLessonAndAFallenDoorLeavesNoTile) {
    settle_in();
    // Both lessons are marked as not yet learnt, so nothing in the save keeps them from starting.
    // That is what gives the checks below their meaning.
    DataSaved::Set_Complete_Tut_Use_Item(false);
    DataSaved::Set_Is_Complete_Tut_Fix_Door(false);
    DataSaved::Set_Current_Loading_Level(0);
    // Counted while the door still stands, so that a tile laid by its fall would show as one more.
    const int tiles = count_in<Ground_Controller>(room->object());
    hit_door(2);
    run_seconds(1);
    close_fix_offer();
    // A lesson stops the clock, so a time scale of 1 tells that none is running once the fix offer
    // has been closed.
    EXPECT_EQ(engine::clock().time_scale(), 1);
    EXPECT_FALSE(is_showing("Layout_Tut_Fix_Door"));
    EXPECT_FALSE(room->m_Door);
    EXPECT_EQ(count_in<Ground_Controller>(room->object()), tiles);
}

// Its number and the garlic answer a blow, so neither may come twice for one fall.
TEST_F(DoorTest, ABrokenDoorTakesNoMoreBlowsUntilItIsFixed) {
    const auto numbers_Shown = [] { return count_in<DameLabel>(SpawnDamagePopups::Instance->object()); };
    settle_in();
    build(Garlic);
    Base_Boss& boss = place_dummy();
    boss.Get_Health_Bar()->Increae_Max_Health(dummy_own_health, true);
    hit_door(2, boss);
    // Taken after the breaking blow, so the number of that blow is already included and the next
    // blow may add none.
    const int shown = numbers_Shown();
    hit_door(0.5f, boss);
    EXPECT_EQ(numbers_Shown(), shown);
    // The garlic's answer costs the attacker 0.01 of its health. It stays at 0.99 after the blow
    // on the fallen door and reaches 0.98 once the rebuilt door is hit.
    EXPECT_NEAR(boss.Get_Percent_Health(), 0.99f, kNear);
    pay_for_fix();
    hit_door(0.1f, boss);
    EXPECT_NEAR(door_health(), 0.9f, kNear);
    EXPECT_NEAR(boss.Get_Percent_Health(), 0.98f, kNear);

    // The same rule for a temporary door. The first huge blow breaks it and sets the count; the
    // second comes with no frame between them, while the reference can still be used.
    Break_Safeguards_Door();
    auto& temp_Door = *room->m_Temp_Door;
    temp_Door.Take_Damage_To_Temp_Door(1e9f);
    const int shown_By_Temp_Door = numbers_Shown();
    temp_Door.Take_Damage_To_Temp_Door(1e9f);
    EXPECT_EQ(numbers_Shown(), shown_By_Temp_Door);
}

TEST_F(DoorTest, SkillAndPerkCountFromTheFirstUpgrade) {
    // Unlocked before the night begins, so that the door is built with them already in the save.
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_12_Hp_Door_20_Per, true);
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_1_Hp_Door_10_Per, true);
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Repairer, true);
    settle_in({.character = Type_Character::Repairer});
    const Data_Info_Character& info = content().characters.Get_Data_Info_Character(Type_Character::Repairer);
    const float bonus =
        info.m_Hp + content().ranks.Data_Info_Type_CharacteR(0, info.m_Rank_Character).m_Health_Increase_With_Each_Star;
    // At level 0 neither factor shows: the maximum is the door's own number plus the character's
    // bonus, taken once.
    EXPECT_NEAR(door().Get_Health_Bar().Get_Max_Health(), numbers(Door).HP + bonus, 0.02f);
    upgrade(door(), 2);
    // At level 2 the bonus counts four times, and the two factors multiply: 1.1 * 1.2 = 1.32, not
    // 1.3. The sum in brackets is formed first, so the bonus is raised as well.
    EXPECT_NEAR(door().Get_Health_Bar().Get_Max_Health(), (numbers(Door, 2).HP + 4 * bonus) * 1.1f * 1.2f, 0.02f);

    build(Repair_Station);
    build(Repair_Station);
    hit_door(0.45f);
    run_seconds(3);
    // The 0.06 a second is what the door regains with both stations standing: 0.55 + 0.18 = 0.73
    // after three seconds.
    EXPECT_NEAR(door_health(), 0.55f + 3 * 0.06f, kNear);
}

TEST_F(DoorTest, ACrossSoldDuringItsWindowDoesNotSpoilTheNext) {
    settle_in();
    Base_Turret& cross = build(Cross);
    hit_door(2);
    // Sold with no time passed since the blow, so the cross goes while its window is still open.
    cross.Remove_Item_Success();
    run_seconds(31);
    build(Cross);
    hit_door(2);
    // The first window has to be closed properly for a later one to make the player immortal
    // again; a new cross must not inherit the old state.
    EXPECT_TRUE(human().immortal);
}

// A burn of five ticks; its flames stay through a change of attacker and go out only when a burn runs its course.
// An upgrade ends the cross's cooldown, and its dial goes with it: left running, it told of a wait that was over.
TEST_F(DoorTest, AnUpgradeEndsTheCrosssCooldownAndItsDial) {
    settle_in();
    const Base_Turret& cross = build(Cross);
    const Object& dial = *cross.object().find("Dial");
    hit_door(2);
    // Past the window and into the cooldown, when the dial runs. The check that follows is an
    // ASSERT because a dial that never ran would make the rest prove nothing.
    run_seconds(3.5f);
    ASSERT_TRUE(dial.active_self());
    upgrade(door(), 1);
    EXPECT_FALSE(dial.active_self());
    hit_door(2);
    // The cross has stepped in again and held the door at 0.3. Had the cooldown still been
    // running, a blow of twice the full health would have broken it.
    EXPECT_NEAR(door_health(), 0.3f, kNear);
}

TEST_F(DoorTest, AWizardBurnsItForFiveTicksAndItsFlamesGoOutOnlyWithABurn) {
    settle_in();
    const std::string& flames = content().effects.m_Pref_Effect_Burn_DoorWid;
    Base_Boss& wizard = place_dummy(Type_Player::Goblin_wizard_Normal_Boss);
    // A blow of zero damage, so that all the health lost comes from the burn: five ticks of 0.02
    // bring the door to 0.9, and 8 s are enough for them.
    hit_door(0, wizard);
    run_seconds(8);
    EXPECT_NEAR(door_health(), 0.9f, kNear);
    EXPECT_FALSE(shows_effect(flames));

    hit_door(0);
    run_seconds(1);
    hit_door(0, wizard);
    run_seconds(1);
    EXPECT_TRUE(shows_effect(flames));
    // Another attacker cuts the burn short after one tick, 0.9 - 0.02 = 0.88, but leaves the
    // flames burning.
    hit_door(0);
    run_seconds(2.1f);
    EXPECT_TRUE(shows_effect(flames));
    EXPECT_NEAR(door_health(), 0.88f, kNear);

    // A new burn starts from its full five ticks, 0.88 - 0.1 = 0.78, and as it runs out it also
    // clears the flames left by the one cut short.
    hit_door(0, wizard);
    run_seconds(8);
    EXPECT_NEAR(door_health(), 0.78f, kNear);
    EXPECT_FALSE(shows_effect(flames));
}

TEST_F(DoorTest, BoostersShieldItAndAMeteoriteLandsEvenAfterItHasFallen) {
    settle_in();
    const Base_Boss& boss = place_dummy();
    boss.Get_Health_Bar()->Increae_Max_Health(dummy_own_health, true);
    // Kept as a copy, because the monster may walk off once the door is down.
    const Vec2 doorstep = boss.position();
    human().Notify_Item_Support_Door_Protect(true);
    hit_door(2);
    EXPECT_TRUE(door().Check_Is_Full_Health());

    human().Notify_Item_Support_Meteorite(true);
    // Felled while the meteorite is on its way. The monster is put back on the doorstep at 0.9 s,
    // and the hit falls within the next 0.2 s, costing it 0.15.
    door().Public_Kill_Door_Succes();
    run_seconds(0.9f);
    boss.object().set_position(doorstep);
    run_seconds(0.2f);
    EXPECT_NEAR(boss.Get_Percent_Health(), 0.85f, kNear);
}

// Along a door that faces up or down, a monster's place is the attack point moved by a tenth from -0.4 to 0.3, and
// the minotaur's by 0.4 to 0.6 either way, on whatever ground; one of the clearing's doors puts it a hair in the wall.
TEST_F(DoorTest, MonstersSpreadAlongADoorByTheirOwnSteps) {
    start_night({.mode = Type_Mode_Gameplay::Challenge, .level = 4});
    int doors = 0;
    map().object().for_each<Door_Controller>([&](const Door_Controller& door) {
        const Type_Direction facing = door.Get_Direction_Door();
        // Doors that face sideways are left out, since the checks below expect the spread along x
        // and none along y.
        if (facing != Type_Direction::Top && facing != Type_Direction::Bottom) return;
        ++doors;
        const Vec2 point = door.Get_Position_Door();
        // Places are drawn afresh at each call, so many draws are needed to catch one outside the
        // range.
        for (int draw = 0; draw < 50; ++draw) {
            const Vec2 goblin = door.Get_Position_Door_Attack(Type_Player::Goblin_Melee_Normal_Boss) - point;
            EXPECT_EQ(goblin.y, 0);
            // A place must be a whole number of tenths: -0.3 gives -3. The bounds on the next line
            // are widened by 0.0001 for float rounding.
            EXPECT_NEAR(goblin.x * 10, std::round(goblin.x * 10), 1e-3f);
            EXPECT_THAT(goblin.x, testing::AllOf(testing::Ge(-0.4001f), testing::Le(0.3001f)));
            const Vec2 minotaur = door.Get_Position_Door_Attack(Type_Player::Boss_Minotaurus) - point;
            EXPECT_EQ(minotaur.y, 0);
            EXPECT_THAT(std::abs(minotaur.x), testing::AllOf(testing::Ge(0.3999f), testing::Le(0.6001f)));
        }
    });
    // Without this the test would pass on a map with no door facing up or down, having checked
    // nothing.
    EXPECT_GT(doors, 0);
}

TEST_F(DoorTest, SafeguardStunsThenHoldsWithATemporaryDoorAndGetsARealOneBack) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Safeguard, true);
    settle_in({.character = Type_Character::Safeguard});
    // The spot, like the full health below it, is read while the first door stands, to be compared
    // with both doors that follow.
    const Door_Spot spot = room->Get_Door_Spot();
    const float full = door().Get_Health_Bar().Get_Max_Health();
    door().Get_Health_Bar().Set_Percent_Curr_Health(1e-4f);
    const Base_Boss& boss = send_monster(Type_Player::Boss_Were_Wolf);

    ASSERT_TRUE(run_until([&] { return room->m_Temp_Door && !room->m_Door; }));
    EXPECT_TRUE(boss.Get_Is_Stunning());
    EXPECT_FLOAT_EQ(room->m_Temp_Door->Get_Health_Bar().Get_Max_Health(), full * 1.5f);
    // Long enough both for the stun to wear off and for the temporary door to finish its slide to
    // the old spot.
    run_seconds(3.2f);
    EXPECT_FALSE(boss.Get_Is_Stunning());
    EXPECT_LT(glm::distance(room->m_Temp_Door->position(), spot.position), kNear);

    ASSERT_TRUE(run_until([&] { return !room->m_Temp_Door; }, 120));
    pay_for_fix();
    // The fix pays for a real door one level above the fallen one, which was at level 0.
    EXPECT_EQ(door().level_Curr, 1);
    EXPECT_EQ(door().Get_Direction_Door(), spot.facing);
    // The monster must take up its attack on the rebuilt door by itself, which shows that the new
    // door is known to it.
    EXPECT_TRUE(run_until([&] { return !door().Check_Is_Full_Health(); }, 15));
    EXPECT_LT(glm::distance(door().position(), spot.position), kNear);
    EXPECT_LT(glm::distance(door().Get_Position_Door(), spot.attack_Point), kNear);
}

// The skill is spent by its door's slide even when that door falls before it has shut: the bed's shield goes, and the
// rebuilt door gets no second temporary one when it falls too.
TEST_F(DoorTest, SafeguardsTemporaryDoorIsHadOnceEvenWhenItFallsWhileSliding) {
    Base_Boss& breaker = Break_Safeguards_Door();
    ASSERT_TRUE(run_until([&] { return room->m_Temp_Door && !room->m_Door; }, 0.2f));
    // Twice its maximum, dealt within 0.2 s of its coming, while it is still sliding.
    room->m_Temp_Door->Take_Damage_To_Temp_Door(room->m_Temp_Door->Get_Health_Bar().Get_Max_Health() * 2);
    pay_for_fix();
    ASSERT_TRUE(room->m_Door);
    EXPECT_FALSE(room->Check_Is_Active_Skill_2_Safeguard());

    hit_door(2, breaker);
    // The first temporary door came within 0.2 s, so a second one would have shown itself by now.
    run_seconds(1);
    EXPECT_FALSE(room->m_Temp_Door);
}

TEST_F(DoorTest, SafeguardsStunDoesNotFollowThePlayerIntoTheNextNight) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Safeguard, true);
    settle_in({.character = Type_Character::Safeguard});
    hit_door(2);
    // The channel is shared between nights, so the test first makes sure that it was set;
    // otherwise its being clear later would tell nothing.
    ASSERT_TRUE(match_channels().m_Live_Data_Skill_2_Safeguard.Value());

    settle_in();
    EXPECT_FALSE(match_channels().m_Live_Data_Skill_2_Safeguard.Value());
    send_monster(Type_Player::Boss_Were_Wolf);
    // A stun carried over would hold the monster still, so harm to the door proves that it is free
    // to strike.
    EXPECT_TRUE(run_until([&] { return !door().Check_Is_Full_Health(); }));
}

TEST_F(DoorTest, TheWitchThrowsAJugAtTheFirstAttackAndAgainOnlyWhileItLasts) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Witch, true);
    settle_in({.character = Type_Character::Witch});
    Base_Boss& boss = place_dummy();
    const auto is_poisoned_within = [&](float seconds) {
        // The starting health is captured when the condition is built, so each call measures loss
        // from its own start and not from an earlier one.
        return run_until([&, before = boss.Get_Percent_Health()] { return boss.Get_Percent_Health() < before; },
                         seconds);
    };
    room->Set_Status_Attacking(boss, false);
    EXPECT_TRUE(is_poisoned_within(3));
    // Counted from the first loss, the next must come after 12 s and before 17 s: 7 s of waiting,
    // 5 s without harm, then 5 s in which it falls.
    run_seconds(7);
    EXPECT_FALSE(is_poisoned_within(5));
    EXPECT_TRUE(is_poisoned_within(5));

    room->Stop_Status_Attacking(boss);
    // Lets the last poison run out. The 15 s that follow take the watch to 22 s, past the moment
    // when another jug would have done harm.
    run_seconds(7);
    EXPECT_FALSE(is_poisoned_within(15));
}

TEST_F(DoorTest, ATemporaryDoorBrokenBeforeItHasSlidShutIsRebuiltWhereItStood) {
    Break_Safeguards_Door();
    const Vec2 sliding = room->m_Temp_Door->position();
    // The door must still be well away from its final spot, or the last check could not tell the
    // two places apart.
    ASSERT_GT(glm::distance(sliding, room->Get_Door_Spot().position), 0.1f);
    room->m_Temp_Door->Take_Damage_To_Temp_Door(1e9f);
    pay_for_fix();
    EXPECT_LT(glm::distance(door().position(), sliding), kNear);
}

// A shot that lands after the night has nothing to rebuild: no repair is sold and the finished night stays still.
TEST_F(DoorTest, ATemporaryDoorBrokenAfterTheNightOffersNoRepair) {
    Break_Safeguards_Door();
    run_seconds(1);
    game().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    run_frames(2);
    // The night is already over, so this break must not open the offer, bring back a door or set
    // the stopped clock going.
    room->m_Temp_Door->Take_Damage_To_Temp_Door(1e9f);
    run_seconds(1);
    EXPECT_FALSE(is_showing("UI_Fix_Door_Now"));
    EXPECT_FALSE(room->m_Door);
    EXPECT_EQ(engine::clock().time_scale(), 0);
}

// Hurt before its first frame, it still starts with its bar hidden, and no smoke: the next blow shows the bar.
TEST_F(DoorTest, ATemporaryDoorStartsWithItsBarHidden) {
    Break_Safeguards_Door();
    auto& temp_Door = *room->m_Temp_Door;
    // The bar's object stays in place; what hides or shows it is whether its gauge is enabled.
    const auto is_drawn = [&] { return temp_Door.Get_Health_Bar().object().get_below<Gauge>()->enabled(); };
    temp_Door.Take_Damage_To_Temp_Door(temp_Door.Get_Health_Bar().Get_Max_Health() / 10);
    run_frames(2);
    EXPECT_FALSE(is_drawn());
    EXPECT_FALSE(temp_Door.object().find(content().effects.m_Pref_Effect_Smoke_Temp_Door));
    temp_Door.Take_Damage_To_Temp_Door(temp_Door.Get_Health_Bar().Get_Max_Health() / 10);
    run_frames(1);
    EXPECT_TRUE(is_drawn());
}

// Its shield takes the blows first and lasts 20 s from the first press, however often it is refilled.
TEST_F(DoorTest, ATemporaryDoorsShieldTakesTheBlowsUntilItsTimeIsUp) {
    Break_Safeguards_Door();
    ASSERT_TRUE(room->m_Temp_Door);
    auto& temp_Door = *room->m_Temp_Door;
    const float full = temp_Door.Get_Health_Bar().Get_Max_Health();

    human().Notify_Active_Skill_2(true);
    run_frames(1);
    temp_Door.Take_Damage_To_Temp_Door(full / 2);
    EXPECT_TRUE(temp_Door.Check_Is_Full_Health());
    run_seconds(10);
    // The second press refills the shield, which then takes 0.9 of the full health after having
    // taken 0.5, but it does not start the time again.
    human().Notify_Active_Skill_2(true);
    run_frames(1);
    temp_Door.Take_Damage_To_Temp_Door(full * 0.9f);
    EXPECT_TRUE(temp_Door.Check_Is_Full_Health());

    // Now 20.5 s after the first press and 10.5 s after the second. The shield is gone, and a
    // quarter of the health is lost: 0.75.
    run_seconds(10.5f);
    temp_Door.Take_Damage_To_Temp_Door(full / 4);
    EXPECT_NEAR(temp_Door.Get_Curr_Percent_HP(), 0.75f, kNear);
}

TEST_F(DoorTest, AComputersTemporaryDoorFallsAtOnceAndLeavesATile) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Safeguard, true);
    settle_in({.players = 2, .computer = Type_Character::Safeguard});
    // Points the fixture's room at the computer's, so that hit_door and the checks below work on
    // that room instead of the player's.
    map().object().for_each<Room_Controller>([this](Room_Controller& other) {
        if (other.Get_Player_Owner() != Type_Player::None && other.Get_Player_Owner() != Type_Player::Player_1)
            room = other;
    });
    ASSERT_EQ(room->Get_Type_Character(), Type_Character::Safeguard);
    Base_Boss& breaker = place_dummy();
    breaker.Set_Room_Attacking(room);
    hit_door(2, breaker);
    ASSERT_TRUE(room->m_Temp_Door);
    const Vec2 where_It_Falls = room->m_Temp_Door->position();

    const auto tiles_At = [&] {
        int found = 0;
        map().object().for_each<Ground_Controller>([&](const Ground_Controller& ground) {
            // Adds 1 for a tile lying where the door falls and 0 for the others. Tiles may already
            // be there, hence the count before and after.
            found += glm::distance(ground.position(), where_It_Falls) < kNear;
        });
        return found;
    };
    const int tiles_Before = tiles_At();
    room->m_Temp_Door->Take_Damage_To_Temp_Door(1e9f);
    // Lets the fallen door be removed before the references to it are tested.
    run_frames(2);
    EXPECT_FALSE(room->m_Temp_Door);
    EXPECT_FALSE(room->m_Door);
    EXPECT_EQ(engine::clock().time_scale(), 1);
    EXPECT_FALSE(is_showing("UI_Fix_Door_Now"));
    EXPECT_EQ(tiles_At(), tiles_Before + 1);
}

}  // namespace

namespace {

// A blow at 40 % or less sets the booster lesson off a second later, and it comes even when the door falls within that
// second; the booster still ends it.
TEST_F(DoorTest, ABoosterLessonDueAsTheDoorFallsComesAndTheBoosterEndsIt) {
    settle_in();
    DataSaved::Set_Complete_Tut_Use_Item(false);
    Base_Boss& attacker = place_dummy();
    room->Set_Status_Attacking(attacker, false);
    // Leaves 0.35, which is under the 40 % that sets the lesson off. The next blow breaks the door
    // with no time passed, so the lesson is still waiting.
    hit_door(0.65f, attacker);
    hit_door(1, attacker);
    close_fix_offer();
    ASSERT_TRUE(is_showing("Layout_Tut_Use_Item"));
    EXPECT_EQ(engine::clock().time_scale(), 0);

    // Presses the button inside the lesson's own layout through its click handler, which has to
    // work while the clock stands still.
    Canvas_In_Game::Instance->object()
        .find("Layout_Tut_Use_Item")
        ->find("Btn_Door_Protect")
        ->get<Item_Support>()
        ->_Btn_Item_OnClick();
    EXPECT_EQ(engine::clock().time_scale(), 1);
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Use_Item());
}

}  // namespace
