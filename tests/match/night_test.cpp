// Whole nights in the real scene: finding a bed, the clock, and each way a night ends.
#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/input.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "match/camera/camera_movement.h"
#include "match/characters/character_controller.h"
#include "match/match_content.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "monsters/boss_movement.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/result/ui_win_lose.h"
#include "support/match_test.h"

namespace {

using enum Status_Win_Lose;
constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;
constexpr Type_Player kWolf = Type_Player::Boss_Were_Wolf;
// Where the stick is pressed. Later pointer positions are this point plus a push, so moving to it
// exactly means no push.
constexpr Vec2 kJoystick{0, -500};

// Nothing is started in a common set-up: each test begins its own night, since the number of
// players, the side and the monsters decide what it is about.
class NightTest : public MatchTest {
protected:
    // Empty once the human has left the map, whether into a bed or caught, so `!character()` is
    // how tests tell that the walk is over.
    static Ref<Character_Controller> character() { return game().Get_Curr_Character_Controller(); }
    // Refers to the manager's own list, which changes as monsters come and die. Copy it before
    // looping over anything that can kill.
    static const Boss_Manager::Bosses& monsters() { return Boss_Manager::Instance->Get_All_Boss(); }
    static float count_down() { return static_cast<float>(match_content().m_Time_Spawn_Boss_Start_Game); }

    // Holds the joystick along the shortest way to `goal`.
    bool steer_to(Vec2 goal, const std::function<bool()>& done, float seconds) {
        // Works out the path afresh at each check from where the character now stands and pushes
        // the stick 300 units towards the first point on it. Returns whether `done` came true
        // within the time, and releases the stick either way. With no path, the stick keeps its
        // last direction.
        engine::input().pointer_down(kJoystick);
        std::vector<Vec2> way;
        const auto steer = [&] {
            // Must come first: `done` is often the character's disappearance, and the lines below
            // read its position.
            if (done()) return true;
            app().state<engine::Navigation>().mesh().find_path(character()->position(), goal, way);
            if (!way.empty())
                engine::input().pointer_move(kJoystick +
                                             300.f * engine::normalized(way.front() - character()->position()));
            return false;
        };
        const bool arrived = run_until(steer, seconds);
        engine::input().pointer_up(kJoystick);
        run_frames(3);
        return arrived;
    }

    // Runs the match until the result screen shows and gives its status, or nothing if the time
    // passes first. The time spent counts, so a call expecting no result followed by a second one
    // brackets the moment the result comes.
    std::optional<Status_Win_Lose> result_within(float seconds) {
        const Ref<UI_Win_Lose> screen = Canvas_In_Game::Instance->m_UI_Win_Lose;
        return run_until([&] { return screen->object().active(); }, seconds)
                   ? std::optional(screen->Get_Status_Win_Lose())
                   : std::nullopt;
    }

    // Takes the night by value and overrides only mode and level, so the caller's other settings
    // stay.
    void start_first_story_level(Night night) {
        night.mode = Type_Mode_Gameplay::Story_Level;
        night.level = 0;
        start_night(night);
    }

    void kill_all_monsters() {
        run_frames(5);
        // Loops over a copy, because each death may change the manager's list. Monsters that join
        // later are not touched.
        for (const Ref<Base_Boss>& monster : Boss_Manager::Bosses(monsters())) {
            // A failed assertion here leaves this helper only; the test that called it carries on.
            ASSERT_TRUE(run_until([&] {
                // The blow is repeated at each check until the monster is dead, as one may not be
                // enough.
                if (monster->Get_Is_Live()) monster->Take_Damage_Percent(1);
                return !monster->Get_Is_Live();
            }));
        }
    }

    // Gives an empty reference when no computer has a room yet, so it is meant for use after the
    // clock has started.
    static Ref<Room_Controller> computer_room() {
        for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) {
            if (room->data_Player->Get_Is_AI()) return room;
        }
        return {};
    }
};

