#include "match/map/room_data_loader.h"

#include "defences/door/door_controller.h"
#include "foundation/components/tile_holder.h"
#include "foundation/my_utils.h"
#include "match/data_in_game.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/layers.h"

namespace {

// A door starts open, one tile aside, and later slides back the other way. Only a room's door is turned by its
// placement; one of the map itself faces as its template does.
void Create_Tile(const Prefap_Holder& placement, Object& parent, bool is_Room) {
    const engine::Template<Object> dress =
        Data_Prefap_In_Game::Get_Pref_Tile(placement.type_Map_Mode, placement.type_Tile);
    if (!dress) return;
    const engine::BuildScope until_Placed;
    Object& tile = spawn(dress, parent);
    const Type_Direction aside =
        placement.type_Tile == Type_Tile::Door ? placement.type_Direction_Move_Door : Type_Direction::None;
    tile.set_local_position(My_Utils::Get_New_Pos_By_Direction(placement.position, aside));
    tile.set_depth(Depth_At(tile.position().y));
    if (const Ref<Door_Controller> door = tile.get<Door_Controller>()) {
        const Type_Direction facing = is_Room ? placement.type_Direction_Door : door->Get_Direction_Door();
        door->Set_Directions(My_Utils::Get_Reflect_Direction(aside), facing);
    }
}

}  // namespace

// Tiles are the match's: outside a match nothing is built, and a room still reports.
void Level_Map_Controller::CreateMap() {
    if (!Data_In_Game::Instance) return;
    for (const Prefap_Holder& placement : list_Prefap_Holder) Create_Tile(placement, object(), false);
}

void Room_Data_Loader::Create_Data_Room() {
    if (Data_In_Game::Instance) {
        for (const Prefap_Holder& placement : list_Prefap_Holder) Create_Tile(placement, object(), true);
    }
    if (Game_Controller::Instance) Game_Controller::Instance->Notify_Create_Room_Done();
}

void Room_Data_Loader::Add_New_Data_Holder() {
    list_Prefap_Holder.clear();
    for (const Object* child : object().children()) {
        const Ref<Tile_Holder> tile = child->get<Tile_Holder>();
        if (!tile) continue;
        const Vec2 cell = glm::trunc(child->local_position() + 0.5f);
        list_Prefap_Holder.push_back(
            {tile->m_Type_Map_Mode, tile->type_Tile, cell, tile->type_Direction_Move_Door, tile->type_Direction_Door});
    }
}

void Wall_Bound_Map::Compress_Data() {
    if (const Ref<Room_Data_Loader> loader = object().get<Room_Data_Loader>()) loader->Add_New_Data_Holder();
}
