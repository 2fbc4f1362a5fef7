// What a monster does to whatever stands between it and a sleeper: doors, devices, golems and characters.
#include "defences/devices/ground_controller.h"
#include "defences/door/temp_door.h"
#include "defences/golems/golem_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "match/characters/character_controller.h"
#include "match/match_channels.h"
#include "monsters/boss_animation.h"
#include "monsters/boss_movement.h"
#include "monsters/monster_test.h"
#include "monsters/ranged/boss_adc.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"
#include "screens/match/bars/health_bar_canvas.h"

namespace {

class Attack : public MonsterTest {
protected:
    // A computer player's door falls with no offer to mend it.
    Base_Boss& break_into(Room_Controller& room, Type_Player kind) {
        Base_Boss& monster = send_sturdy(kind);
        if (monster.Get_Room_Attacking() != Ref(room)) monster.Start_Move_To_Door();
        const auto has_Fallen = [&] {
            if (room.m_Door) set_door_health(room, monster.Get_Base_Damage());
            return !room.m_Door;
        };
        if (!run_until(has_Fallen)) throw std::runtime_error("the door held");
        return monster;
    }

    // A goblin that has begun to catch the human's character, which is out of its room.
    Base_Boss& catching(const Ref<Character_Controller>& character) {
        Base_Boss& monster = send_sturdy(kGoblin);
        run_seconds(0.6f);
        character->object().set_position(monster.position());
        const auto is_Catching = [&] { return monster.Get_Curr_Animation() == Type_Animation::Attack; };
        if (!run_until(is_Catching, 3)) throw std::runtime_error("the goblin caught nobody");
        return monster;
    }

    // A device on every tile and turret slot of the room.
    std::vector<Ref<Base_Turret>> fill_with_devices(Room_Controller& room) {
        std::vector<Ref<Base_Turret>> devices;
        while (!room.Get_Free_Grounds().empty()) devices.push_back(build(Type_Turret::Bible, room));
        while (!room.Get_Turret_Slots().empty()) {
            devices.push_back(room.Get_Turret_Slots().front()->Start_Build_New_Turret(Type_Turret::Bible));
            run_frames(1);
        }
        return devices;
    }

    // Bullets of monsters in flight.
    static std::ptrdiff_t shots() {
        const Object& pool = Spawn_Pool_Bullet_Boss_Controller::Instance->object();
        return std::ranges::count_if(pool.children(), [](const Object* bullet) { return bullet->active(); });
    }

    // Its blow at the bed has begun.
    void wait_at_bed(const Base_Boss& monster, const Room_Controller& room) {
        ASSERT_TRUE(run_until([&] { return glm::distance(monster.position(), room.Get_Position_Bed()) < 0.9f; }));
        run_seconds(0.4f);
        ASSERT_TRUE(room.m_Bed);
    }
};

class MeleeOrRanged : public Attack, public testing::WithParamInterface<Type_Player> {};

TEST_P(MeleeOrRanged, AnUndefendedRoomLosesDoorDevicesAndBed) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    const std::vector<Ref<Base_Turret>> devices = fill_with_devices(room);

    Base_Boss& monster = break_into(room, GetParam());
    ASSERT_TRUE(run_until([&] { return !room.m_Bed; }, 30));
    const auto destroyed = std::ranges::count(devices, Ref<Base_Turret>());
    EXPECT_GT(destroyed, 0);
    EXPECT_LT(destroyed, std::ssize(devices));

    // A stun on the way to the next door must not set it striking from afar.
    run_seconds(0.5f);
    monster.Set_Stun_By_Skill_2_Vampire_Hunter();
    run_seconds(5.1f);
    EXPECT_EQ(monster.Get_Curr_Animation(), Type_Animation::Run);
    EXPECT_TRUE(strikes_door());
}

