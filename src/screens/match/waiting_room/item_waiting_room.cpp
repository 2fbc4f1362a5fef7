/*
 * Fills the slots of the waiting room and plays their changes from waiting to ready. The monster
 * and player versions look up their own icon and name and hand them to the shared Show, which sets
 * the human's slot apart from the others. Play_Waiting darkens the icon, and Play_Reveal undoes
 * that and marks the slot as ready.
 */
#include "screens/match/waiting_room/item_waiting_room.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"

namespace {

constexpr Color kShade = Color::rgb(0xA59CC4);
constexpr float kRevealSeconds = 0.35f;

}  // namespace

void Item_Waiting_Room::Show(bool is_Player_Control, State_Item_Waiting_Room state, Sprite icon,
                             std::string_view name) {
    // Kept because the player's Play_Anim_Show needs it after this call is over.
    m_Is_Player_Control = is_Player_Control;
    m_Icon->set_sprite(icon);
    // The human's slot says "You" in the chosen language, whatever name was passed in.
    m_Txt_Name->set_text(is_Player_Control ? My_Utils::Get_Content_By_Language("You", "Bạn") : name);
    m_Cursor_Player->set_active(is_Player_Control);
    m_Obj_Bg_Not_Player->set_active(!is_Player_Control);
    m_Label_Hide->set_active(!is_Player_Control);
    // The animator is enabled on the others' slots alone.
    m_Anim->set_enabled(!is_Player_Control);
    if (state == State_Item_Waiting_Room::Hide) {
        Animations::Play_Animation_Idle(m_Anim);
    } else {
        Animations::Play_Animation_Play(m_Anim);
    }
}

void Item_Waiting_Room::Play_Anim_Show() {
    Animations::Play_Animation_Play(m_Anim);
}

Tween Item_Waiting_Room::Play_Waiting() {
    m_Icon->set_color(kShade);
    // The shade is applied at once, so there is nothing to wait for and the tween is empty.
    return {};
}

Tween Item_Waiting_Room::Play_Reveal() {
    m_Label_Hide->set_active(false);
    m_Mark_Ready->set_active(true);
    // The default colour lifts the shade that Play_Waiting put on.
    m_Icon->set_color({});
    // The scale and the flash are set to their starting values first, since the tweens below name
    // just where they end, at 1 and 0.
    m_Icon->object().set_scale(1.3f);
    m_Flash->set_alpha(0.9f);
    // The fade is joined to the scaling, so both run together and the reveal takes 0.35 seconds,
    // not 0.7.
    return tween::sequence(*this)
        .append(tween::scale(*this, m_Icon->object(), 1, kRevealSeconds).ease(Ease::OutBack))
        .join(tween::alpha(*this, *m_Flash, 0, kRevealSeconds));
}

void Item_Waiting_Room_Boss::Set_Data(bool is_Player_Control, State_Item_Waiting_Room state,
                                      const Model_Info_Level_Boss& info_Boss) {
    const Model_Name& name = content().home_Monsters.Get_Data_Info_Boss(info_Boss.type_Boss).name_Boss;
    Show(is_Player_Control, state, content().home_Sprites.Get_Icon_Boss_Small(info_Boss.type_Boss),
         My_Utils::Get_Content_By_Language(name));
    // The human plays a single monster, so a count would say nothing on that slot.
    m_Layout_Amount->set_active(!is_Player_Control);
    MyExtensions::Set_Text(m_Txt_Amount, info_Boss.amount);
}

void Item_Waiting_Room_Player::Set_Data(bool is_Player_Control, State_Item_Waiting_Room state,
                                        const Model_Player_Join_Game& info_Player) {
    Show(is_Player_Control, state,
         content().home_Sprites.Get_Icon_Skin_Small_Character(info_Player.type_Character, info_Player.is_Using_Skin_2),
         info_Player.name);
}

void Item_Waiting_Room_Player::Play_Anim_Show() {
    Item_Waiting_Room::Play_Anim_Show();
    // The human's own slot appears without the sound.
    if (!m_Is_Player_Control) SoundController::Play_Sounds(Type_Sound::Pop_Up);
}
