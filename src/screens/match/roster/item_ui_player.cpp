/*
 * Binds a portrait to one player's live channels and turns taps on it into camera jumps. Set_Data
 * fills the look once and then subscribes to the attack, death and room channels; the handlers
 * switch the marks, and for the human's own row they also drive the warning on the match canvas.
 */
#include "screens/match/roster/item_ui_player.h"

#include "engine/ui/image.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/camera/camera_movement.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/roster/layout_mode_defence.h"
#include "screens/widgets/theme.h"

void Item_UI_Player::Set_Data(Layout_Mode_Defence& layout_Mode_Defence, const Model_Player_Join_Game& model_Player) {
    m_Layout_Mode_Defence = layout_Mode_Defence;
    // Is_Human compares this field, so it has to be set before the plate and the "You" chip are
    // chosen.
    m_Type_Player = model_Player.type_Player;

    object().set_name("Row_" + Enum_Name(m_Type_Player));
    m_Obj_You->set_active(Is_Human());
    m_Layout_Icon->set_sprite(kit::Hued_Sprite("plate", Is_Human() ? kit::Hue::Gold : kit::Hue::Wood));
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Skin_Small_Character(
        DataSaved::Get_Type_Character_Playing(m_Type_Player), model_Player.is_Using_Skin_2));

    const Ref<Data_Player> slot = Player_Manager::Instance->Get_Data_Player(m_Type_Player);
    // Without a slot nothing is subscribed, so is_Can_Click stays false and a tap does no more
    // than click.
    if (!slot) return;
    const auto follow = [this](Bool_Global_Variable& channel, auto show) {
        channel.OnValueChanged.connect(*this, [&channel, show] { show(channel.Value()); });
    };
    // Once the player is out, a late attack report counts as no attack and cannot bring the mark
    // back.
    follow(slot->m_Live_Data_Attacking, [this](bool is_Attacked) { Show_Attacked(is_Attacked && m_Is_Live); });
    follow(slot->m_Live_Data_Die, [this](bool is_Out) { Show_Out(is_Out); });
    follow(slot->m_Live_Data_Enter_Room, [this](bool is_In_Room) { is_Can_Click = is_In_Room; });
}

bool Item_UI_Player::Is_Human() const {
    return m_Type_Player == Game_Controller::Instance->Get_Player_Curr();
}

void Item_UI_Player::Show_Attacked(bool is_Attacked) {
    // A repeat of the state already shown ends here, so the canvas hears of changes alone.
    if (m_Obj_Attacking->active_self() == is_Attacked) return;
    m_Obj_Attacking->set_active(is_Attacked);
    if (Is_Human()) Canvas_In_Game::Instance->Check_Show_Warning(is_Attacked);
}

void Item_UI_Player::Show_Out(bool is_Out) {
    m_Obj_Died->set_active(is_Out);
    if (!is_Out) return;
    m_Is_Live = false;
    // Cleared directly, since the attack channel may not report again after the death.
    m_Obj_Attacking->set_active(false);
    if (Is_Human()) Canvas_In_Game::Instance->Check_Show_Warning(false);
}

void Item_UI_Player::_On_Item_OnCLick() {
    SoundController::Play_Sound_Clicks();
    if (!is_Can_Click || !m_Layout_Mode_Defence->Get_Is_Can_Click_Item_Player()) return;
    Camera_Movement& camera = *Canvas_In_Game::Instance->m_Camera_Movement;
    camera.On_Ready_Move_Cam_Free();
    // The bed's position as last given to Set_Current_Position.
    camera.object().set_position(m_Pos_Player);
}
