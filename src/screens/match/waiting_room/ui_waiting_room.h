// The lobby before a night. It draws up the roster from the level, shows a card for each guest and each kind of
// monster, may offer a character on trial, and after Ready lets the others check in one by one before it loads the
// match.
#pragma once

#include <vector>

#include "foundation/base_ui.h"
#include "foundation/data/data_character_join_game.h"

class Item_Waiting_Room;
class UI_Try_Skin;

class UI_Waiting_Room final : public Base_UI {
public:
    // The trial popup comes with it.
    static UI_Waiting_Room& Build(Object& object);

    // Scaled by the remote factor on the length of a night.
    static Model_Time Convert_Model_Time(const Model_Time& input, int level_Jump);

    void _Btn_Ready_OnClick();
    void _Btn_Try_Skin_On_Click();
    // The player has earned the trial that was on offer.
    void Watch_Ads_Try_Skin_Success();

private:
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;
    void on_disable() override;

    void Create_Data_Boss();
    void Create_Data_Player();
    // Gives the record its character, and notes who plays the slot.
    static void Cast(Model_Player_Join_Game& player, Type_Character character, bool is_Using_Skin_2);
    static bool Is_Played_Monster(Type_Player kind);
    void Set_Data_Join_Game() const;
    void Fill_Data_UI_Boss();
    void Fill_Data_UI_Player();

    // Returns whether the offer should open by itself.
    bool Choose_Force_Skin_Try();
    void Check_UI_Try_Skin();
    void Open_Trial(Type_Character character) const;

    void Update_Timing();
    Routine Wait_Boss(Ref<Item_Waiting_Room> card);
    Routine Wait_Player(Ref<Item_Waiting_Room> card);
    Routine Wait_Until_Ready(Ref<Item_Waiting_Room> card, float seconds);
    void On_Ready_Enter_Game_Play();
    static void On_Ready_Load_Scene();

    Ref<UI_Try_Skin> m_UI_Try_Skin;
    Ref<Object> m_Obj_Btn_Back, m_Obj_Ready, m_Obj_Wait_Other_Player, m_Obj_Btn_Tut_Hand, m_Btn_Try_Skin;
    Ref<Object> m_Parent_Item_Boss, m_Parent_Item_Player;
    Ref<Label> m_Txt_Title, m_Txt_Timing;
    Ref<Image> m_Icon_Skin_Try;

    const Data_Info_Level* m_Data_Info_Level = nullptr;
    std::vector<Model_Boss> m_All_Boss_Join_Game;
    std::vector<Model_Player_Join_Game> m_All_Player_Join_Game;
    std::vector<Ref<Item_Waiting_Room>> m_All_Item_Boss, m_All_Item_Player;

    Type_Character m_Curr_Skin_Player_Selected{};
    Type_Character m_Force_Skin_Try = Type_Character::None;  // the featured character whose turn it is
    Type_Character m_Skin_To_Try = Type_Character::None;
    int m_Count_Time = 0;
    int m_Sum_Player_Ready = 0;  // cards that have yet to check in
};
