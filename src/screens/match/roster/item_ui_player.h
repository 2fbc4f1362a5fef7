// A player's portrait in the roster. It shows when the room is under attack and when the player is out, and a tap on it
// looks at that player's bed.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Layout_Mode_Defence;
struct Model_Player_Join_Game;

class Item_UI_Player : public Component {
public:
    static Item_UI_Player& Build(Object& object);

    void Set_Data(Layout_Mode_Defence& layout_Mode_Defence, const Model_Player_Join_Game& model_Player);
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    bool Get_Is_Can_Click() const { return is_Can_Click; }
    void Set_Current_Position(Vec2 position) { m_Pos_Player = position; }

    void _On_Item_OnCLick();

private:
    bool Is_Human() const;
    void Show_Attacked(bool is_Attacked);
    void Show_Out(bool is_Out);

    Ref<Layout_Mode_Defence> m_Layout_Mode_Defence;
    Ref<Image> m_Icon, m_Layout_Icon;
    Ref<Object> m_Obj_You, m_Obj_Attacking, m_Obj_Died;
    Type_Player m_Type_Player = Type_Player::None;
    Vec2 m_Pos_Player;
    bool m_Is_Live = true;
    bool is_Can_Click = false;  // the character has entered its room
};