// Safeguard's temporary door must be broken by a monster that strikes, but a shooter aims past it at the bed and then
// goes for the bed, as it does wherever the door has fallen.
TEST_P(MeleeOrRanged, ATemporaryDoorHoldsOffBlowsButNotShots) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Safeguard, true);
    begin({.players = 2, .computer = Type_Character::Safeguard});
    Room_Controller& room = computer_room();
    Base_Boss& monster = break_into(room, GetParam());
    ASSERT_TRUE(room.m_Temp_Door);
    room.m_Temp_Door->Set_Data_Health(3.5f * monster.Get_Base_Damage());

    ASSERT_TRUE(run_until([&] { return !room.m_Temp_Door || monster.Is_Going_For_Player(); }, 15));
    EXPECT_EQ(static_cast<bool>(room.m_Temp_Door), GetParam() == kWizard);
    EXPECT_TRUE(run_until([&] { return !room.m_Bed; }, 30));
}

TEST_P(MeleeOrRanged, AGolemIsFoughtBeforeTheDoor) {
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    begin({.character = Type_Character::Eilif});
    const Ref<Golem_Controller> golem = human_room().m_Bed->Get_Golem();
    Base_Boss& monster = send_sturdy(GetParam());
    for (int times = 0; times < 15; ++times) monster.Learn_Skill(Type_Skill_Boss::Skill_E);

    ASSERT_TRUE(run_until([&] { return !golem->Get_Is_Live(); }, 120));
    EXPECT_LT(monster.Get_Percent_Health(), 1);
    EXPECT_EQ(door_health(), kSturdy);
    EXPECT_TRUE(strikes_door(10));
}

TEST_F(Attack, OneThatRetreatsRightAfterFellingAGolemLeavesTheRoomInPeace) {
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    begin({.character = Type_Character::Eilif});
    Base_Boss& monster = send_sturdy(kGoblin);
    ASSERT_TRUE(run_until([&] { return monster.Get_Is_Attacking_Golem(); }));
    monster.Get_Curr_Golem_Attack()->Apply_Damage(kSturdy);
    ASSERT_TRUE(run_until([&] { return !monster.Get_Is_Attacking_Golem(); }, 1));

    set_health(monster, 0.1f);
    monster.Take_Damage(1);
    ASSERT_TRUE(monster.Is_Go_Health());
    EXPECT_EQ(human_room().Get_Count_Boss_Attacking(), 0);
}

INSTANTIATE_TEST_SUITE_P(, MeleeOrRanged, testing::Values(kGoblin, kWizard),
                         [](const auto& kind) { return kind.param == kWizard ? "Ranged" : "Melee"; });

// On this night and seed the human's door is struck from below. A tall monster steps back from it, and its bar and
// label go along, at their own points over its head.
TEST_F(Attack, BelowADoorTheBarAndLabelKeepToTheirPoints) {
    begin({.level = 2, .seed = 4});
    const Object& labels = Health_Bar_Canvas::Instance->Get_Parent_Txt_Level();
    Base_Boss& monster = send_to_door(kDracula);
    const Object& label = *labels.children().back();
    run_seconds(0.5f);
    ASSERT_LT(monster.Get_Boss_Movement()->Get_Figure().local_position().y, 0);
    EXPECT_LT(glm::distance(monster.Get_Health_Bar()->position(), monster.object().find("Health_Bar")->position()),
              1e-4f);
    EXPECT_LT(glm::distance(label.position(), monster.object().find("Level_Label")->position()), 1e-4f);
}

// Whatever ends its blows, a monster first turns to what it struck; its walk then turns it the way it goes.
TEST_F(Attack, SetOffFromTheDoorItFirstFacesTheDoor) {
    begin();
    Base_Boss& monster = send_to_door(kGoblin);
    const Type_Direction to_Door =
        door().position().x > monster.position().x ? Type_Direction::Right : Type_Direction::Left;
    Boss_Movement& movement = *monster.Get_Boss_Movement();
    movement.Set_Is_Force_Look_At(to_Door == Type_Direction::Right ? Type_Direction::Left : Type_Direction::Right,
                                  false);
    monster.Play_Animation(Type_Animation::Run);
    EXPECT_EQ(monster.Get_Curr_Direction(), to_Door);
}

TEST_F(Attack, ACorpseTakesNoBed) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    Base_Boss& monster = break_into(room, kGoblin);
    wait_at_bed(monster, room);
    const Vec2 place = monster.position();
    monster.Force_Boss_Die();
    run_seconds(2.5f);
    EXPECT_TRUE(room.m_Bed);
    EXPECT_EQ(monster.position(), place);
}

