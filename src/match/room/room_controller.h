// One room of the map: its owner, its door, bed, devices and empty tiles, the monsters at its door, the spending of a
// computer owner, and the skills and lessons that act on a whole room. What stands in it is a direct child, and lists
// itself here.
#pragma once

#include <vector>

#include "foundation/data/device_types.h"
#include "match/room/door_spot.h"

class Base_Boss;
class Base_Turret;
class Bed_Controller;
class Cross_Controller;
class Data_Player;
class Door_Controller;
class Energy_Tower_Controller;
class Ground_Controller;
class Level_Controller;
class Mirror_Controller;
class Repair_Station_Controller;
class Room_Light;
class Temp_Door;
class Trap_Controller;
class Turret_Controller;
class Turret_Onslaught;
class Turret_Penetration;
struct Room_Layout;

class Room_Controller : public Component {
public:
    template <class T>
    using List = std::vector<Ref<T>>;

    static constexpr char kTutorialRoomName[] = "Room_4";
    static constexpr Vec2 kNoBed{-999, -999};
    // However many computer turret locations a map gives a room.
    static constexpr int kMostTurretSlots = 6;

    static Room_Controller& Build(Object& object, const Room_Layout& layout);
    // Replaces the room's placements by the tiles that stand in it now.
    void Compress_Data();

    // The owner

    // None releases the room.
    void Set_Player_Owner(Type_Player type_Player);
    Type_Player Get_Player_Owner() const { return m_Player_Owner; }
    Type_Player Get_Type_Player() const { return m_Player_Owner; }
    Type_Character Get_Type_Character() const;
    void Check_Data_Player();
    bool Check_Has_Air_Conditioner() const;
    bool Check_Has_Holy_Water_Conditioner() const;
    void Set_Has_Character_In_Room(bool is_Inside) { m_Has_Character_Inside_Room = is_Inside; }
    bool Get_Has_Character_Inside_Room() const { return m_Has_Character_Inside_Room; }

    // The door and the bed

    void Set_Level_Controller(Ref<Level_Controller> level) { m_Level_Controller = level; }
    void Assign_Door(Ref<Door_Controller> door) { m_Door = door; }
    void Set_Bed_In_Room(Ref<Bed_Controller> bed) { m_Bed = bed; }
    void Set_Temp_Door_In_Room(Ref<Temp_Door> door) { m_Temp_Door = door; }
    Ref<Door_Controller> Get_Door_Of_Room() const { return m_Door; }
    Ref<Bed_Controller> Get_Bed_Controller() const { return m_Bed; }
    Ref<Temp_Door> Get_Temp_Door_Of_Room() const { return m_Temp_Door; }
    // Where the open door stood and which way it slid shut.
    void Set_Pos_Door_Initial(Vec2 position) { m_Pos_Door_Initial = position; }
    Vec2 Get_Pos_Door_Initial() const { return m_Pos_Door_Initial; }
    void Set_Direction_Door_Initial(Type_Direction direction) { m_Type_Direction_Close = direction; }
    Type_Direction Get_Direction_Door_Initial() const { return m_Type_Direction_Close; }
    // The door is gone and the bed still stands. Never true of Safeguard's room, which may get another door.
    bool Check_Bed_Not_Kill() const;
    bool Check_Player_Is_Full_Health() const;
    void Increase_XP_Golem(int experience);
    void Update_Pos_Boss_Attack_Done();

    // Places

    const Door_Spot& Get_Door_Spot() const { return m_Door_Spot; }
    // The attack point, spread for a monster and plain: the door's own while it stands, else the map's.
    Vec2 Get_Position_Door_Attack(Type_Player type_Boss) const;
    Vec2 Get_Position_Door() const;
    // Where the door is now, open or shut, and where it stands when shut.
    Vec2 Get_Position_Door_Not_Close() const;
    // While the door stands shut, where it is; otherwise where it was last seen shut, or zero before that.
    Vec2 Get_Pos_Door_Of_Room() const;
    // Without a bed it runs `on_Missing` and answers kNoBed.
    Vec2 Get_Position_Bed(const Action& on_Missing = {}) const;
    Vec2 Get_Pos_Boss_Fighting() const { return m_Pos_Boss_Fighting; }
    Vec2 Get_Pos_Golem_Fighting() const { return m_Pos_Golem_Fighting; }
    Vec2 Get_Pos_Golem_Fighting_Reflect() const {
        return {2 * m_Pos_Boss_Fighting.x - m_Pos_Golem_Fighting.x, m_Pos_Boss_Fighting.y};
    }
    // Where ranged monsters shoot from.
    const std::vector<Vec2>& Get_Pos_ADC_Of_Room() const { return m_All_Pos_Boss_ADC; }
    const std::vector<Vec2>& Get_Pos_Default_Golem_Move() const { return m_All_Pos_Golem_Moves; }
    bool Check_Inside_In_Room(float x, float y) const;
    bool Check_Inside_In_Room(Vec2 point) const { return Check_Inside_In_Room(point.x, point.y); }
    // The rectangle round the floor.
    engine::Rect Get_Bounds() const { return {m_Pos_Bound_Bottom_Left, m_Pos_Bound_Top_Right}; }

