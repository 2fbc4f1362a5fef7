#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/save/data_saved.h"
#include "foundation/tags.h"
#include "match/map/level_controller.h"
#include "match/map/map_layout.h"
#include "match/map/map_scenery.h"
#include "match/map/point_display_player.h"
#include "match/map/room_data_loader.h"
#include "match/room/room_controller.h"
#include "monsters/all_point_restore_health.h"

namespace {

// Where the camera stands as the night opens. On the human's side it waits over the lobby until a character takes it;
// on the monsters' side it looks on where they come in, the first healing point, at which they may always appear.
Vec2 Opening_View(const Map_Layout& layout) {
    if (DataSaved::Is_Player_Mode() || layout.healing_Points.empty()) return layout.Lobby();
    return layout.healing_Points.front();
}

}  // namespace

// The map and its rooms stay at the origin, so a local position in them is a world position.
Level_Controller& Level_Controller::Build(Object& object, const Map_Layout& layout) {
    object.set_name("Map");
    object.set_tag(Tags::Map);
    auto& self = object.add<Level_Controller>();
    object.add<Level_Map_Controller>(layout.list_Prefap_Holder);
    self.m_Layout = &layout;
    self.Set_Nav_Mesh(object.add<engine::NavSurface>());
    self.m_Ground_Tile = Build_Scenery(object, layout);
    self.Set_All_Point_Restore_Health(object.add<All_Point_Restore_Health>(layout.healing_Points));
    self.Set_Point_Display_Player(
        object.add_child("Point_Display_Player", Opening_View(layout)).add<Point_Display_Player>(layout.start_Points));

    Object& rooms = object.add_child("Rooms");
    self.Set_Parent_Room(rooms);
    for (const Room_Layout& room_Layout : layout.rooms) {
        Room_Controller& room = Room_Controller::Build(rooms.add_child({}), room_Layout);
        room.Set_Level_Controller(self);
        self.Add_Data_To_Room_Empty(room);
        if (room_Layout.name != Room_Controller::kTutorialRoomName) continue;
        self.m_Obj_Tut_Find_Room = object.add_child("Tut_Find_Room", room_Layout.bed);
        Build_Bed_Hint(*self.m_Obj_Tut_Find_Room);
    }
    return self;
}
