// The walking figure of one player, from the start of a night until it lies down in a free bed or is caught. A computer
// player's walks to the bed it is given; the human's is steered, and takes whichever free bed it touches.
#pragma once

#include <string_view>

#include "foundation/base_update.h"
#include "foundation/data/data_character_join_game.h"

class Bed_Controller;
class Boss_Movement;
class Collider_Check_Inside_Room;
class Door_Controller;
class Room_Controller;

class Character_Controller : public Umbrith::Base_Update {
public:
    static Character_Controller& Build(Object& object);

    void Set_Model_Player_Join_Game(bool isUsingSkin2, const Model_Player_Join_Game& model_Player_Join_Game);
    Type_Player Get_Type_Player() const { return m_Model_Player_Join_Game.type_Player; }
    bool Is_Human() const;
    void Play_Anim(Type_Animation type_Animation, bool isLoop);
    void Loop_Update() override;

    // Walking to a bed

    void Set_Target_Move(Ref<Bed_Controller> bed_Controller);
    Ref<Bed_Controller> Get_Target_Move() const { return m_Target_Move; }
    // False when there is no free room to go to. The human's arrival starts the clock.
    bool Auto_Find_Room_Nearest_And_Move();
    // Lies the human down.
    void End_Move_To_Bed(Bed_Controller& bed_Controller);

    // Steering

    void Start_Move_By_Joystick();
    void On_Move_By_JoyStick(Vec2 direction);
    void End_Move_By_Joystick();
    // Keeps the character from being steered through an owned door.
    void Lock_Move(Door_Controller& door_Controller, Type_Direction type_Direction);
    void Reset_Lock_Move();

    // The room it stands in

    bool Check_Is_Inside_Room();
    bool Check_Is_Inside_Room_Tut();
    void Set_Active_Check_Inside_Room();
    void Set_Current_Room_Inside(Ref<Room_Controller> room) { m_Room_Inside = room; }
    void Change_New_Tag(std::string_view new_tag);

    // Being caught

    void Set_Boss_Follow(Ref<Boss_Movement> chaser) { m_Boss_Follow_Character = chaser; }
    void Stop_Move();
    void On_Died();

private:
    void on_start() override;
    void on_disable() override;

    void Move_To_Target();
    void Follow_Target();
    void Look_Right(bool is_Right);
    void End_Move_To_Bed();
    void Take_Bed(Bed_Controller& bed);
    void End_Auto_Sleep();
    void Release_Camera();
    void Loop_Check_Inside_Room();

    Model_Player_Join_Game m_Model_Player_Join_Game;
    Ref<NavAgent> m_Agent;
    Ref<Collider> boxCollider;
    Ref<Object> m_Model;
    Ref<Rig> m_Anim;
    Ref<Object> m_Obj_Look_At;
    Ref<Particles> m_Dust;
    // The human's only.
    Ref<Object> m_Pointer, m_Obj_Player_Collider, m_Obj_Collider_Door;
    Ref<Collider_Check_Inside_Room> m_Collider_Check_Inside_Room;

    Ref<Bed_Controller> m_Target_Move;
    bool m_Is_Moving = false;
    bool m_Is_Auto_Sleep = false;
    bool m_End_Move_To_Bed = false;
    bool m_Is_Moving_By_Joystick = false;

    bool m_Is_Lock_Move = false;                             // held at a door, or stopped by a monster
    Ref<Door_Controller> m_Door_Controller;                  // that it is held at
    Type_Direction m_Direction_Door = Type_Direction::None;  // the way it may not go

    Ref<Room_Controller> m_Room_Inside;
    Tween m_Tween_Loop_Check_Inside_Room;
    Ref<Boss_Movement> m_Boss_Follow_Character;
};
