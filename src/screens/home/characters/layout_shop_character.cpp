/*
 * Lays out the strip of character tiles and keeps their labels up to date. Build makes as many
 * tiles as there are characters but leaves them unassigned; OnReadyOpenUI deals the characters
 * out, with the bought ones first, and then refreshes everything. The tiles never change places,
 * only the characters they stand for. Next and previous follow the fixed order of the content
 * table, not the order seen on the strip.
 */
#include "screens/home/characters/layout_shop_character.h"

#include <algorithm>

#include "foundation/data/content.h"
#include "foundation/developer_keys.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "screens/home/characters/item_shop_home.h"
#include "screens/widgets/kit.h"

namespace {

// Returns a reference to the shared table, so a caller that wants another order must sort a copy.
const std::vector<Type_Character>& Reference_Order() {
    return content().characters.m_All_Type_Characters;
}

}  // namespace

Layout_Shop_Character& Layout_Shop_Character::Build(Object& object) {
    auto& self = object.add<Layout_Shop_Character>();
    object.set_name("Layout_Shop_Character");
    const auto strip = kit::Scroll(kit::Edit(object).Fill(), "Strip", ScrollView::Axis::Horizontal);
    strip.content.Row(22).Padding(24, 0);  // the screen cuts the sixth tile, which shows that there are more
    // The number of tiles is settled here. OnReadyOpenUI goes through the same list and uses the
    // index without a check, so both must stay on Reference_Order.
    for (std::size_t i = 0; i < Reference_Order().size(); ++i) {
        self.m_All_Item_Character.push_back(spawn(Item_Shop_Home::Build, strip.content));
    }
    return self;
}

void Layout_Shop_Character::OnReadyOpenUI() {
    std::vector<Type_Character> order = Reference_Order();
    // Moves the bought characters to the front and keeps the table's order within both groups. If
    // B and D are bought out of A, B, C, D, the strip reads B, D, A, C.
    std::ranges::stable_partition(order, DataSaved::Get_Skin_Character_Bought);
    for (std::size_t i = 0; i < order.size(); ++i) m_All_Item_Character[i]->Set_Type_Character(order[i]);
    // The three refreshes read the character from each tile, so they come after the loop that
    // assigns it.
    Update_State_Data();
    Update_State_Ads_Character();
    Update_State_Card_Character();
}

void Layout_Shop_Character::Update_State_Data() {
    for (const auto& tile : m_All_Item_Character) tile->Update_State_Data();
}

void Layout_Shop_Character::Update_State_Ads_Character() {
    for (const auto& tile : m_All_Item_Character) {
        const Type_Character character = tile->Get_Type_Character();
        // A tile still without a character counts as having no trial, and the save is not asked
        // about it.
        if (character != Type_Character::None && DataSaved::Get_Is_Ready_Try_Skin_Character(character)) {
            tile->Label_Ads_True();
        } else {
            tile->Label_Ads_False();
        }
    }
}

void Layout_Shop_Character::Update_State_Card_Character() {
    for (const auto& tile : m_All_Item_Character) {
        const Type_Character character = tile->Get_Type_Character();
        // Cards are counted only for bought characters; on the others that strip belongs to the
        // price.
        if (DataSaved::Get_Skin_Character_Bought(character)) {
            tile->Label_Chest_True(DataSaved::Get_Sum_Card_Character(character));
        } else {
            tile->Label_Chest_False();
        }
    }
}

// Takes the highlight off all the tiles without redrawing them; the tapped tile then switches its
// own back on.
void Layout_Shop_Character::Reset_State_Data() {
    for (const auto& tile : m_All_Item_Character) tile->Reset_Bg_HighLight();
}

int Layout_Shop_Character::Get_Index_Type_Character(Type_Character type_Character) {
    // A negative result of the search is raised to 0, so the callers below always start from a
    // valid place, at worst the first character.
    return std::max(MyExtensions::Check_Contain(Reference_Order(), type_Character), 0);
}

Type_Character Layout_Shop_Character::Get_Next_Character(Type_Character type_Character) {
    // The index may run one past the end and is wrapped there: of five characters, the one after
    // index 4 is index 0.
    return Wrapped_Entry(Reference_Order(), Get_Index_Type_Character(type_Character) + 1);
}

Type_Character Layout_Shop_Character::Get_Prev_Character(Type_Character type_Character) {
    // Adds the size less one instead of subtracting one, so the index never drops below zero. With
    // five characters, index 0 gives 4, and index 3 gives 7, which wraps to 2.
    return Wrapped_Entry(Reference_Order(), Get_Index_Type_Character(type_Character) + Reference_Order().size() - 1);
}

// Developer keys that mark two characters as bought. They change only the save; the strip takes on
// the new order the next time OnReadyOpenUI runs.
void Layout_Shop_Character::on_update() {
    if (Developer_Key_Pressed(engine::Key::A)) DataSaved::Set_Skin_Character_Bought(Type_Character::Miner, true);
    if (Developer_Key_Pressed(engine::Key::S)) DataSaved::Set_Skin_Character_Bought(Type_Character::Priest, true);
}
