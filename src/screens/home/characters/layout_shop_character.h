// The hub's strip of character tiles: those that the player owns first, then the others.
#pragma once

#include <vector>

#include "foundation/base_ui.h"

class Item_Shop_Home;

class Layout_Shop_Character final : public Base_UI {
public:
    // Fills its parent.
    static Layout_Shop_Character& Build(Object& object);

    // Deals the characters to the tiles afresh. Between two calls a character keeps its tile, even when bought.
    void OnReadyOpenUI() override;

    void Update_State_Data();
    void Update_State_Ads_Character();
    void Update_State_Card_Character();
    // Takes the selection frame off every tile.
    void Reset_State_Data();

    // These go by the table's order, not the tiles', and wrap round. A character that is not in it counts as the first.
    static int Get_Index_Type_Character(Type_Character type_Character);
    static Type_Character Get_Next_Character(Type_Character type_Character);
    static Type_Character Get_Prev_Character(Type_Character type_Character);

private:
    void on_update() override;

    std::vector<Ref<Item_Shop_Home>> m_All_Item_Character;
};
