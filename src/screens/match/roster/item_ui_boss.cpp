/*
 * Fills a monster's portrait with its icon and count, then takes one off the count whenever that
 * kind's shared death flag reports true.
 */
#include "screens/match/roster/item_ui_boss.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/data/data_boss.h"
#include "monsters/boss_manager.h"

void Item_UI_Boss::Set_Data(const Model_Info_Level_Boss& model_Boss) {
    object().set_name("Row_" + Enum_Name(model_Boss.type_Boss));
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Boss_Small(model_Boss.type_Boss));
    // Set before Show_Amount, which prints it as the second number.
    m_Max_Amount = model_Boss.amount;
    Show_Amount(m_Max_Amount);

    Bool_Global_Variable& died = Boss_Manager::Instance->Get_Data_Boss(model_Boss.type_Boss)->Get_Live_Data_Boss_Die();
    died.OnValueChanged.connect(*this, [this, &died] {
        // Stops at zero: an amount of 2 goes 2/2, 1/2, 0/2, and stays there.
        if (died.Value()) Show_Amount(std::max(m_Curr_Amount - 1, 0));
    });
}

void Item_UI_Boss::Show_Amount(int amount) {
    m_Curr_Amount = amount;
    m_Txt_Amount->set_text(fmt::format("{}/{}", amount, m_Max_Amount));
    m_Obj_Died->set_active(amount == 0);
}