TEST_F(NightTest, TheJoystickLeadsToABedAndTheClockStartsWithTheCountDownsEnd) {
    start_night({.monsters = {{kGoblin, 0}}});
    const Ref<Room_Controller> room = map().Get_Room_Empty(character()->position(), true);
    ASSERT_TRUE(steer_to(
        room->Get_Position_Bed(), [] { return !character(); }, 20));
    // Gives the camera time to come to rest on the bed, which is then compared exactly.
    run_seconds(2.5f);

    EXPECT_EQ(map().Get_Room_Curr_Player(), room);
    EXPECT_EQ(Camera::main()->position(), room->Get_Position_Bed());
    EXPECT_EQ(room->m_Door->position(), room->Get_Door_Spot().position);
    EXPECT_GT(human().Get_Sum_Coin(), 0);
    // The human already lies in bed, yet the clock waits for the count-down to end.
    EXPECT_FALSE(game().Is_Clock_Started());
    ASSERT_TRUE(run_until([] { return game().Is_Clock_Started(); }, count_down()));
    // Setting up the clock a second time must not send the monster of time 0 again, so there is
    // still just one.
    game().Init_Config_Time();
    EXPECT_EQ(monsters().size(), 1);
}

TEST_F(NightTest, TheCharacterFacesRightOnlyWhileTheJoystickPointsRight) {
    start_night();
    const Ref<Object> look = character()->object().find("Look_At");
    ASSERT_TRUE(look);
    engine::input().pointer_down(kJoystick);
    run_frames(2);
    const struct {
        Vec2 push;
        // A push to the right stands before each of the others, so every expected -1 is a real
        // turn and not a leftover from the previous push.
        float facing;  // the horizontal scale of the figure
    } pushes[] = {{{300, 0}, 1}, {{0, 300}, -1}, {{300, 0}, 1}, {{0, -300}, -1}, {{300, 0}, 1}, {{-300, 0}, -1}};
    for (const auto& [push, facing] : pushes) {
        engine::input().pointer_move(kJoystick + push);
        run_frames(3);
        EXPECT_EQ(look->scale().x, facing) << push.x << ", " << push.y;
    }
    engine::input().pointer_up(kJoystick);
}

TEST_F(NightTest, WithNothingTouchedTheAutomaticWalkFindsABedAndStartsTheClock) {
    start_night({.players = 8});
    // The 25 seconds beyond the count-down are for the walk, which begins only when the count-down
    // ends.
    ASSERT_TRUE(run_until([] { return game().Is_Clock_Started(); }, count_down() + 25));
    EXPECT_EQ(map().Get_Count_All_Room_Has_Player(), 8);
}

// The footsteps stop whenever a character leaves the map, and a stick held as the count-down ends hides and says no
// more: its release cannot stop the walk to bed that starts the clock.
TEST_F(NightTest, AHeldStickFallsSilentWhenTheWalkToBedBegins) {
    start_night({.players = 2});
    engine::input().pointer_down(kJoystick);
    run_frames(2);
    const Ref<AudioSource> footsteps = SoundController::Instance->object().find("Footsteps")->get<AudioSource>();
    // Checked first, so that the silence later on means the sound was stopped and not that it had
    // never begun.
    ASSERT_TRUE(footsteps->playing());
    // The human is held by an unmoved stick, so the one room taken is the computer's.
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }, count_down()));
    run_frames(2);
    EXPECT_FALSE(footsteps->playing());

    ASSERT_TRUE(run_until([] { return !is_showing("Joystick"); }, count_down()));
    run_seconds(0.5f);
    // The release comes half a second after the stick was hidden, while the human is already on
    // the way to bed.
    engine::input().pointer_up(kJoystick);
    EXPECT_TRUE(run_until([] { return game().Is_Clock_Started(); }, 25));
    EXPECT_TRUE(map().Find_Room_Curr_Player());
}

