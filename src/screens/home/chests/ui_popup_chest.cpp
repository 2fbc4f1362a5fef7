/*
 * Plays the opening of a chest as a chain of timed steps. Type_Key loads the result, and must come
 * before the popup opens, because OnReadyOpenUI picks the chest's skin from the stored key. A tap
 * then runs Open_Chest, whose sequence waits for the lid, calls Spill_Rewards and later brings in
 * the close button. Money and card fly out on sequences of their own, so all three are kept in
 * members for Open_Chest and Close_UI to kill. Close_UI also moves the chest lesson on and
 * restarts the wait for the free key.
 */
#include "screens/home/chests/ui_popup_chest.h"

#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/chests/item_shop_chest.h"
#include "screens/home/counters/show_key_number.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/widgets/words.h"

namespace {

constexpr std::array kChestSkins{"Chest1", "Chest2", "Chest3"};           // by key
constexpr std::array kCardSkins{"xam", "xanhla", "tim", "xanh", "vang"};  // by the character's rank
constexpr Color kSilhouette{0, 0, 0, 1};

constexpr float kHintSeconds = 0.25f;
constexpr float kLidSeconds = 1.933f;  // the chest's "Open" clip
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlipSeconds = 1.567f;  // the card's "flip" clip
constexpr float kColourSeconds = 0.5f;
constexpr float kAmountSeconds = 0.2f;
// The card needs the same time from the tap: 1.933 for the lid, 0.5 for the flight and 1.567 for
// the flip make 4.0 seconds. The button therefore arrives as the flip ends, while the colours are
// still coming in.
constexpr float kCloseDelay = 4;  // from the tap
constexpr float kCloseSeconds = 0.3f;
constexpr float kSizeInChest = 0.25f;

}  // namespace

void UI_Popup_Chest::Type_Key(Type_Key_Chest_Rank key, const Chest_Outcome& outcome, int money) {
    m_Type_Chest = key;
    is_Flag = outcome.m_Type_Reward == Chest_Reward::Nothing;
    // With nothing drawn the card keeps its earlier contents, which stay out of sight because
    // Spill_Rewards then skips Reveal_Card.
    if (!is_Flag) Load_Card(outcome);
    kit::Set_Words(*m_Txt_Title, Item_Shop_Chest::CompileName_Chest(Enum_Name(key)));
    MyExtensions::Set_Text(m_Txt_Money, money);
}

void UI_Popup_Chest::Load_Card(const Chest_Outcome& outcome) {
    const Type_Character character = outcome.m_Type_Character;
    const Data_Info_Character& definition = content().characters.Get_Data_Info_Character(character);
    // The rank is used as an index from zero, and at() throws for a rank that has no entry in
    // kCardSkins.
    m_Card.m_Anim_Card->set_skin(kCardSkins.at(To_Int(definition.m_Rank_Character)));
    m_Card.m_Image_Character->set_sprite(content().home_Sprites.Get_Icon_Skin_Character_V2(character, false));
    m_Card.m_Status_Star->Update_Star(0, character);
    kit::Set_Words(*m_Card.name, definition.name_Character);
    MyExtensions::Set_Text(m_Card.health, definition.m_Hp);
    MyExtensions::Set_Text(m_Card.attack, definition.m_Atk);
    // A new character is announced in words, and any other reward that reaches this point as a
    // count, so 12 cards read "x12".
    const bool is_Unlock = outcome.m_Type_Reward == Chest_Reward::New_Character;
    kit::Set_Words(*m_Card.m_Txt_Unlock, is_Unlock ? kit::Words("UnLock", "Mở Khóa")
                                                   : kit::Words(fmt::format("x{}", outcome.m_Number_Card_Reward)));
}

void UI_Popup_Chest::OnReadyOpenUI() {
    m_Anim->set_skin(kChestSkins.at(To_Int(m_Type_Chest)));
    m_Anim->play("Idle_Close", true);
    m_Burst->object().set_active(false);
    m_Card.root->set_active(false);
    m_Money->set_active(false);
    btn_Open->set_active(true);
    // Open_Chest shrinks the catcher and the hint to nothing, so both need their size back before
    // the popup can be used again.
    btn_Open->set_scale(1);
    m_Txt_Open_Chest->set_scale(1);
    btn_Close->set_active(false);
}

