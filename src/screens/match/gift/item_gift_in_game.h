// The flying gift box. Each time it is shown it comes in from off the screen, and bounces about until it is sent away.
#pragma once

#include <vector>

#include "foundation/base_update.h"
#include "foundation/data/match_types.h"

// A place outside the play area, and the launches from it that cross the area.
struct Point_Start_Item_Gift {
    Vec2 m_Position;
    std::vector<Type_Direction> m_Direction_Start;

    Type_Direction Get_Random_Direction() const;
};

class Item_Gift_In_Game final : public Umbrith::Base_Update {
public:
    static Item_Gift_In_Game& Build(Object& object);

    static Vec2 Get_Direction(Type_Direction launch);

    void Set_Show_Item() { object().set_active(true); }
    void Set_Hide_Item();
    // `action_Move_Done` runs when the box has left and is hidden.
    void Start_Move_Outside(Action action_Move_Done);
    // The corners are in the parent's space. An area too small to fly in becomes the whole canvas.
    void Update_Pos_Bound(Vec2 top_Right, Vec2 bottom_Left);

    void Loop_Update() override;

private:
    enum class Flight { Waiting, Entering, Bouncing, Leaving, Gone };

    void on_enable() override;

    Routine Launch(Type_Direction launch);
    bool Is_Inside(float margin) const;
    // How far inside that edge of the area the box is.
    float Get_Clearance(Type_Direction edge) const;
    void Move_Inside();

    Ref<Object> m_Tut_UI_Hand;
    std::vector<Point_Start_Item_Gift> m_All_Point_Start;
    Vec2 topRightPosition, botLeftPosition;
    float moveSpeed = 200;  // pixels a second

    Flight m_Flight = Flight::Waiting;
    Vec2 direction;
    Type_Direction m_Direction_Reflect = Type_Direction::None;  // the edge that it has yet to get clear of
    Action m_Action_Move_Done;
};