TEST_F(NightTest, AComputerThatLosesItsBedAtTheLastSecondFindsAnotherAndDoesNotHoldUpTheClock) {
    start_night({.players = 2});
    // Gives the computer time to choose a bed before its target is read.
    run_seconds(1.5f);
    Ref<Character_Controller> rival;
    for (const Ref<Character_Controller>& other : game().Get_All_Characters()) {
        if (!other->Is_Human()) rival = other;
    }
    // It dawdles, so that it is still on its feet when the count-down ends.
    const Ref<Bed_Controller> bed = rival->Get_Target_Move();
    ASSERT_TRUE(run_until([&] { return glm::distance(rival->position(), bed->position()) < 0.5f; }));
    rival->object().get<NavAgent>()->set_speed(0.01f);
    // Sends the human to the very bed the computer is about to reach, which leaves the computer to
    // look for another.
    go_to_bed(bed->Get_Room_Controller());
    EXPECT_EQ(human_room().m_Bed, bed);
    EXPECT_NE(rival->Get_Target_Move(), bed);

    // The slowed computer is still walking at this point, so the clock must start without it. Its
    // speed is put back afterwards to show that it does arrive.
    ASSERT_TRUE(run_until([] { return game().Is_Clock_Started(); }, count_down()));
    rival->object().get<NavAgent>()->set_speed(3);
    EXPECT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 2; }));
}

// With every bed taken before the count-down ends, the human has nowhere to walk, and the clock starts at once. The
// hint to follow shows all the same.
TEST_F(NightTest, WithNoBedLeftForTheHumanTheClockStartsAsTheCountDownEnds) {
    start_night({.players = 2});
    // Marks the beds as owned without anyone lying in them, so the human is still on the map when
    // the count-down ends.
    map().object().for_each<Bed_Controller>([](Bed_Controller& bed) { bed.Set_Player_Owner(Type_Player::Player_2); });
    ASSERT_TRUE(character());
    // Half a second is too little for a walk to bed, unlike the 25 seconds allowed elsewhere, so
    // the clock cannot have waited for one.
    EXPECT_TRUE(run_until([] { return game().Is_Clock_Started(); }, count_down() + 0.5f));
    EXPECT_TRUE(is_showing("Alert_Follow_Me"));
}

TEST_F(NightTest, TheHumanWalksToAnotherBedWhenAComputerHasTakenTheTutorialRoom) {
    start_night({.level = 0, .players = 2, .tutorials = true});
    const Ref<Room_Controller> tutorial = map().Get_Room_Empty({}, true);
    // Makes sure the room found is the tutorial's before the computer is sent there.
    ASSERT_EQ(tutorial->object().name(), "Room_4");
    run_seconds(1.5f);
    // The character at index 1 is the computer, and it is pointed straight at the tutorial's bed.
    game().Get_All_Characters().at(1)->Set_Target_Move(tutorial->m_Bed);

    ASSERT_TRUE(run_until([] { return game().Is_Clock_Started(); }, count_down() + 25));
    EXPECT_EQ(tutorial->Get_Player_Owner(), Type_Player::Player_2);
    EXPECT_TRUE(map().Find_Room_Curr_Player());
}

// The find-a-room hint goes as soon as anyone takes the tutorial room: the room's door now keeps the human out, so a
// hint left on its bed would lead the first night's lesson where it can never be done.
TEST_F(NightTest, TheFindARoomHintLeavesTheTutorialRoomOnceAComputerHasTakenIt) {
    start_night({.level = 0, .players = 2, .tutorials = true});
    const Ref<Room_Controller> tutorial = map().Get_Room_Empty({}, true);
    ASSERT_EQ(tutorial->object().name(), "Room_4");
    const auto hint_Shown = [this] { return driver().Sees("Tut_Find_Room"); };
    // Without this the later check could pass on a hint that had never been shown.
    ASSERT_TRUE(hint_Shown());
    run_seconds(1.5f);
    game().Get_All_Characters().at(1)->Set_Target_Move(tutorial->m_Bed);
    ASSERT_TRUE(run_until([&] { return tutorial->Get_Player_Owner() == Type_Player::Player_2; }, 10));
    EXPECT_FALSE(hint_Shown());

    // Eight seconds take the human into the tutorial room's bed while it is free.
    constexpr float kLongEnoughToWalkThere = 8;
    // Steering must fail here: the human never disappears into the bed, because the owned room's
    // door keeps them out.
    EXPECT_FALSE(steer_to(
        tutorial->Get_Position_Bed(), [] { return !character(); }, kLongEnoughToWalkThere));
    EXPECT_EQ(tutorial->Get_Player_Owner(), Type_Player::Player_2);
}

