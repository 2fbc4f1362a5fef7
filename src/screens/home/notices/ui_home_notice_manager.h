// Opens the reward notices, and shows the hints that say why a mode is locked.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/singleton.h"

class Canvas_Home;
class UI_Notice_Collect_Reward;
class UI_Notice_Reward_Item_Support;
class UI_Notice_Reward_Skin;

class UI_Home_Notice_Manager final : public Singleton<UI_Home_Notice_Manager> {
public:
    // `experience_Bar` is where experience flies to.
    static UI_Home_Notice_Manager& Build(Object& object, const Canvas_Home& canvas, Object& experience_Bar);

    // Hands over what the last match left pending.
    void Open_UI_Collect_Reward_Win_Lose();
    void Open_UI_Collect_Reward_Skin(Type_Character skin);
    void Open_UI_Collect_Reward_Item_Support(Type_Item_Support type_Item_Support, int amount);

    void Play_Anim_Unlock_At_Night_3() { Show_Hint(*m_Anim_Unlock_At_Night_3); }
    void Play_Anim_Unlock_At_Night_5() { Show_Hint(*m_Anim_Unlock_At_Night_5); }
    void Play_Anim_lock_Status() { Show_Hint(*m_Anim_Lock_Status); }

private:
    void End_Anim_Collect_Reward();
    void Show_Hint(Animator& hint);

    Ref<UI_Notice_Collect_Reward> m_UI_Notice_Collect_Reward;
    Ref<UI_Notice_Reward_Skin> m_UI_Notice_Reward_Skin;
    Ref<UI_Notice_Reward_Item_Support> m_UI_Notice_Reward_Item_Support;
    Ref<Animator> m_Anim_Unlock_At_Night_3, m_Anim_Unlock_At_Night_5, m_Anim_Lock_Status;
};
