// Drives the camera once the human is in bed: a glide to the bed, dragging within the map, short taps on devices, and
// the close-up that ends a night. It is switched off while the camera rides on the human's character.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

class Base_Turret;

class Camera_Movement : public Singleton<Camera_Movement> {
public:
    // The main camera.
    static Camera_Movement& Build(Object& object);

    // The view is kept inside this sprite.
    void Set_Map_Renderer(SpriteRenderer& sprite);
    Vec2 Clamp_Camera(Vec2 position) const;
    // The device under the pointer; it is clicked if the touch turns out to be a tap.
    void Wait_Event_Move_Cam(Base_Turret& base_Turret);
    void Move_Cam_To_Target(Type_Direction direction_Face, Type_Player type_Boss, Vec2 pos_Target,
                            const Action& action_Move_Done);
    static Vec2 Get_Delta_Pos_Boss_Die(Type_Player type_Boss);

    // Whether the camera is still on its opening focus.
    bool Get_Is_Lock_Move_Cam_Free() const { return is_First_Open_Camera; }
    void On_Ready_Move_Cam_Free() { is_First_Open_Camera = false; }

private:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

    void Update_Bound_Camera();
    void Pan_Camera();

    Ref<Camera> cam;
    Ref<SpriteRenderer> map_Renderer;
    Vec2 m_Min_Map, m_Max_Map;
    bool is_First_Open_Camera = false;
    bool isTweenComplete = false;  // set by the opening glide: panning waits for a fresh press
    Tween _tweenCamera;
    Vec2 drag_Origin;
    Vec2 velocity;          // of the smoothing, carried from one drag into the next
    float m_Time_Drag = 0;  // when the press began
    Ref<Base_Turret> m_Turret_Wait_Click;
};
