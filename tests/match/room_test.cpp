// A room's owner and its spending, and the monsters at its door.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "defences/turrets/turret_controller.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/map/map_layout.h"
#include "match/map/room_data_loader.h"
#include "match/players/build_rules.h"
#include "monsters/base_boss.h"
#include "support/match_test.h"

namespace {

using enum Type_Turret;
constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;

class RoomTest : public MatchTest {
protected:
    // A computer's room that has all the turret slots a room can have.
    Room_Controller& start_with_computers() {
        start_night({.players = 8});
        go_to_bed();
        start_clock();
        // A human's room counts as 0 slots, so the maximum falls on a computer's room as long as
        // one has a slot; among equals the first is taken.
        const auto slots = [](const auto& room) {
            return room->data_Player->Get_Is_AI() ? room->Get_Turret_Slots().size() : 0;
        };
        return *std::ranges::max(map().Get_All_Room_Has_Player(), {}, slots);
    }

    // A room beside the map, unowned, with an empty tile on each of `tiles`, once it has chosen its turret slots.
    Room_Controller& extra_room(const std::vector<Vec2>& tiles, std::vector<Vec2> locations) {
        Room_Layout layout{.name = "Room_Extra", .turret_Locations = std::move(locations)};
        for (const Vec2& tile : tiles) layout.list_Prefap_Holder.push_back({{}, Type_Tile::Ground, tile});
        Room_Controller& room = Room_Controller::Build(map().object().add_child({}), layout);
        run_seconds(1.5f);
        return room;
    }

    void run_rich(Data_Player& owner, int seconds) {
        // Coins and energy are topped up before each second rather than once, so spending in one
        // second does not starve the next, and limits and requirements decide what is bought.
        for (; seconds > 0; --seconds) {
            owner.sum_Coin = owner.sum_Energy = 1'000'000'000;
            run_seconds(1);
        }
    }
};

TEST_F(RoomTest, ComputerOwnersWorkThroughTheirPhasesOnTheirOwnIncome) {
    start_with_computers();
    run_seconds(420);
    for (const Ref<Room_Controller>& room : map().Get_All_Room_Has_Player()) {
        const Data_Player& owner = *room->data_Player;
        if (!owner.Get_Is_AI()) continue;
        EXPECT_GE(owner.Get_Phase(), 2);
        EXPECT_GT(owner.Get_Level_Turret(Bed), 0);
        EXPECT_GT(owner.Get_Level_Turret(Door), 0);
        EXPECT_GT(room->Get_Sum_Turret_In_Room(), 0);
        EXPECT_EQ(owner.Get_Sum_Turret_Builded(), room->Get_Sum_Turret_In_Room());
    }
}

TEST_F(RoomTest, AComputerAtItsFixedTurretLimitUpgradesInstead) {
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_23_Turret_Add_Max_2, true);
    Room_Controller& room = start_with_computers();
    Data_Player& owner = *room.data_Player;
    // The perk has to lift the general maximum to 6 first; otherwise the computer's own limit of 5
    // could not be told apart from it.
    ASSERT_EQ(owner.Get_Max_Turret_Can_Build(), 6);
    owner.Follow_Phase({.m_All_Ratio_Turret = {{Turret, 100}}});
    run_rich(owner, 16);
    EXPECT_EQ(owner.Get_Sum_Turret_Builded(), My_Utils::kMostComputerTurrets);
    // The phase weighs nothing but turrets, so once no more can be bought, a level above 0 shows
    // that the owner turned to upgrading.
    EXPECT_GT(owner.Get_Level_Turret(Turret), 0);
}

// The perks raise a phase's turrets to 6, one more than a computer may buy: the phase ends at the fifth.
TEST_F(RoomTest, APhaseThatAsksForMoreTurretsThanTheLimitEndsAtTheLimit) {
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_23_Turret_Add_Max_2, true);
    Data_Player& owner = *start_with_computers().data_Player;
    // The phase number is read before the replacement is followed, so the test can ask for exactly
    // one step. A phase stuck waiting for a sixth turret would leave it unchanged.
    const int phase = owner.Get_Phase();
    owner.Follow_Phase({.m_All_Condition = {{Turret, 3}}, .m_All_Ratio_Turret = {{Turret, 100}}});
    run_rich(owner, 16);
    EXPECT_EQ(owner.Get_Phase(), phase + 1);
}