// A stun channel that is set off frees every monster, stunned or not, and sends one that attacks its room on with its
// attack: one already striking a device on its way to a bed sets out for the bed afresh, and strikes the device again,
// so that the device falls a second after the notice, not a second after the first blow.
TEST_F(Attack, AStunChannelSetOffSendsAMonsterOnWithItsAttack) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    const std::vector<Ref<Base_Turret>> devices = fill_with_devices(room);
    Base_Boss& monster = break_into(room, kGoblin);
    const auto is_Striking = [&] {
        return monster.Is_Going_For_Player() && monster.Get_Curr_Animation() == Type_Animation::Attack;
    };
    const auto fallen = [&] { return std::ranges::count(devices, Ref<Base_Turret>()); };
    ASSERT_TRUE(run_until(is_Striking, 10));
    ASSERT_EQ(fallen(), 0);
    run_seconds(0.6f);
    match_channels().m_Live_Data_Skill_2_Safeguard.Set_Value(false);
    run_seconds(0.6f);
    EXPECT_EQ(fallen(), 0);
    EXPECT_TRUE(run_until([&] { return fallen() > 0; }, 0.6f));
}

// From one bed a monster goes straight to the next open one, and its device sensor is off by then: it passes the
// devices there, and takes the bed when it reaches it.
TEST_F(Attack, StraightFromOneBedToAnOpenOneItPassesTheDevices) {
    begin({.players = 3});
    std::vector<Ref<Room_Controller>> rooms;
    for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player())
        if (room->data_Player->Get_Is_AI()) rooms.push_back(room);
    ASSERT_EQ(rooms.size(), 2u);
    Room_Controller& first = *rooms[0];
    Room_Controller& open = *rooms[1];
    const std::vector<Ref<Base_Turret>> devices = fill_with_devices(open);

    Base_Boss& monster = break_into(first, kGoblin);
    wait_at_bed(monster, first);
    open.m_Door->Public_Kill_Door_Succes();
    ASSERT_TRUE(run_until([&] { return !first.m_Bed; }, 5));
    ASSERT_TRUE(run_until([&] { return monster.Get_Room_Attacking() == Ref(open); }, 1));
    ASSERT_TRUE(run_until([&] { return !open.m_Bed; }, 30));
    EXPECT_EQ(std::ranges::count(devices, Ref<Base_Turret>()), 0);
}

// The forced attack on the human calls a monster away in the middle of its blow at another bed. The blow goes with it,
// and falls on no bed: not on the one it left, and not on the human's, which still has its door. The bed is kept from
// the monster's device sensor, so that the blow is the one struck on arriving.
TEST_F(Attack, ABlowCalledOffByANewChoiceTakesNoBed) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    Room_Controller& human = human_room();
    room.m_Bed->object().get<Collider>()->set_enabled(false);
    Base_Boss& monster = break_into(room, kGoblin);
    ASSERT_TRUE(run_until([&] { return glm::distance(monster.position(), room.Get_Position_Bed()) < 0.1f; }));
    run_seconds(0.4f);
    ASSERT_TRUE(room.m_Bed);
    ASSERT_EQ(monster.Get_Curr_Animation(), Type_Animation::Attack);

    Boss_Manager::Instance->Force_All_Boss_Attack_Player();
    ASSERT_EQ(monster.Get_Room_Attacking(), Ref(human));
    run_seconds(1.5f);
    EXPECT_TRUE(human.m_Bed);
    EXPECT_TRUE(room.m_Bed);
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
}

// A golem that comes by a corpse starts no fight with it: the corpse would get up and walk to the fighting point.
TEST_F(Attack, ACorpseFightsNoGolem) {
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    begin({.character = Type_Character::Eilif});
    const Ref<Golem_Controller> golem = human_room().m_Bed->Get_Golem();
    Base_Boss& monster = send_sturdy(kGoblin);
    ASSERT_EQ(monster.Get_Room_Attacking(), Ref(human_room()));
    monster.Force_Boss_Die();
    const Vec2 place = monster.position();
    golem->object().set_position(place + Vec2{0.5f, 0});
    run_seconds(1);
    EXPECT_EQ(monster.position(), place);
}