    // Devices

    void Add_Turret_In_Room(Ref<Turret_Controller> turret) { Add_Once(m_All_Turret_In_Room, turret); }
    void Remove_Turret_In_Room(Ref<Turret_Controller> turret) { std::erase(m_All_Turret_In_Room, turret); }
    void Set_Turret_Bed_In_Room(Ref<Turret_Onslaught> turret) { turret_Onslaught = turret; }
    const List<Turret_Controller>& Get_All_Turret_In_Room() const { return m_All_Turret_In_Room; }
    int Get_Sum_Turret_In_Room() const { return static_cast<int>(m_All_Turret_In_Room.size()); }
    bool Check_Can_Remove_Random_Turret_In_Room() const { return !m_All_Turret_In_Room.empty(); }
    // A monster destroys up to `count` of them, never Onslaught's bed turret. False when the room has none.
    bool Remove_Random_Turret_In_Room(int count);
    // Up to `count` of them; valid until the next call.
    const List<Turret_Controller>& Get_Random_Turret(int count);
    void Update_Target_To_Turret(Base_Boss& boss);
    bool Check_Has_Turret_Is_Attacking() const;

    void Add_Turret_Penetration_In_Room(Ref<Turret_Penetration> turret) {
        Add_Once(m_All_Turret_Penetration_In_Room, turret);
    }
    void Remove_Turret_Penetration_In_Room(Ref<Turret_Penetration> turret) {
        std::erase(m_All_Turret_Penetration_In_Room, turret);
    }
    const List<Turret_Penetration>& Get_All_Turret_Penetration_In_Room() const {
        return m_All_Turret_Penetration_In_Room;
    }
    int Get_Sum_Turret_Penetation_In_Room() const { return static_cast<int>(m_All_Turret_Penetration_In_Room.size()); }
    bool Check_Can_Remove_Random_Turret_Penetation_In_Room() const { return !m_All_Turret_Penetration_In_Room.empty(); }
    bool Remove_Random_Turret_Penetation_In_Room(int count);
    const List<Turret_Penetration>& Get_Random_Turret_Penetration(int count);
    void Update_Target_To_Turret_Penetration(Base_Boss& boss);

    void Add_Energy_Tower_In_Room(Ref<Energy_Tower_Controller> tower) { Add_Once(m_All_Energy_Tower_In_Room, tower); }
    void Remove_Energy_Tower_In_Room(Ref<Energy_Tower_Controller> tower) {
        std::erase(m_All_Energy_Tower_In_Room, tower);
    }
    void Add_Trap_In_Room(Ref<Trap_Controller> trap) { Add_Once(m_All_Trap_In_Room, trap); }
    void Remove_Trap_In_Room(Ref<Trap_Controller> trap) { std::erase(m_All_Trap_In_Room, trap); }
    void Add_Mirror_In_Room(Ref<Mirror_Controller> mirror) { Add_Once(m_All_Mirror_In_Room, mirror); }
    void Remove_Mirror_In_Room(Ref<Mirror_Controller> mirror) { std::erase(m_All_Mirror_In_Room, mirror); }
    void Add_Cross_In_Room(Ref<Cross_Controller> cross) { Add_Once(m_All_Cross_In_Room, cross); }
    void Remove_Cross_In_Room(Ref<Cross_Controller> cross) { std::erase(m_All_Cross_In_Room, cross); }
    void Add_Repair_In_Room(Ref<Repair_Station_Controller> station) { Add_Once(m_All_Repair_In_Room, station); }
    void Remove_Repair_In_Room(Ref<Repair_Station_Controller> station) { std::erase(m_All_Repair_In_Room, station); }
    const List<Cross_Controller>& GetCrossController() const { return m_All_Cross_In_Room; }
    const List<Repair_Station_Controller>& GetRepairController() const { return m_All_Repair_In_Room; }
    // Each spends the first one that is ready and gives its stun in seconds, or -1.
    float Check_Is_Stun_By_Trap();
    float Check_Stun_By_Mirror();

