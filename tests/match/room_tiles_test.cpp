// A map's and a room's tiles stand only in a match: outside one, their placements build nothing.
#include "match/data_in_game.h"
#include "match/map/room_data_loader.h"
#include "support/game_test.h"

namespace {

using RoomTiles = FoundationTest;

TEST_F(RoomTiles, AreBuiltOnlyWhileTheMatchsRegistryIsThere) {
    const std::vector<Prefap_Holder> placements = {
        {Type_Map_Mode::Default, Type_Tile::Ground, {1, 2}, Type_Direction::None, Type_Direction::None},
        {Type_Map_Mode::Default, Type_Tile::None, {2, 2}, Type_Direction::None, Type_Direction::None},
        {Type_Map_Mode::Default, Type_Tile::Ground_Empty, {3, 2}, Type_Direction::None, Type_Direction::None}};
    // The pass outside a match comes first, with the registry reference left empty, so nothing
    // left over from a match can help the tiles stand.
    for (const bool is_In_Match : {false, true}) {
        Ref<Object> registry;
        if (is_In_Match) registry = spawn(Data_In_Game::Build).object();
        Object& map = engine::create_object("Map");
        map.add<Level_Map_Controller>(placements);
        Object& room = engine::create_object("Room");
        room.add<Room_Data_Loader>(placements);
        run_frames(1);
        // Of the three placements, the one of type None builds nothing even in a match, which
        // leaves 2.
        const std::size_t built = is_In_Match ? 2 : 0;
        EXPECT_EQ(map.children().size(), built) << is_In_Match;
        EXPECT_EQ(room.children().size(), built) << is_In_Match;
        // Everything is destroyed and a frame run, so that the next pass starts without this one's
        // objects.
        map.destroy();
        room.destroy();
        if (registry) registry->destroy();
        run_frames(1);
    }
}

}  // namespace
