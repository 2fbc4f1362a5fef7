/*
 * Passes rewards on to the notice that presents them, and shows the hints for locked modes one at
 * a time. The reward of a match is read from the save, given to the notice and then cleared from
 * the save. When that notice closes, the hub gets its chance to show a shop tutorial.
 */
#include "screens/home/notices/ui_home_notice_manager.h"

#include "engine/animation/animator.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice_collect_reward.h"
#include "screens/home/notices/ui_notice_reward.h"

void UI_Home_Notice_Manager::Open_UI_Collect_Reward_Win_Lose() {
    DataSaved::Set_Is_Win_Game(false);
    m_UI_Notice_Collect_Reward->Open_UI(DataSaved::Get_Coin_Reward_In_Game(), DataSaved::Get_Blood_Reward_In_Game(), 0,
                                        false, Database::instance->GetXpRewardInGame(),
                                        [this] { End_Anim_Collect_Reward(); });
    // The amounts were passed by value above, so they can be zeroed now. Clearing them before the
    // call would open the notice with nothing.
    DataSaved::Set_Is_Collecting_Reward(false);
    DataSaved::Set_Coin_Reward_In_Game(0);
    DataSaved::Set_Blood_Reward_In_Game(0);
}

void UI_Home_Notice_Manager::End_Anim_Collect_Reward() {
    Canvas_Home::Instance->m_UI_Home->Show_Due_Shop_Tutorial();
}

void UI_Home_Notice_Manager::Open_UI_Collect_Reward_Skin(Type_Character skin) {
    m_UI_Notice_Reward_Skin->Open_UI(skin);
}

void UI_Home_Notice_Manager::Open_UI_Collect_Reward_Item_Support(Type_Item_Support type_Item_Support, int amount) {
    m_UI_Notice_Reward_Item_Support->Open_UI(type_Item_Support, amount);
}

// One hint at a time; each hides itself when it has been read.
void UI_Home_Notice_Manager::Show_Hint(Animator& hint) {
    // The requested hint is switched off too. Being enabled again restarts its timer, so a
    // repeated hint gets its full two seconds.
    for (const Ref<Animator>& any : {m_Anim_Unlock_At_Night_3, m_Anim_Unlock_At_Night_5, m_Anim_Lock_Status}) {
        any->object().set_active(false);
    }
    hint.object().set_active(true);
}