// A shooter listed at the door, which the golem has not been sent against, leaves it free for a goblin that comes to
// the fighting point: else the goblin waits there for a golem that patrols on out of its sight.
TEST_F(Attack, AShooterThatIsNotFoughtLeavesTheGolemToTheNextComer) {
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    begin({.character = Type_Character::Eilif});
    const Ref<Golem_Controller> golem = human_room().m_Bed->Get_Golem();
    Base_Boss& wizard = send_sturdy(kWizard);
    wizard.cancel_all_calls();
    wizard.Force_Stop_Move();
    human_room().Set_Status_Attacking(wizard, false);
    ASSERT_TRUE(golem->is_Boss_ADC_Attacking);

    Base_Boss& goblin = send_sturdy(kGoblin);
    ASSERT_TRUE(run_until([&] { return goblin.Get_Is_Attacking_Golem(); }));
    EXPECT_TRUE(run_until([&] { return golem->Get_Curr_Boss_Attacking() == Ref(goblin); }, 1));
    EXPECT_TRUE(run_until([&] { return Is_Attack(goblin.Get_Curr_Animation()); }, 10));
}

TEST_F(Attack, ABlowBegunAsTheNightEndsTakesNoBed) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    wait_at_bed(break_into(room, kGoblin), room);
    game().Set_Is_End_Level();
    run_seconds(2.5f);
    EXPECT_TRUE(room.m_Bed);
}

TEST_F(Attack, OneOnItsWayWhenAnotherBreaksTheDoorGoesOnUnharmed) {
    begin({.players = 2});
    Room_Controller& room = computer_room();
    Base_Boss& late = send_sturdy(kGoblin);
    if (late.Get_Room_Attacking() != Ref(room)) late.Start_Move_To_Door();
    room.m_Door->Public_Kill_Door_Succes();
    EXPECT_TRUE(run_until([&] { return !room.m_Bed; }));
}

TEST_F(Attack, ABulletInFlightAsItsShooterRetreatsHarmsNothing) {
    begin();
    Base_Boss& wizard = send_to_door(kWizard);
    ASSERT_TRUE(run_until([] { return shots() > 0; }, 2 * wizard.Get_Base_Attack_Speed()));
    set_health(wizard, 0.1f);
    wizard.Take_Damage(1);
    ASSERT_TRUE(wizard.Is_Go_Health());
    const float before = door_health();
    run_seconds(2);
    EXPECT_EQ(door_health(), before);
}

// A bullet is out of sight a second after it is fired, and flies on to strike what it was fired at.
TEST_F(Attack, ABulletIsHiddenAfterASecondAndStillStrikes) {
    begin();
    Base_Boss& goblin = send_sturdy(kGoblin);
    goblin.Set_Stun_By_Skill_2_Vampire_Hunter();
    Bullet_Controller_Boss& bullet = Spawn_Pool_Bullet_Boss_Controller::Instance->Create_Bullet(goblin.position());
    const float flight_Seconds = 1.5f;
    const float way = glm::distance(goblin.position(), door().position());
    bullet.Set_Target(door().object(), way / (12.5f * flight_Seconds), 7, goblin);
    const engine::SpriteRenderer& icon = *bullet.object().get<engine::SpriteRenderer>();
    const float before = door_health();
    run_seconds(1.1f);
    EXPECT_FALSE(icon.enabled());
    EXPECT_EQ(door_health(), before);
    EXPECT_TRUE(run_until([&] { return door_health() < before; }, 1));
}

TEST_F(Attack, ACharacterOutsideIsCaught) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    send_sturdy(kGoblin);
    run_seconds(0.6f);
    character->object().set_position(monsters().front()->position());
    ASSERT_TRUE(run_until([&] { return !character; }, 3));
    EXPECT_TRUE(Game_Controller::Get_Is_End_Level());
}