TEST_F(NightTest, AnOwnedDoorCannotBeSteeredThroughFromAnySide) {
    start_night({.players = 8});
    // Seven computers have rooms and the human is still on foot, free to be placed before each
    // door in turn.
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 7; }, 20));
    run_seconds(1.1f);
    for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) {
        // Mirrors the room's own door point through the door, which puts the human the same
        // distance away on the other side. A door at (4, 7) with that point at (3, 7) gives (5,
        // 7). It works for any facing, so no case for each direction is needed.
        character()->object().set_position(2.f * room->Get_Position_Door() - room->Get_Pos_Door_Of_Room());
        EXPECT_FALSE(steer_to(
            room->Get_Position_Bed(), [&] { return room->Check_Inside_In_Room(character()->position()); }, 1.5f))
            << Enum_Name(room->Get_Door_Spot().facing);
    }
}

TEST_F(NightTest, MonstersComeOneSecondAfterTheirTimeOrAsSoonAsTheMapIsClear) {
    start_night({.monsters = {{kGoblin, 3}, {kGoblin, 3}, {kWolf, 500}}});
    go_to_bed();
    start_clock();
    // The monsters of time 3 are due a second later, at 4. None may be there at 3.9 seconds, and
    // both must be at 4.1.
    run_seconds(3.9f);
    EXPECT_EQ(monsters().size(), 0);
    run_seconds(0.2f);
    ASSERT_EQ(monsters().size(), 2);

    kill_all_monsters();
    // The wolf is listed for 500 seconds, so its coming within five can only be the answer to the
    // empty map.
    ASSERT_TRUE(run_until([] { return monsters().size() == 1 && monsters()[0]->Get_Type_Boss() == kWolf; }, 5));
    // Clearing one group must not end the night while another is still to come.
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
    kill_all_monsters();
    EXPECT_EQ(result_within(6), Player_Mode_Win_Kill_All_Vampire);
    EXPECT_EQ(Database::instance->GetXpRewardInGame(), 170);
}

TEST_F(NightTest, AClearedMapCallsTheNextGroupWhoseAlertSoundsAtOnce) {
    start_night({.monsters = {{kGoblin, 60}, {kWolf, 90}}});
    game().Spawn_Boss_Now();
    // One call brings only the nearest group; the wolf of time 90 stays away.
    ASSERT_EQ(monsters().size(), 1);
    EXPECT_EQ(monsters()[0]->Get_Type_Boss(), kGoblin);
    // An alert put off for later would still be waiting as a pending call.
    EXPECT_FALSE(game().has_call("Play_Sound_Alert_Boss_Spawn"));
}

TEST_F(NightTest, DawnClosesInOnTheFirstMonsterAndWinsAStoryLevel) {
    start_first_story_level({.seconds = 2, .monsters = {{kGoblin, 0}, {kWolf, 0}}});
    go_to_bed();
    start_clock();
    const Ref<Base_Boss> first = monsters().front();
    ASSERT_TRUE(run_until([] { return game().Get_Is_Time_Out(); }, 3.1f));
    // The night of two seconds ends at the third, just as a monster comes one second after its
    // listed time.
    EXPECT_EQ(game().Get_Time_Increase(), 3);
    EXPECT_LT(glm::distance(Camera::main()->position(), first->position()), 2);
    // No result for 2.9 seconds and then one within the next second: the close-up lasts about
    // three seconds before the screen appears.
    EXPECT_EQ(result_within(2.9f), std::nullopt);
    EXPECT_EQ(Camera::main()->size(), 4);

    EXPECT_EQ(result_within(1), Player_Mode_Win_Out_Of_Time);
    EXPECT_EQ(Database::instance->GetXpRewardInGame(), 500);
    EXPECT_EQ(Database::instance->Get_Unlock_Level_Story(false), 1);
    EXPECT_TRUE(Database::instance->Get_Data_Mission_Complete(0, false)[0]);
}