// The catcher takes taps while it shrinks; each one opens the chest again from the start.
void UI_Popup_Chest::Open_Chest() {
    // The braces copy the three tweens, so this relies on a copy standing for the same running
    // sequence.
    for (const Tween& running : {m_Tween_Chest, m_Tween_Card, m_Tween_Money}) running.kill();
    tween::scale(*this, *btn_Open, 0, kHintSeconds);
    tween::scale(*this, *m_Txt_Open_Chest, 0, kHintSeconds);
    m_Anim->play("Open", false);
    // The second interval is what is left of the delay after the lid, 4 - 1.933 = 2.067 seconds,
    // which keeps kCloseDelay counted from the tap.
    m_Tween_Chest = tween::sequence(*this)
                        .interval(kLidSeconds)
                        .call([this] { Spill_Rewards(); })
                        .interval(kCloseDelay - kLidSeconds)
                        .call([this] {
                            // Set before the button is switched on, so that it doesn't appear at
                            // full size ahead of its growth.
                            btn_Close->set_scale(0);
                            btn_Close->set_active(true);
                            tween::scale(*this, *btn_Close, 1, kCloseSeconds).ease(Ease::OutBack);
                        })
                        .real_time();
}

void UI_Popup_Chest::On_Lid_Burst() {
    m_Burst->object().set_active(true);
    SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
}

void UI_Popup_Chest::Spill_Rewards() {
    m_Anim->play("Idle_Open", true);
    // Money that comes out alone takes the middle of the screen, at the height it would have had
    // beside a card.
    const Vec2 beside_Card = m_Target_2->local_position();
    Reveal_Money(is_Flag ? Vec2{0, beside_Card.y} : beside_Card);
    if (!is_Flag) Reveal_Card();
}

// Starts a sequence with the reward's flight out of the chest.
Tween UI_Popup_Chest::Fly_Out(Object& reward, Vec2 place) {
    // Local positions can be passed between the chest, the two places and the rewards because
    // Build puts them all under the same parent. The reward is placed and shrunk before it is
    // switched on, so it is first seen inside the chest.
    reward.set_local_position(m_Anim->object().local_position());
    reward.set_scale(kSizeInChest);
    reward.set_active(true);
    return tween::sequence(*this)
        .append(tween::move_local(*this, reward, place, kFlightSeconds).ease(Ease::Flash))
        .join(tween::scale(*this, reward, 1, kFlightSeconds).ease(Ease::OutBack))
        .real_time();
}

// Goes on with a silhouette that takes on its colours, and then its amount.
void UI_Popup_Chest::Bring_To_Light(Tween sequence, Image& picture, Label& amount) {
    // Both starting states apply at once, but the sequence undoes them only after the steps it
    // already holds. For the card that is after the flip, so the portrait is still black when the
    // face appears.
    picture.set_color(kSilhouette);
    amount.object().set_scale(0);
    sequence.append(tween::color(*this, picture, Color{}, kColourSeconds))
        .append(tween::scale(*this, amount.object(), 1, kAmountSeconds).ease(Ease::OutBack));
}

void UI_Popup_Chest::Reveal_Money(Vec2 place) {
    m_Tween_Money = Fly_Out(*m_Money, place).call([] { SoundController::Play_Sounds(Type_Sound::Collect_Coin); });
    Bring_To_Light(m_Tween_Money, *m_Image_Money, *m_Txt_Money);
}

void UI_Popup_Chest::Reveal_Card() {
    // The face is a separate object from the turning card, so it stays hidden until the flip clip
    // has had its full time.
    m_Card.mItemInCard->set_active(false);
    m_Card.m_Anim_Card->play("idle_matsau", false);
    m_Tween_Card = Fly_Out(*m_Card.root, m_Target->local_position())
                       .call([this] { m_Card.m_Anim_Card->play("flip", false); })
                       .interval(kFlipSeconds)
                       .call([this] {
                           m_Card.mItemInCard->set_active(true);
                           m_Card.m_Anim_Card->play("idle_done", true);
                           SoundController::Play_Sounds(Type_Sound::Pop_Up);
                       });
    Bring_To_Light(m_Tween_Card, *m_Card.m_Image_Character, *m_Card.m_Txt_Unlock);
}

void UI_Popup_Chest::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UI_Popup_Chest::Close_UI() {
    // Stops pending callbacks from playing sounds or bringing up the button after the popup has
    // closed.
    for (const Tween& running : {m_Tween_Chest, m_Tween_Card, m_Tween_Money}) running.kill();
    if (Chest_Lesson::Advance(Chest_Lesson::Stage::Opening, Chest_Lesson::Stage::Opened)) {
        Canvas_Home::Instance->m_UI_Shop->Show_Tut_Back();
    }
    if (m_Type_Chest == Type_Key_Chest_Rank::Common_Key_Chest && DataSaved::Get_Is_Full_Time_KEY()) {
        // Cleared first, because Show_Key_Number starts no countdown while this flag is set.
        // UpdateData then works out the seconds left, which Check_Pack_Sale tests to decide
        // whether a new period is due.
        DataSaved::Set_Is_Full_Time_KEY(false);
        Show_Key_Number::Instance->UpdateData();
        Show_Key_Number::Instance->Check_Pack_Sale();
    }
    Base_UI::Close_UI();
}
