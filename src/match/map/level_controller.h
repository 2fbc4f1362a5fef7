// The root of a map. It knows which rooms are free and which are owned, hands free ones to characters, and chooses
// which owned one a monster goes for next.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

namespace engine {
class NavSurface;
}
class All_Point_Restore_Health;
class Base_Boss;
class Point_Display_Player;
class Room_Controller;
struct Map_Layout;

class Level_Controller : public Singleton<Level_Controller> {
public:
    using Rooms = std::vector<Ref<Room_Controller>>;

    // `layout` must outlive the map.
    static Level_Controller& Build(Object& object, const Map_Layout& layout);

    // The free rooms; the tutorial room counts only until the map has started.
    int Get_Sum_Room() const { return static_cast<int>(m_All_Room_Empty.size()); }
    void Add_Data_To_Room_Empty(Room_Controller& room);
    void Start_Spawn_Character() { Start_Bake_Mesh(); }

    // Its parts

    Ref<Object> Get_Parent_Room() const { return m_Parent_Room; }
    void Set_Parent_Room(Ref<Object> parent) { m_Parent_Room = parent; }
    void Set_Nav_Mesh(Ref<engine::NavSurface> surface) { m_Nav_Mesh = surface; }
    void Set_Point_Display_Player(Ref<Point_Display_Player> points) { m_Point_Display_Player = points; }
    void Set_All_Point_Restore_Health(Ref<All_Point_Restore_Health> points) { m_All_Point_Restore_Health = points; }

    // Places

    Vec2 Get_Random_Position_Player_Start_Game();
    Vec2 Get_First_Position_Player_Start_Game();
    Vec2 Get_Random_Pos_Point_Restore_Health() const;
    Vec2 Get_Nearest_Point_Health(Vec2 from) const;

    // Free rooms

    // Each in turn, so two characters may be sent to the same one.
    Ref<Room_Controller> Get_Random_Room();
    // Prefers a room that nobody is heading for: the nearest, or else a random one, which is then spoken for.
    Ref<Room_Controller> Get_Room_Empty(Vec2 pos_Player, bool is_Nearest);

    // Owned rooms

    void Add_Data_To_Room_Has_Player(Room_Controller& room);
    void Remove_Data_To_Room_Has_Player(Ref<Room_Controller> room);
    // Rebuilds the list from the beds.
    void Recheck_Room_Has_Player();
    // In the order they were taken.
    const Rooms& Get_All_Room_Has_Player() const { return m_All_Room_Has_Player; }
    int Get_Count_All_Room_Has_Player() const { return static_cast<int>(m_All_Room_Has_Player.size()); }
    Ref<Room_Controller> Get_Room_Has_Player_By_Index(int index) const;
    // The human's room. The first logs an error when there is none.
    Ref<Room_Controller> Get_Room_Curr_Player() const;
    Ref<Room_Controller> Find_Room_Curr_Player() const;
    // Whether a character is standing in an owned room.
    bool Check_Has_Room_Has_Player() const;
    bool Check_Is_Empty_Slot_To_Build() const;

    // The monsters' choice of room. A key is the id of a monster's object.

    Ref<Room_Controller> Find_Room_V2(Ref<Room_Controller> prev_Room, Base_Boss& boss);
    void Room_Is_Full_Attacking(Room_Controller& room, Base_Boss& boss, bool is_From_Boss_Manager);
    bool Check_Exist_Pos_Line_Up_In_Other_Room(const Room_Controller& room, Vec2 pos) const;
    // Every so many choices a monster must pick the human's room. The number is fixed when it first asks.
    int Get_Turn_Force_Boss_Attack_Player(std::uint64_t key, Type_Level level);
    int Init_Turn_Force_Has_Player(Type_Level level) const;
    // Advances the counter by which a monster alternates between two rooms, and returns it: 0 the first time.
    int Add_Data_Map_Count_Room_Has_Player(std::uint64_t key);

    // The tutorial room. Without one these do nothing.

    void Set_Bed_Empty(Object& bed);
    void Set_Door_Empty(Object& door, Vec2 pos_Door);
    Ref<Object> Get_Bed_Empty() const { return m_Bed_Empty; }
    Ref<Object> Get_Door_Empty() const { return m_Door_Empty; }
    Vec2 Get_Pos_Door_Empty() const { return m_Pos_Door; }
    void Move_To_Bed_Empty();
    void Move_To_Door_Empty();
    void Hide_Tut_Find_Empty_Room();

private:
    void on_start() override;
    void on_disable() override;

    void Start_Bake_Mesh();
    void Reserve_Tutorial_Room();
    void Loop_Time();

    Rooms Get_Usable_Rooms_But(Ref<Room_Controller> excluded) const;
    Ref<Room_Controller> Find_Room_Normal(Base_Boss& boss);
    Ref<Room_Controller> Find_Room_Among_Candidates(Base_Boss& boss, int turn_Force);
    bool Check_Has_Room_Line_Up(Ref<Room_Controller> prev_Room) const;
    Ref<Room_Controller> Find_Room_To_Line_Up(Ref<Room_Controller> prev_Room, Base_Boss& boss);
    Ref<Room_Controller> Find_Room_Has_Lower_2_Player(Ref<Room_Controller> excluded) const;

    const Map_Layout* m_Layout = nullptr;
    Ref<Object> m_Parent_Room;
    Ref<engine::NavSurface> m_Nav_Mesh;
    Ref<All_Point_Restore_Health> m_All_Point_Restore_Health;
    Ref<Point_Display_Player> m_Point_Display_Player;
    Ref<SpriteRenderer> m_Ground_Tile;
    Ref<Object> m_Obj_Tut_Find_Room;

    Rooms m_All_Room_Empty;
    Rooms m_All_Room_Not_Has_Player_Move;  // the free rooms that nobody has been sent to
    Rooms m_All_Room_Has_Player;
    int index_Random = 0;

    Ref<Room_Controller> m_Room_Tut;  // in neither of the free lists
    Ref<Object> m_Bed_Empty, m_Door_Empty;
    Vec2 m_Pos_Door;

    std::map<std::uint64_t, int> m_Map_Turn_Force_Boss_Attack_Player;
    std::map<std::uint64_t, int> m_Map_Count_Room_Has_Player;
};