TEST_F(RoomTest, ARichComputerFollowsRequirementsAndStopsPayingAtTheLastLevel) {
    Data_Player& owner = *start_with_computers().data_Player;
    owner.Follow_Phase({.m_All_Ratio_Turret = {{Bed, 100}}});
    run_rich(owner, 120);
    EXPECT_EQ(owner.Get_Level_Turret(Bed), Base_Turret::kLastLevel);
    // The phase asks only for the bed, so a raised door level shows that the bed's requirements
    // are bought on the way.
    EXPECT_GT(owner.Get_Level_Turret(Door), 0);

    // Nothing is topped up in the next five seconds, so paying for a level past the last would
    // show as a drop in coins, while income may only raise them.
    const int gold = owner.Get_Sum_Coin();
    run_seconds(5);
    EXPECT_GE(owner.Get_Sum_Coin(), gold);
    EXPECT_TRUE(run_until([&] { return owner.Get_Target_Build_Or_Update() == None; }, 3));
}

TEST_F(RoomTest, SomeCharactersBringADeviceWithThem) {
    for (const auto& [character, gift] : {std::pair{Type_Character::Raven, Mining_Machine},
                                          {Type_Character::Priest, Holy_Water},
                                          {Type_Character::Onslaught, Turret_Bed}}) {
        start_night({.character = character});
        go_to_bed();
        EXPECT_EQ(human().Get_Total_Builded(gift), 1) << Enum_Name(character);
    }
    // The loop ended with Onslaught, so the room still holds that character's bed turret, here the
    // first in its list.
    Room_Controller& room = human_room();
    const Ref<Turret_Controller> bed_turret = room.Get_All_Turret_In_Room().at(0);
    EXPECT_EQ(glm::distance(bed_turret->position(), room.Get_Pos_Door_Of_Room()), 1);

    build(Turret);
    // Two turrets stand here now, the gift and the one just built, and the removal has to take the
    // built one.
    EXPECT_TRUE(room.Remove_Random_Turret_In_Room(3));
    EXPECT_THAT(room.Get_All_Turret_In_Room(), testing::ElementsAre(bed_turret));
}

TEST_F(RoomTest, AGiftBedTurretGoesToTheSlotNearestWhereTheShutDoorWouldSlideNext) {
    start_night();
    run_seconds(1.5f);  // the rooms choose their turret slots
    const auto nearest = [](const Room_Controller& room, Vec2 point) {
        Ref<Ground_Controller> best;
        for (const Ref<Ground_Controller>& slot : room.Get_Turret_Slots()) {
            // With <= a tie goes to the later slot, so the order of the slots matters when two are
            // equally far.
            if (!best || glm::distance(slot->position(), point) <= glm::distance(best->position(), point)) best = slot;
        }
        return best;
    };
    // A room where that is not simply the slot nearest the doorway.
    Ref<Room_Controller> room;
    Vec2 beyond;
    map().object().for_each<Room_Controller>([&](Room_Controller& each) {
        const Door_Controller& door = *each.m_Door;
        const Vec2 shut = door.Get_Position_Door_Vec2();
        // This is one more slide past the shut place: a door open at (2, 4) that shuts at (3, 4)
        // gives (4, 4).
        const Vec2 next = shut + (shut - door.position());
        // The first room where the two points pick different slots is kept, and its point is
        // stored in the same step, so later rooms cannot change either.
        if (!room && nearest(each, next) != nearest(each, shut)) room = each, beyond = next;
    });
    // Without a room where the two answers differ, the test would pass whichever point the gift
    // was measured from.
    ASSERT_TRUE(room);
    go_to_bed(room);
    // Once shut, the door itself stands at the old shut place, so its own reckoning of the next
    // one has moved one slide on.
    ASSERT_EQ(room->m_Door->Get_Position_Door_Vec2(), beyond);
    const Vec2 expected = nearest(*room, beyond)->position();
    room->Build_Turret_From_Gift(Turret_Bed, 1, false);
    run_frames(2);
    ASSERT_EQ(human().Get_Sum_Turret_Bed_Builded(), 1);
    EXPECT_EQ(room->Get_All_Turret_In_Room().back()->position(), expected);
}