TEST_F(Attack, OneThatDiesAsItCatchesACharacterHarmsNobody) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    Base_Boss& monster = catching(character);
    monster.Force_Boss_Die();
    run_seconds(2);
    EXPECT_TRUE(character);
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
}

// The blow that takes a character is for show: it strikes no door, near or far, and fires nothing.
TEST_P(MeleeOrRanged, ACatchStrikesNothingButTheCharacter) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) set_door_health(*room, kSturdy);
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    const auto doors = [] {
        float health = 0;
        for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player())
            if (room->m_Door) health += room->m_Door->Get_Health_Bar().Get_Cur_Health();
        return health;
    };
    Base_Boss& monster = send_sturdy(GetParam());
    ASSERT_TRUE(run_until([&] { return monster.Get_Is_Moving() && monster.Get_Room_Attacking(); }, 3));
    const float before = doors();
    character->object().set_position(monster.position());
    ASSERT_TRUE(run_until([&] { return !character; }, 3));
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(doors(), before);
}

// A monster that sets off after a character from the door that it was striking strikes no more blows at that door.
TEST_F(Attack, AChaserStrikesNoDoorBehindIt) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    Room_Controller& room = computer_room();
    set_door_health(room, kSturdy);
    const auto door_Health = [&] { return room.m_Door->Get_Health_Bar().Get_Cur_Health(); };
    Base_Boss& monster = send_sturdy(kGoblin);
    ASSERT_TRUE(run_until([&] { return door_Health() < kSturdy; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    const Boss_Movement& movement = *monster.Get_Boss_Movement();
    monster.Set_Target_Character(character);
    run_seconds(0.2f);
    const float before = door_Health();
    // The chase lasts several of its blows.
    const float interval = monster.Get_Speed_Attack();
    const auto is_Caught = [&] { return !movement.Get_Is_Moving_Attack_Character(); };
    ASSERT_FALSE(run_until(is_Caught, 2 * interval));
    EXPECT_EQ(door_Health(), before);
}

// A shooter may be between rooms when its figure's blow comes: it fires at nothing.
TEST_F(Attack, AShooterWithoutARoomFiresNothing) {
    begin();
    Base_Boss& wizard = send_sturdy(kWizard);
    wizard.Set_Room_Attacking(nullptr);
    EXPECT_NO_THROW(wizard.Update_Spawn_Bullet_ADC());
    EXPECT_EQ(shots(), 0);
}

// A shooter asks the room that it saw last whether there is work. While that room has no bed, neither the re-aim pulse
// nor a new target by the door of the room that it attacks now takes that room up: its figure's blow does.
TEST_F(Attack, AShooterTakesUpTheRoomItAttacksWithItsBlow) {
    begin({.players = 2});
    Room_Controller& left = computer_room();
    const Ref<Bed_Controller> left_Bed = left.m_Bed;
    Room_Controller& room = human_room();
    Base_Boss& wizard = send_sturdy(kWizard);
    Boss_ADC& ranged = *wizard.object().get<Boss_ADC>();
    left.Set_Bed_In_Room(nullptr);
    wizard.Set_Room_Attacking(left);
    wizard.Update_Spawn_Bullet_ADC();
    wizard.Set_Room_Attacking(room);
    wizard.object().set_position(room.m_Door->position());
    const auto before = shots();
    match_channels().m_Live_Data_Turret_Detect_Target.Set_Value(true);
    ranged.Update_New_Target(room.m_Door->object());
    EXPECT_EQ(shots(), before);

    wizard.Update_Spawn_Bullet_ADC();
    EXPECT_EQ(shots(), before + 1);
    ranged.Update_New_Target(room.m_Door->object());
    EXPECT_EQ(shots(), before + 2);
    left.Set_Bed_In_Room(left_Bed);
}

// A shooter's every shot comes from its figure's blow: the re-aim pulse lets go of a target out of reach and takes up
// the door when it is near, and fires at neither.
TEST_F(Attack, AShooterFiresOnlyWithItsBlow) {
    begin({.players = 2});
    Room_Controller& room = human_room();
    Base_Boss& wizard = send_sturdy(kWizard);
    wizard.Set_Room_Attacking(room);
    wizard.object().set_position(room.m_Door->position());
    wizard.Update_Spawn_Bullet_ADC();
    const auto before = shots();
    ASSERT_GT(before, 0);
    for (const Vec2& at : {room.m_Door->position() + Vec2{100, 0}, room.m_Door->position()}) {
        wizard.object().set_position(at);
        match_channels().m_Live_Data_Turret_Detect_Target.Set_Value(true);
    }
    EXPECT_EQ(shots(), before);
}

// A stun holds a chaser where it stands: the character it was after walks away.
TEST_F(Attack, AStunnedChaserCatchesNobody) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    Base_Boss& monster = send_sturdy(kGoblin);
    run_seconds(0.6f);
    monster.Set_Target_Character(character);
    monster.Set_Stun_By_Skill_2_Vampire_Hunter();
    character->object().set_position(monster.position() + Vec2{1.5f, 0});
    const Vec2 held = monster.position();
    run_seconds(4);
    EXPECT_TRUE(character);
    EXPECT_LT(glm::distance(monster.position(), held), 0.1f);
}

// The character sensor may find its prey again while the blow is on its way: the monster goes after it, and the blow
// still lands when it is due.
TEST_F(Attack, APreyFoundAgainDuringTheCatchIsChasedUntilTheBlowLands) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    Base_Boss& monster = catching(character);
    character->object().set_position(monster.position() + Vec2{2.2f, 0});
    const float apart = glm::distance(monster.position(), character->position());
    monster.Set_Target_Character(character);
    run_seconds(0.3f);
    ASSERT_TRUE(character);
    EXPECT_LT(glm::distance(monster.position(), character->position()), apart - 0.2f);
    EXPECT_TRUE(run_until([&] { return !character; }, 1));
}