    // Empty tiles. Those nearest the door are set apart as turret slots.

    void Add_Ground_In_Room(Ref<Ground_Controller> ground) { Add_Once(m_All_Ground_Can_Build, ground); }
    void Remove_Ground_In_Room(Ref<Ground_Controller> ground);
    void Add_Ground_To_Build_Turret(Ref<Ground_Controller> ground) {
        Add_Once(m_All_Ground_Using_Build_Turret, ground);
    }
    void Remove_Ground_To_Build_Turret(Ref<Ground_Controller> ground) {
        std::erase(m_All_Ground_Using_Build_Turret, ground);
    }
    const List<Ground_Controller>& Get_Free_Grounds() const { return m_All_Ground_Can_Build; }
    const List<Ground_Controller>& Get_Turret_Slots() const { return m_All_Ground_Using_Build_Turret; }
    // Of two or more, never the last.
    static Ref<Ground_Controller> Get_Random_Ground(const List<Ground_Controller>& grounds);
    bool Check_Is_Empty_Slot_To_Build() const {
        return !m_All_Ground_Can_Build.empty() || !m_All_Ground_Using_Build_Turret.empty();
    }
    // Builds for nothing. `level` counts from 1, and only for turrets and energy towers.
    void Build_Turret_From_Gift(Type_Turret type_Turret, int level, bool is_From_Skill);

    // Attackers

    void Set_Status_Attacking(Base_Boss& boss, bool is_From_Golem);
    void Stop_Status_Attacking(Base_Boss& boss);
    // Lists the monster without counting an attack.
    void Add_Boss_Attacking(Base_Boss& boss, bool is_From_Boss_Manager);
    void Remove_Boss_Attacking(Base_Boss& boss);
    bool Check_Contain_In_Boss_Attacking(const Base_Boss& boss) const;
    void Clean_Data_Boss_Attacking();
    int Get_Count_Boss_Attacking();
    int Get_Total_Boss_Attack() const { return m_Total_Boss_Attack; }
    // The latest to arrive. The second also takes it off the list.
    Ref<Base_Boss> Get_Boss_Attacking() const;
    Ref<Base_Boss> Get_Last_Boss_Attacking();
    // Drops the attackers that have gone on to another room.
    void Loop_Check_Boss_Attacking();
    bool Check_Tut_Use_Item();

    // The queue at the door, in the line-up variant

    void Add_Boss_Line_Up(Base_Boss& boss);
    void Remove_Boss_Line_Up(Base_Boss& boss);
    bool Check_Contain_In_Boss_Line_Up(const Base_Boss& boss) const;
    int Get_Count_Boss_Line_Up();
    Ref<Base_Boss> Get_Boss_Transfer() const;
    void Remove_First_Boss_Line_Up();
    // Sends the monster to the door and moves those behind it up.
    void Remove_And_Sort_Line_Up(Base_Boss& boss);
    void On_Kill_Door_Success();
    // The place of the monster that has just joined.
    Vec2 Get_Position_Line_Up();
    bool Check_Pos_Has_Exist_In_Line_Up(Vec2 position) const;
    // The x that a queued monster turns towards.
    float Get_Pos_Look_At(const Base_Boss& boss);
    void Create_Pref_Point_Line_Up(Vec2 position);

    // Skills

    // Puts Safeguard's temporary door in place of the fallen one, once, and returns it while it stands.
    Ref<Base_Turret> Check_And_Build_Skill_2_Safeguard(Ref<Base_Turret> door);
    Ref<Base_Turret> Check_And_Build_Skill_2_Safeguard_Real_Door(Base_Turret& temp_Door);
    Ref<Base_Turret> Get_Door_Skill_2_Safeguard() const { return m_Door_Skill_2_Safeguard; }
    bool Check_Is_Active_Skill_2_Safeguard() const;
    bool Active_Skill_2_Safeguard() const { return m_Is_Active_Skill_2_Safeguard; }
    // Spends the skill.
    void Is_Active_Skill_2_Safeguard() { m_Is_Active_Skill_2_Safeguard = false; }
    // How often the fallen door may still be saved, and using one of those up.
    int Save_Door() const { return m_Count_Save_Door_By_Ads; }
    void Save_Door_Index() { --m_Count_Save_Door_By_Ads; }
    bool Hide_layout() const { return m_Hide_Layout; }
    void Hide_Layout_False() { m_Hide_Layout = false; }

    // Whether the tutorial asks for a turret, for its upgrade, or for an energy tower.
    static bool Check_Show_Tut_4();
    static bool Check_Show_Tut_5();
    static bool Check_Show_Tut_6();