// The close-up is framed on the monster's own place, offset for its kind, wherever its figure happens to stand.
TEST_F(NightTest, DawnFramesTheMonsterByItsPlace) {
    start_night({.seconds = 2, .monsters = {{kWolf, 0}}});
    go_to_bed();
    start_clock();
    const Ref<Base_Boss> wolf = monsters().front();
    Object& figure = wolf->Get_Boss_Movement()->Get_Figure();
    // The condition moves the figure at each check before it asks for the time, so the figure is
    // away from its monster's place at the moment dawn frames it.
    ASSERT_TRUE(run_until(
        [&] {
            figure.set_local_position({0, -1.5f});
            return game().Get_Is_Time_Out();
        },
        3.1f));
    const Vec2 offset = Camera_Movement::Get_Delta_Pos_Boss_Die(kWolf);
    // The offset is given for a monster facing right, so its horizontal part is turned round for
    // one facing left.
    const float facing = wolf->Get_Curr_Direction() == Type_Direction::Left ? -1 : 1;
    EXPECT_LT(glm::distance(Camera::main()->position(), wolf->position() + Vec2{facing * offset.x, offset.y}), 1e-3f);
}

TEST_F(NightTest, ASleeperWhoBuildsNothingLoses) {
    start_night();
    go_to_bed();
    start_clock();
    send_monster(kWolf, 5);
    // The offer to mend the door shows first and is closed without accepting it, so the door goes
    // on to fall.
    ASSERT_TRUE(run_until([] { return is_showing("UI_Fix_Door_Now"); }, 120));
    run_seconds(1);
    tap("Btn_Close");
    EXPECT_EQ(result_within(30), Player_Mode_Lose);
}

TEST_F(NightTest, BeingCaughtInTheCorridorIsALossThatEarnsNothing) {
    // With automatic sleep switched off the human stays in the corridor when the count-down ends,
    // where a monster can reach them.
    restart_with_settings(R"({"root": {"test_mode": true}, "test": {"auto_sleep": false}})");
    start_first_story_level({});
    // Called directly because nobody goes to bed here to start the clock.
    game().Init_Config_Time();
    send_monster(kGoblin).object().set_position(character()->position() + Vec2{1, 0});

    EXPECT_EQ(result_within(15), Player_Mode_Lose);
    EXPECT_EQ(Database::instance->Get_Unlock_Level_Story(false), 0);
    EXPECT_FALSE(Database::instance->Get_Data_Mission_Complete(0, false)[0]);
}

// A monster's grip stops the walk but holds nothing: the stick still steers the human until the blow, which lands all
// the same.
TEST_F(NightTest, ACaughtHumanStillSteersUntilTheBlowLands) {
    restart_with_settings(R"({"root": {"test_mode": true}, "test": {"auto_sleep": false}})");
    start_night({});
    game().Init_Config_Time();
    Base_Boss& monster = send_monster(kGoblin);
    monster.object().set_position(character()->position() + Vec2{1, 0});
    engine::input().pointer_down(kJoystick);
    run_frames(2);
    // The pending call marks the moment between the grip and the blow, the only time in which this
    // steering can be tried.
    ASSERT_TRUE(run_until([&] { return monster.Get_Boss_Movement()->has_call("End_Anim_Attack_Character"); }, 5));
    const Vec2 caught_At = character()->position();
    // The monster stands one unit to the right, so the push goes left, away from it.
    engine::input().pointer_move(kJoystick + Vec2{-300, 0});
    run_seconds(0.4f);
    EXPECT_GT(glm::distance(character()->position(), caught_At), 0.5f);
    // The stick is let go before the blow, and the loss must follow although the human has moved
    // away.
    engine::input().pointer_up(kJoystick + Vec2{-300, 0});
    EXPECT_EQ(result_within(2), Player_Mode_Lose);
}

// Whoever is caught, the stick goes.
TEST_F(NightTest, AComputersCaptureTakesTheStickAway) {
    restart_with_settings(R"({"root": {"test_mode": true}, "test": {"auto_sleep": false}})");
    start_night({.players = 2});
    game().Init_Config_Time();
    const Ref<Character_Controller> computer = game().Get_All_Characters().at(1);
    send_monster(kWolf).object().set_position(computer->position() + Vec2{1, 0});
    ASSERT_TRUE(is_showing("Joystick"));
    // The reference empties when the computer is taken off the map. The count of rooms below shows
    // that it was caught and had not gone to bed.
    ASSERT_TRUE(run_until([&] { return !computer; }, 10));
    EXPECT_EQ(map().Get_Count_All_Room_Has_Player(), 0);
    EXPECT_FALSE(is_showing("Joystick"));
}