// A door that a character once led the monster to may ask about it again, while it is catching someone else. That
// calls the catch off, but the monster soon finds its prey again.
TEST_F(Attack, ACatchCalledOffByADoorIsMadeAgain) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Ref<Character_Controller> character = game().Get_Curr_Character_Controller();
    Base_Boss& monster = catching(character);

    EXPECT_FALSE(monster.Get_Boss_Movement()->Check_Target_Attack_Bed(computer_room().m_Bed));
    run_seconds(1.1f);
    EXPECT_TRUE(character);
    ASSERT_TRUE(run_until([&] { return !character; }, 3));
    EXPECT_TRUE(Game_Controller::Get_Is_End_Level());
}

// Two monsters chase a computer player's character, and the first to reach it catches it. The other finds its prey gone
// and takes up its attack, instead of waiting for the prey for ever.
TEST_F(Attack, AChaserWhosePreyHasGoneTakesUpItsAttack) {
    start_night({.players = 2});
    go_to_bed();
    const Ref<Character_Controller> prey = *std::ranges::find_if(
        game().Get_All_Characters(),
        [](const auto& character) { return character != game().Get_Curr_Character_Controller(); });
    ASSERT_TRUE(prey);
    std::vector<Base_Boss*> chasers{&send_sturdy(kGoblin), &send_sturdy(kGoblin)};
    ASSERT_TRUE(prey);
    for (Base_Boss* monster : chasers) monster->Set_Target_Character(prey);
    ASSERT_TRUE(run_until([&] { return !prey; }, 20));
    for (Base_Boss* monster : chasers)
        EXPECT_TRUE(run_until([&] { return monster->Get_Is_Take_Damaged_To_Room(); }, 40));
}

TEST_F(Attack, AChaserThatIsShutOutGoesForTheDoor) {
    start_night({.players = 2});
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    Base_Boss& monster = send_sturdy(kGoblin);
    monster.Set_Target_Character(game().Get_Curr_Character_Controller());
    run_frames(2);
    go_to_bed();
    ASSERT_TRUE(strikes_door());
    EXPECT_LT(glm::distance(monster.position(), door().position()), 1.6f);
    EXPECT_FALSE(monster.Is_Going_For_Player());

    monster.Set_Stun_By_Skill_2_Vampire_Hunter();
    run_seconds(5.1f);
    EXPECT_TRUE(strikes_door(3)) << "it takes up the attack after a stun";
}

}  // namespace