TEST_F(RoomTest, TheDoorsPlacesOutliveIt) {
    start_night();
    Room_Controller& room = go_to_bed();
    const Vec2 door = room.m_Door->position(), attack_point = room.m_Door->Get_Position_Door();
    room.m_Door->Public_Kill_Door_Succes();
    run_frames(2);

    EXPECT_TRUE(room.Check_Bed_Not_Kill());
    EXPECT_EQ(room.Get_Position_Door_Not_Close(), door);
    EXPECT_EQ(room.Get_Position_Door(), attack_point);
    EXPECT_LT(glm::distance(room.Get_Position_Door_Attack(kGoblin), attack_point), 0.5f);
    // A gift bed turret picks its slot by the door's place, so building one now shows that this
    // still works when the door is gone.
    room.Build_Turret_From_Gift(Turret_Bed, 1, false);
    EXPECT_EQ(human().Get_Sum_Turret_Bed_Builded(), 1);
}

TEST_F(RoomTest, TurretSlotsFollowTheLocationsUpToTheFirstBareOneAndNoMoreThanSix) {
    start_night();
    std::vector<Vec2> tiles;
    for (int x = 0; x < 8; ++x) tiles.emplace_back(100 + x, 100);
    const std::vector<Vec2> first_four(tiles.begin(), tiles.begin() + 4);
    std::vector<Vec2> bare_first = first_four;
    // No tile is laid at (99, 99), and being first it stops the search before the four good
    // locations are reached, hence 0 slots.
    bare_first.insert(bare_first.begin(), Vec2(99, 99));
    const struct {
        std::string_view what;
        std::vector<Vec2> locations;
        std::size_t slots;
    } cases[] = {
        {"every tile a location", tiles, Room_Controller::kMostTurretSlots},
        {"four locations", first_four, 4},
        {"the first location bare", bare_first, 0},
    };
    for (const auto& [what, locations, slots] : cases) {
        const Room_Controller& room = extra_room(tiles, locations);
        EXPECT_EQ(room.Get_Turret_Slots().size(), slots) << what;
        // Tiles not taken as turret slots stay free: of the 8 tiles, 2, 4 and 8 are left in the
        // three cases.
        EXPECT_EQ(room.Get_Free_Grounds().size(), tiles.size() - slots) << what;
    }
}

TEST_F(RoomTest, MonstersLookForTheDoorWhereItWasLastSeenShut) {
    start_night();
    const Ref<Room_Controller> room = map().Get_Room_Empty(game().Get_Curr_Character_Controller()->position(), true);
    EXPECT_EQ(room->Get_Pos_Door_Of_Room(), Vec2(0)) << "an open door has not been seen shut";
    go_to_bed(room);
    const Vec2 shut = room->m_Door->position();
    EXPECT_EQ(room->Get_Pos_Door_Of_Room(), shut);
    room->m_Door->Public_Kill_Door_Succes();
    run_frames(2);
    ASSERT_FALSE(room->m_Door);
    EXPECT_EQ(room->Get_Pos_Door_Of_Room(), shut);
}

TEST_F(RoomTest, MonstersHitTheDoorWhereTheDoorItselfSaysWhileItStands) {
    start_night();
    Room_Controller& room = go_to_bed();
    Door_Controller& door = *room.m_Door;
    const Type_Direction inward = My_Utils::Get_Reflect_Direction(room.Get_Door_Spot().facing);
    door.Set_Pos_Boss_Attack(inward);
    // The door's answer must first differ from the stored spot; if both were equal, the checks
    // below would pass whichever was used.
    ASSERT_NE(door.Get_Position_Door(), room.Get_Door_Spot().attack_Point);
    EXPECT_EQ(room.Get_Position_Door(), door.Get_Position_Door());
    EXPECT_LT(glm::distance(room.Get_Position_Door_Attack(kGoblin), door.Get_Position_Door()), 0.5f);
}

TEST_F(RoomTest, OnlyARoomsDoorTakesTheFacingOfItsPlacement) {
    start_night();
    Room_Controller& room = go_to_bed();
    EXPECT_EQ(room.m_Door->Get_Direction_Door(), room.Get_Door_Spot().facing);

    // Such a door stands in no room, so it fails as it starts; it has been placed and turned by then.
    expected_failures = 1;
    Object& outer = map().object().add_child("Outer");
    outer.add<Level_Map_Controller>(std::vector<Prefap_Holder>{
        {Type_Map_Mode::Default, Type_Tile::Door, {3, 4}, Type_Direction::Left, Type_Direction::Top}});
    run_frames(2);
    const Ref<Door_Controller> door = outer.child(0).get<Door_Controller>();
    ASSERT_TRUE(door);
    // Placed at (3, 4), the open door stands one tile to the left and shuts back onto its
    // placement.
    EXPECT_EQ(door->position(), Vec2(2, 4));
    EXPECT_EQ(door->Get_Position_Door_Vec2(), Vec2(3, 4)) << "it closes toward the right";
    // The placement names Left and Top, but outside a room neither is taken over as the door's
    // direction.
    EXPECT_EQ(door->Get_Direction_Door(), Type_Direction::None);
}