    Type_Player m_Player_Owner = Type_Player::None;
    Ref<Data_Player> data_Player;
    Ref<Door_Controller> m_Door;
    Ref<Bed_Controller> m_Bed;
    Ref<Temp_Door> m_Temp_Door;
    bool m_Has_Character_Inside_Room = false;

private:
    template <class T>
    static void Add_Once(List<T>& list, Ref<T> entry) {
        if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
    }

    void on_start() override;
    void on_disable() override { m_Tween_Update_Check_Can_Build_Target.kill(); }

    void Welcome_Owner();
    void Update_Ground_To_Build_Turret();
    Ref<Ground_Controller> Choose_Ground_For_Gift(Type_Turret type_Turret) const;

    bool Is_Computer_Spending() const;
    void Start_Computer_Owner();
    void Update_Check_Can_Build_Target();
    Routine Check_In_Background();
    void Check_Can_Build_Target();
    void Upgrade_Turret_AI(bool is_Need_Change_Target);
    Ref<Base_Turret> Get_Turret_Min_Level() const;
    Ref<Base_Turret> Get_Energy_Tower_Min_Level() const;
    void Check_To_Next_Phase();

    void Check_Is_Full_Attacking(Base_Boss& boss, bool is_From_Boss_Manager);
    void Notify_Attacking(bool is_From_Golem);
    void Delay_Inactive_Meteorite();
    void Clean_Data_Boss_Line_Up();
    Vec2 Get_New_Pos_Line_Up();
    Vec2 Get_New_Pos_Line_Up(Vec2 previous, Vec2 current) const;
    bool Check_Can_Line_Up(Vec2 position) const;

    void Check_Skill_1_Raven();
    void Check_Skill_1_Priest();
    void Check_Skill_1_Onslaught();
    void Loop_Active_Skill_2_Witch();
    void Listener_Live_Data_Index_Claimed_Mission_Tutorial();
    void Listener_Live_Data_Can_Build_Crucific_Tutorial();
    void Remove_All_Listener();

    Ref<Level_Controller> m_Level_Controller;
    Ref<Room_Light> m_Light;
    Door_Spot m_Door_Spot;
    mutable Vec2 temp_Vec_3;  // the door's last position seen shut
    Vec2 m_Pos_Door_Initial;
    Type_Direction m_Type_Direction_Close = Type_Direction::None;
    Vec2 m_Pos_Bound_Bottom_Left, m_Pos_Bound_Top_Right;
    Vec2 m_Pos_Boss_Fighting, m_Pos_Golem_Fighting;
    std::vector<Vec2> m_All_Location_Of_Turret_AI;
    std::vector<Vec2> m_All_Pos_Golem_Moves;
    std::vector<Vec2> m_All_Pos_Boss_ADC;

    List<Turret_Controller> m_All_Turret_In_Room;  // the bed turret among them
    List<Turret_Penetration> m_All_Turret_Penetration_In_Room;
    List<Energy_Tower_Controller> m_All_Energy_Tower_In_Room;
    List<Trap_Controller> m_All_Trap_In_Room;
    List<Mirror_Controller> m_All_Mirror_In_Room;
    List<Cross_Controller> m_All_Cross_In_Room;
    List<Repair_Station_Controller> m_All_Repair_In_Room;
    List<Ground_Controller> m_All_Ground_Can_Build;
    List<Ground_Controller> m_All_Ground_Using_Build_Turret;
    Ref<Turret_Onslaught> turret_Onslaught;
    // Reused by the random picks.
    List<Turret_Controller> data_Get_Random_Turret, temp_Remove_Random_Turret_In_Room;
    List<Turret_Penetration> data_Get_Random_Turret_Penetration, temp_Remove_Random_Turret_Penetration_In_Room;

    Tween m_Tween_Update_Check_Can_Build_Target;

    List<Base_Boss> m_All_Boss_Attacking;  // in order of arrival
    int m_Total_Boss_Attack = 0;
    List<Base_Boss> m_All_Boss_Line_Up;    // front first
    std::vector<Vec2> m_Data_Pos_Line_Up;  // only grows

    bool m_Is_Unlock_Skill_2_Witch = false;
    bool m_Is_CD_Skill_2_Witch = false;
    bool m_Is_Active_Skill_2_Safeguard = true;
    Ref<Base_Turret> m_Door_Skill_2_Safeguard, m_Real_Door_Skill_2_Safeguard;
    int m_Count_Save_Door_By_Ads = 2;
    bool m_Hide_Layout = true;
    Ref<Ground_Controller> m_Ground_Build_Crucific;  // held back for the tutorial's cross
};