TEST_F(NightTest, AChallengePaysMoreForAnEarlyWaveAndBurnsTheDoorInTheEnd) {
    start_night({.mode = Type_Mode_Gameplay::Challenge,
                 .seconds = 5,
                 .monsters = {{kGoblin, 30}, {kGoblin, 30}, {kGoblin, 33}, {kGoblin, 200}}});
    go_to_bed();
    start_clock();
    human().Notify_Item_Support_Door_Protect(true);
    const int pause = match_content().m_Time_Delay_Each_Wave;
    EXPECT_EQ(game().Get_Total_Time(), 5 + 4 * pause);

    run_seconds(1.5f);
    tap("Btn_Next_Wave");
    // The 28 on top of the first 100 is the pay for calling the wave of time 30 after about a
    // second and a half.
    EXPECT_EQ(human().Get_Sum_Energy(), 100 + 28);
    EXPECT_EQ(monsters().size(), 2);
    EXPECT_FALSE(is_showing("Btn_Next_Wave"));

    run_seconds(static_cast<float>(pause) + 2.8f);
    // Read just before the next wave comes, because its monsters may raise the highest level. The
    // wave then pays 100 for each step of this level plus one: with a highest level of 2 it adds
    // 300.
    const int level = Boss_Manager::Instance->Get_Max_Level_Boss() + 1;
    run_seconds(0.4f);
    EXPECT_EQ(human().Get_Sum_Energy(), 128 + 100 * level);
    // The third monster was listed for 33, but after the early call it comes once the pause
    // between waves is over.
    EXPECT_EQ(monsters().size(), 3);

    EXPECT_TRUE(is_showing("Txt_Time_CountDown") && is_showing("Progress_Burn"));
    EXPECT_FALSE(game().Get_Live_Data_Start_Burn_Door().Value());
    EXPECT_TRUE(
        run_until([] { return game().Get_Live_Data_Start_Burn_Door().Value(); }, 4.f * static_cast<float>(pause)));
    EXPECT_EQ(game().Get_Time_Increase(), 0);
}

// The monster the player watches as is never spawned, so the night ends with the others, in the main mode as well as in
// a challenge, whose clock would never run out.
TEST_F(NightTest, TheMonsterSidesNightEndsWithTheOtherMonsters) {
    for (const Type_Mode_Gameplay mode : {Type_Mode_Gameplay::Challenge, Type_Mode_Gameplay::Story}) {
        SCOPED_TRACE(Enum_Name(mode));
        start_night({.mode = mode, .side = Type_Mode_Play::Boss, .monsters = {{kGoblin, 1}, {kGoblin, 2}}});
        // Nothing is tapped and no bed is sought: on this side the night gets going without the
        // player.
        ASSERT_TRUE(run_until([] { return monsters().size() == 2; }, count_down() + 20));
        kill_all_monsters();
        EXPECT_EQ(result_within(6), Vampire_Mode_Lose);
        // Plenty of time is left, so it was the last monster's death and not the clock that ended
        // the night.
        EXPECT_GT(game().Get_Time_Left(), 3500);
    }
}

// A wave called early shows its bonus on the monsters' side too, where there is no slot of the human's to pay it to.
TEST_F(NightTest, TheMonsterSidesEarlyWaveShowsItsBonus) {
    start_night({.mode = Type_Mode_Gameplay::Challenge,
                 .side = Type_Mode_Play::Boss,
                 .monsters = {{kGoblin, 30}, {kGoblin, 45}}});
    // The button is offered only once a wave can be called, so the test waits for it before
    // tapping.
    ASSERT_TRUE(run_until([this] { return is_showing("Btn_Next_Wave"); }, count_down() + 20));
    tap("Btn_Next_Wave");
    EXPECT_TRUE(is_showing("Txt_Coin_Bonus"));
    EXPECT_EQ(monsters().size(), 1);
}

