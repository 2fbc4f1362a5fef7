// The roster of a night: a portrait for each player along the top, and one for each kind of monster down the side.
#pragma once

#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Item_UI_Player;

class Layout_Mode_Defence : public Component {
public:
    static Layout_Mode_Defence& Build(Object& object);

    void Set_Data();
    void Register_Postion_Player(Type_Player type_Player, Vec2 position);
    // Looking round the others' rooms has to wait until the human has one.
    bool Get_Is_Can_Click_Item_Player() const;

private:
    Ref<Item_UI_Player> Find_Row(Type_Player type_Player) const;

    Ref<Object> m_Layout_Info_Player, m_Layout_Info_Boss;
    std::vector<Ref<Item_UI_Player>> m_All_Item_PLayer;
};