TEST_F(RoomTest, TheTutorialPointsAtNothingInAFullRoom) {
    start_night({.level = 0, .tutorials = true});
    Room_Controller& room = go_to_bed();
    while (room.Check_Is_Empty_Slot_To_Build()) room.Build_Turret_From_Gift(Garlic, 1, false);
    while (DataSaved::Get_Index_Claimed_Mission_Tutorial() < 6)
        game().Set_Complete_Mission_Tutorial({}, Type_Player::Player_1);
    DataSaved::Notify_Data_Can_Build_Crucific_Tutorial_Change(true);
    run_frames(2);
    EXPECT_EQ(app().logger().failure_count(), 0);
}

// The cross lesson holds a tile back for the cross. Built on with something else, and the lesson let go of in that
// frame, the tile is not handed back as free: the full room offers no gift device that has nowhere to go.
TEST_F(RoomTest, TheCrossLessonsTileBuiltOnIsNotHandedBackAsFree) {
    start_night({.level = 0, .tutorials = true});
    Room_Controller& room = go_to_bed();
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_7));
    DataSaved::Notify_Data_Can_Build_Crucific_Tutorial_Change(true);
    run_frames(1);
    // The held tile is recognised by its Tutorial_Hand child; while held, it must be missing from
    // the free tiles.
    Ref<Ground_Controller> held;
    map().object().for_each<Ground_Controller>([&](Ground_Controller& tile) {
        if (tile.object().find("Tutorial_Hand")) held = tile;
    });
    ASSERT_TRUE(held);
    ASSERT_EQ(std::ranges::count(room.Get_Free_Grounds(), held), 0);

    // No frame runs between building and letting go, so the lesson ends in the same frame in which
    // its tile is built on. A frame in between would test a different case.
    held->Start_Build_New_Turret(Garlic, 0, false);
    DataSaved::Notify_Data_Can_Build_Crucific_Tutorial_Change(false);
    run_frames(2);
    // A tile handed back after it was built on would show up here as an empty reference.
    EXPECT_TRUE(std::ranges::all_of(room.Get_Free_Grounds(), [](const auto& tile) { return tile != nullptr; }));
    // The limit of 100 ends the loop if a tile keeps counting as free although no gift can be put
    // on it; the check after the loop then fails.
    for (int gifts = 0; gifts < 100 && room.Check_Is_Empty_Slot_To_Build(); ++gifts) {
        room.Build_Turret_From_Gift(Garlic, 1, false);
        run_frames(1);
    }
    EXPECT_FALSE(room.Check_Is_Empty_Slot_To_Build());
}

TEST_F(RoomTest, InTheLineUpVariantTwoMonstersHitADoorAndTheRestQueue) {
    // The variant comes from the settings, so the restart has to precede the night.
    restart_with_settings(R"({"root": {"test_mode": true}, "test": {"monster_ai": "Line_Up"}})");
    start_night();
    Room_Controller& room = go_to_bed();
    start_clock();
    human().Notify_Item_Support_Door_Protect(true);
    for (int i = 0; i < 4; ++i) send_monster(kGoblin);
    // The four monsters split into two at the door and two in the queue.
    ASSERT_TRUE(run_until([&] { return room.Get_Count_Boss_Line_Up() == 2; }));
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), 2);

    // These join without a stored place, as when the line has run into walls.
    for (int i = 0; i < 2; ++i) room.Add_Boss_Line_Up(send_monster(kGoblin));
    run_frames(2);
    // Two queued and two added make four; taking the first away leaves 3.
    room.Remove_First_Boss_Line_Up();
    EXPECT_EQ(room.Get_Count_Boss_Line_Up(), 3);
}

TEST_F(RoomTest, TheLineUpVariantSendsAMonsterToTheHumanEveryThirdTurn) {
    start_night({.players = 8});
    go_to_bed();
    start_clock();
    Base_Boss& monster = send_monster(kGoblin);
    for (int turn = 1; turn <= 6; ++turn) {
        // The comparison works both ways: turns 3 and 6 must give the human's room, and turns 1,
        // 2, 4 and 5 must not.
        EXPECT_EQ(map().Find_Room_V2({}, monster) == Ref(human_room()), turn % 3 == 0) << turn;
    }
}

}  // namespace