TEST_F(NightTest, OnlyAWinInTheMonsterModeMovesTheStoryOn) {
    // The lost night goes first, so that its checks for an unmoved story are made before anything
    // has been won.
    for (const bool beds_fall : {false, true}) {
        start_first_story_level({.side = Type_Mode_Play::Boss, .seconds = 3});
        start_clock();
        // Starting the clock has brought the computer to its room, so there is a bed to bring
        // down.
        if (beds_fall) computer_room()->m_Bed->On_Died();
        EXPECT_EQ(result_within(6), beds_fall ? Vampire_Mode_Win : Vampire_Mode_Lose);
        EXPECT_EQ(Database::instance->Get_Unlock_Level_Story(false), beds_fall ? 1 : 0);
        EXPECT_EQ(Database::instance->Get_Data_Mission_Complete(0, false)[0], beds_fall);
        // A fallen computer earns a free upgrade only for a human who has a room.
        EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
    }
}

// Two monsters that catch the same guest in the same moment put one player out, not two: the monsters' night goes on
// while the other guest is still on the map.
TEST_F(NightTest, AGuestCaughtByTwoMonstersAtOnceCountsOnce) {
    start_night({.side = Type_Mode_Play::Boss, .players = 2});
    const Ref<Character_Controller> guest = game().Get_All_Characters().at(0);
    const Ref<Character_Controller> other = game().Get_All_Characters().at(1);
    // Both wolves are put on the same spot beside the guest, so that they catch it together.
    for (int i = 0; i < 2; ++i) send_monster(kWolf).object().set_position(guest->position() + Vec2{1, 0});
    ASSERT_TRUE(run_until([&] { return !guest; }, 10));
    ASSERT_TRUE(other);
    // Counting the guest twice would leave nobody on the map and end the night, which the next
    // line rules out as well.
    EXPECT_EQ(game().Get_Sum_Player_In_Map(), 1);
    EXPECT_EQ(result_within(1.5f), std::nullopt);
}

TEST_F(NightTest, TheForcedAttackVariantOpensItsWindowAtTheListedMinute) {
    restart_with_settings(R"({"root": {"test_mode": true}, "test": {"monster_attack_timing": true}})");
    const int minute =
        match_content().m_Data_AB_Count_Down.at(content().main_Levels.Get_Data_Info_Level(1).m_Level_Boss).at(0);
    // Three seconds more than the listed minute, so the window opens soon after the start: for
    // minute 2 the night lasts 123 seconds and the window comes with 120 left.
    start_night({.level = 1, .seconds = minute * 60 + 3});
    go_to_bed();
    start_clock();
    ASSERT_TRUE(run_until([] { return game().Get_Is_Timing_AB_Vampire_Attack(); }, 5));
    EXPECT_EQ(game().Get_Time_Left(), minute * 60);
    run_seconds(1.1f);
    EXPECT_FALSE(game().Get_Is_Timing_AB_Vampire_Attack());
}

TEST_F(NightTest, TheSameSeedGivesTheSameNight) {
    const auto play = [&](std::uint64_t seed) {
        // Starts over before each night, so that nothing left from the one before can colour the
        // comparison.
        restart();
        start_night({.level = 4, .seed = seed, .as_authored = true});
        run_seconds(100);
        std::vector<float> state;
        // Positions, coins and health go into one flat list, so a differing number of rooms or
        // monsters shows as well as a differing value.
        for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) {
            state.insert(state.end(), {room->Get_Position_Bed().x, room->Get_Position_Bed().y,
                                       static_cast<float>(room->data_Player->Get_Sum_Coin())});
        }
        for (const Ref<Base_Boss>& monster : monsters())
            state.insert(state.end(), {monster->position().x, monster->Get_Percent_Health()});
        return state;
    };
    const std::vector<float> first = play(7);
    // Compared without tolerance: the night must repeat exactly, not nearly.
    EXPECT_EQ(play(7), first);
    // Shows that the seed is really used; a match that ignored it would pass the line above.
    EXPECT_NE(play(8), first);
}

}  // namespace
