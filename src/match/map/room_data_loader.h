// The components that turn placement lists into tiles when a map starts, and tiles back into a list.
#pragma once

#include <vector>

#include "match/map/prefap_holder.h"

// On the map's root: its walls and decorations.
class Level_Map_Controller : public Component {
public:
    explicit Level_Map_Controller(std::vector<Prefap_Holder> placements) : list_Prefap_Holder(std::move(placements)) {}

private:
    void on_start() override { CreateMap(); }

    void CreateMap();

    std::vector<Prefap_Holder> list_Prefap_Holder;
};

// On a room: its bed, door and empty tiles. The match waits until each room has reported that they stand.
class Room_Data_Loader : public Component {
public:
    explicit Room_Data_Loader(std::vector<Prefap_Holder> placements) : list_Prefap_Holder(std::move(placements)) {}

    const std::vector<Prefap_Holder>& Get_Placements() const { return list_Prefap_Holder; }
    // Replaces the list by the tiles that are the room's children now.
    void Add_New_Data_Holder();

private:
    void on_start() override { Create_Data_Room(); }

    void Create_Data_Room();

    std::vector<Prefap_Holder> list_Prefap_Holder;
};

// A level-editing aid for an object that has a loader but is not a room.
class Wall_Bound_Map : public Component {
public:
    void Compress_Data();
};
