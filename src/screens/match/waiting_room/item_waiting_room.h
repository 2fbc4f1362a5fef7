// The lobby's cards: one for each guest and one for each kind of monster. A card that is not the player's own waits in
// the shade until it checks in.
#pragma once

#include "foundation/data/data_character_join_game.h"
#include "foundation/prelude.h"
#include "screens/widgets/theme.h"

enum class State_Item_Waiting_Room { Hide, Show };

class Item_Waiting_Room : public Component {
public:
    virtual void Play_Anim_Show();

protected:
    // For layouts.
    void Assemble(const char* name, Vec2 size, float name_Height, kit::Hue hue);
    void Show(bool is_Player_Control, State_Item_Waiting_Room state, Sprite icon, std::string_view name);

    bool m_Is_Player_Control = false;

private:
    Tween Play_Waiting();
    Tween Play_Reveal();

    Ref<Object> m_Obj_Bg_Not_Player, m_Cursor_Player, m_Label_Hide, m_Mark_Ready;
    Ref<Animator> m_Anim;
    Ref<Image> m_Icon, m_Flash;
    Ref<Label> m_Txt_Name;
};

class Item_Waiting_Room_Boss final : public Item_Waiting_Room {
public:
    static Item_Waiting_Room_Boss& Build(Object& object);

    void Set_Data(bool is_Player_Control, State_Item_Waiting_Room state, const Model_Info_Level_Boss& info_Boss);

private:
    Ref<Object> m_Layout_Amount;
    Ref<Label> m_Txt_Amount;
};

class Item_Waiting_Room_Player final : public Item_Waiting_Room {
public:
    static Item_Waiting_Room_Player& Build(Object& object);

    void Set_Data(bool is_Player_Control, State_Item_Waiting_Room state, const Model_Player_Join_Game& info_Player);
    void Play_Anim_Show() override;
};
