/*
 * Fills in one day's tile: the currency and the key take turns in the same tile, and a day still
 * to come has neither highlight nor claimed mark.
 */
#include "screens/home/daily_gift/item_daily_gift.h"

#include "foundation/my_extensions.h"

void Item_Daily_Gift::Set_Data(Status_Collect_Daily status_Collect_Daily, int amount, bool shows_Key) {
    MyExtensions::Set_Text(m_Txt_Amount, amount);
    m_Obj_Currency->set_active(!shows_Key);
    MyExtensions::Set_Active(m_Obj_Key, shows_Key);
    m_Obj_Highlight->set_active(status_Collect_Daily == Status_Collect_Daily::Prepare_Collect);
    m_Obj_Claimed->set_active(status_Collect_Daily == Status_Collect_Daily::Collected);
}
