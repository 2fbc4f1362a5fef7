/*
 * Fills a character tile from the saved state and the content tables, and handles its taps. The
 * setters only store what the tile stands for; drawing goes through On_Ready_Update_UI, which
 * starts with on_start and can be repeated by Update_State_Data after that. A status of Normal
 * means locked, and only then is a price drawn. Trial and card labels are not part of a redraw:
 * the strip that owns the tiles sets them. A tap opens the character's details and moves the
 * highlight here.
 */
#include "screens/home/characters/item_shop_home.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_home_game.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/shop/wallet.h"

namespace {

using Status = Status_Item_Shop_Character;

// The pulse of the "new" mark: half a second up to 1.2 and half a second back, without end.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

void Item_Shop_Home::on_start() {
    // Lets Update_State_Data through from now on. What was set before this moment is drawn by the
    // call below.
    is_Start = true;
    On_Ready_Update_UI();
}

// Follow it with Update_State_Data when the tile has already started, or it keeps showing the
// previous character.
void Item_Shop_Home::Set_Type_Character(Type_Character type_Character) {
    m_Type_Character = type_Character;
    object().set_name("Tile_" + Enum_Name(type_Character));
}

void Item_Shop_Home::Set_Type_Boss(Type_Player type_Boss) {
    m_Is_Character = false;
    m_Type_Boss = type_Boss;
}

void Item_Shop_Home::Update_State_Data() {
    if (is_Start) On_Ready_Update_UI();
}

void Item_Shop_Home::On_Ready_Update_UI() {
    // A tile that has been given no character yet is left as it was built.
    if (m_Type_Character == Type_Character::None) return;
    if (m_Is_Character) {
        Update_UI_Character();
    } else {
        Update_UI_Boss();
    }
    Update_Label_New();
}

void Item_Shop_Home::Update_UI_Character() {
    const Data_Info_Character& definition = content().characters.Get_Data_Info_Character(m_Type_Character);
    const bool is_Skin_2 = DataSaved::Get_Is_Using_Skin_2(m_Type_Character);
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Skin_Character_V2(m_Type_Character, is_Skin_2));
    CheckUiCard(definition.m_Rank_Character);
    m_Layout_Star->Update_Star(0, m_Type_Character);

    const Status status = My_Utils::Get_Status_Skin_Character(m_Type_Character);
    // A trial is kept apart from the status of ownership, so a character on trial is highlighted
    // although its own status is not Selected.
    const bool is_On_Trial = DataSaved::Get_Status_Try_Skin_Character(m_Type_Character) == Status::Selected;
    m_BG_Highlight->set_active(status == Status::Selected || is_On_Trial);
    m_Layout_Lock->set_active(status == Status::Normal);
    // Has to stay above the early return, because the hand may be due on a character that is
    // already unlocked.
    Update_Tut_Hand();
    // The price lies in the lock, so a tile that is not locked keeps an old price out of sight.
    if (status != Status::Normal) return;
    Show_Price(definition.price, definition.type_Money);
}

void Item_Shop_Home::CheckUiCard(Type_Rank_Character rank) {
    // Two sprites depend on the rank: the small card beside the card count and the frame around
    // the whole tile.
    imgCard->set_sprite(content().home_Sprites.Get_Icon_Card(rank));
    mLayoutIcon->set_sprite(DataHomeGame::Get_Data_Layout_Rank_Character(rank));
}

void Item_Shop_Home::Update_UI_Boss() {
    const Status status = My_Utils::Get_Status_Skin_Boss(m_Type_Boss);
    const Data_Info_Boss_Home& definition = content().home_Monsters.Get_Data_Info_Boss(m_Type_Boss);
    m_Icon->set_sprite(content().home_Sprites.Get_Icon_Boss_Small(m_Type_Boss));
    m_BG_Highlight->set_active(status == Status::Selected);
    if (status == Status::Normal) Show_Price(definition.price, definition.type_Money);
}

// Shared by characters and bosses, so icon and text always come from the same currency.
void Item_Shop_Home::Show_Price(int price, Type_Money type_Money) {
    m_Icon_Price->set_sprite(Wallet::Icon(type_Money));
    m_Txt_Price->set_text(Wallet::Price_Text({price, type_Money}));
}

void Item_Shop_Home::Update_Label_New() {
    const bool is_New = !DataSaved::Get_Is_Old_Character(m_Type_Character);
    m_Label_New->set_active(is_New);
    // A redraw can come in the middle of a pulse. Killing the tween and resetting the scale keeps
    // a second one from running beside it or starting from a swollen size.
    m_Tween_Scale.kill();
    m_Label_New->set_scale(1);
    if (!is_New) return;
    m_Tween_Scale = tween::scale(*this, *m_Label_New, kPulseScale, kPulseSeconds)
                        .ease(Ease::Linear)
                        .loops(engine::kForever, engine::Loop::Yoyo);
}

void Item_Shop_Home::Update_Tut_Hand() {
    // Only the tile of this one character can show the hand, and only while the chest lesson says
    // that an upgrade is due.
    const bool is_Due = m_Type_Character == Type_Character::Student && Chest_Lesson::Is_Upgrade_Due();
    m_Obj_Tut_Hand->set_active(is_Due);
    if (is_Due) Canvas_Home::Instance->m_UI_Home->Obj_Btn_Set_Active(false);
}

void Item_Shop_Home::Label_Chest_True(int card) {
    // Reads like "3/10": the cards held, then the cards that the saved star asks for. The
    // character must be set first, since the price is looked up by it.
    m_Txt_Value_Card->set_text(fmt::format("{}/{}", card, Character_Growth(m_Type_Character).Cards_Needed()));
    m_Label_Chest->set_active(true);
}

void Item_Shop_Home::Squeeze(float scale) {
    // A quick tap releases before the press has finished. The old tween is stopped, and the face
    // goes on from the size it has reached.
    m_Tween_Press.kill();
    m_Tween_Press = tween::scale(*this, *m_Face, scale, kPressSeconds);
}

// Opens the details and updates the marks on the strip. It does not select or buy the character,
// so the highlight set here lasts only until the next redraw reads the saved status.
void Item_Shop_Home::_On_Item_Click() {
    if (m_Type_Character == Type_Character::None) return;
    SoundController::Play_Sound_Clicks();
    const Canvas_Home& canvas = *Canvas_Home::Instance;
    canvas.m_UI_Info_Skin->Open_UI(m_Is_Character, m_Type_Boss, m_Type_Character, false);
    // Saved before Update_Label_New is called, which reads it back and then removes the mark and
    // its pulse.
    DataSaved::Set_Is_Old_Character(m_Type_Character, true);
    Update_Label_New();
    m_Obj_Tut_Hand->set_active(false);
    // Clears the highlight of all the tiles, this one included, so the tile's own must be switched
    // on after it.
    canvas.m_UI_Home->m_Layout_Shop_Character->Reset_State_Data();
    m_BG_Highlight->set_active(true);
}

// The small plus beside the card count leads to the shop.
void Item_Shop_Home::Button_Shop_Pack() {
    Canvas_Home::Instance->_Btn_Shop_Item_On_Click();
}
