// The opening of a chest. It only shows what was drawn: all of it is saved before the popup appears.
#pragma once

#include "foundation/base_ui.h"
#include "foundation/data/data_info_chest.h"

class StarSkillUnlocl;

// The card that comes out of a chest.
struct Card_Character {
    Ref<Object> root;
    Ref<Rig> m_Anim_Card;
    Ref<Object> mItemInCard;  // all that is printed on its face
    Ref<Image> m_Image_Character;
    Ref<Label> name, health, attack, m_Txt_Unlock;
    Ref<StarSkillUnlocl> m_Status_Star;
};

class UI_Popup_Chest final : public Base_UI {
public:
    static UI_Popup_Chest& Build(Object& object);

    // Loads what the next showing reveals.
    void Type_Key(Type_Key_Chest_Rank key, const Chest_Outcome& outcome, int money);
    void Close_UI() override;

private:
    void Build_Card(Object& parent);
    void Build_Money(Object& parent);

    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;
    void Load_Card(const Chest_Outcome& outcome);
    void Open_Chest();
    void On_Lid_Burst();
    void Spill_Rewards();
    void Reveal_Card();
    void Reveal_Money(Vec2 place);
    Tween Fly_Out(Object& reward, Vec2 place);
    void Bring_To_Light(Tween sequence, Image& picture, Label& amount);

    Type_Key_Chest_Rank m_Type_Chest{};
    bool is_Flag = false;  // no character was drawn

    Ref<Animator> m_Anim_Popup;
    Ref<Rig> m_Anim;
    Ref<Particles> m_Burst;
    Card_Character m_Card;
    Ref<Object> m_Money, m_Target, m_Target_2, btn_Open, m_Txt_Open_Chest, btn_Close;
    Ref<Image> m_Image_Money;
    Ref<Label> m_Txt_Title, m_Txt_Money;
    Tween m_Tween_Chest, m_Tween_Card, m_Tween_Money;
};
