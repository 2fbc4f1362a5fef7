/*
 * Runs the lobby from opening to the loading of the match. Opening looks up the level, draws up
 * the roster, builds the cards from it and settles which character, if any, is offered on trial.
 * An earned trial recasts the player's own slot and rebuilds the guest cards. Ready starts one
 * waiting routine for each card; each lowers a shared counter when it ends, and the one that
 * brings it to zero schedules the scene change.
 */
#include "screens/match/waiting_room/ui_waiting_room.h"

#include <fmt/format.h>

#include "engine/animation/rig_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/data_home.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "match/game/level_playing.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/ui_select_level.h"
#include "screens/home/levels/ui_select_level_challenge_mode.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/match/waiting_room/item_waiting_room.h"
#include "screens/match/waiting_room/ui_try_skin.h"

namespace {

using enum Type_Mode_Gameplay;

// The hand points at Ready, and no trial opens by itself, until this level is unlocked.
constexpr int kSeasonedLevel = 2;
constexpr float kSecondsToLoad = 1;

// The characters whose trials are offered first, in this order.
struct Featured_Trial {
    Type_Character character;
    // When set, the trial is held back until the level at index 0 has been completed.
    bool needs_First_Win;
};
constexpr Featured_Trial kFeaturedTrials[]{{Type_Character::Calida, true},
                                           {Type_Character::Eilif, true},
                                           {Type_Character::Raven, false},
                                           {Type_Character::Sami, false}};

// This flag says whether the character may still be offered ahead of the others; earning the trial
// clears it. It is separate from the one in Is_Yet_To_Be_Pushed, whose name is almost the same.
bool Is_Eligible(const Featured_Trial& trial) {
    return DataSaved::Get_Is_Show_Popup_Try_Skin_Character(trial.character) &&
           !DataSaved::Get_Skin_Character_Bought(trial.character) &&
           (!trial.needs_First_Win || DataSaved::Get_Level_Complete(0));
}

// This flag says whether the popup may still open by itself for the character.
// Choose_Force_Skin_Try clears it as soon as that turn is used, whether or not the trial is then
// taken.
bool Is_Yet_To_Be_Pushed(const Featured_Trial& trial) {
    return DataSaved::Get_Is_Show_Popup_Try_Skin(trial.character);
}

// Story and Challenge each go by their own progress. In any other mode the answer is no, so there
// the popup does not open by itself.
bool Is_Seasoned() {
    const Type_Mode_Gameplay mode = DataSaved::Get_Type_Mode_Gameplay_Playing();
    return (mode == Story && DataSaved::Get_Max_Level_Unlocked_Index() >= kSeasonedLevel) ||
           (mode == Challenge && DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge() >= kSeasonedLevel);
}

// A monster has no character to swap, and a trial that has been earned stands until it is played: a second one
// would make the first, unowned, character the equipped one for good.
bool Can_Offer_Trial() {
    return DataSaved::Is_Player_Mode() && DataSaved::Get_Skin_Trying() == Type_Character::None;
}

bool Has_Home_Trial() {
    return DataSaved::Get_Try_Skin_Character_Equipped_Home() != Type_Character::None;
}

// The character on trial plays with all its skills, and the Student is back on the pedestal afterwards.
void Begin_Home_Trial() {
    // Everything below works on this character, while the equipped one goes back to the Student.
    const Type_Character character = DataSaved::Get_Try_Skin_Character_Equipped_Home();
    DataSaved::Set_Is_Unlock_Skill_2(character, true);
    DataSaved::Set_Is_Unlock_Skill_3(character, true);
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Student);
    BundleObjectLoader::Instance->Set_Skin_Start_In_Home(
        engine::rig_data(content().skeletons.Get_Skeleton_Asset_Character(Type_Character::Student)));
}

// Sets the cards out in centred rows, as large as their parent has room for.
void Arrange(const std::vector<Ref<Item_Waiting_Room>>& cards, Object& parent, int most_Columns) {
    constexpr Vec2 kGap{22, 26};
    constexpr float kLargestScale = 1.3f;
    // With no cards there is no front card to measure, and the division by columns below would be
    // by zero.
    if (cards.empty()) return;

    const int count = static_cast<int>(cards.size());
    const int columns = std::min(count, most_Columns);
    // Rounds up: 5 cards in 3 columns make (5 + 3 - 1) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell = Widget::of(cards.front()->object()).size() + kGap;
    const Vec2 fit = Widget::of(parent).size() / (cell * Vec2{columns, rows});
    // The tighter direction decides. Six guest cards of 228 by 244 need 750 by 540 with their
    // gaps; in a box of 1020 by 580 that allows 1.36 across and 1.07 down, so the scale is 1.07. A
    // single card would get 2.15 and is held at 1.3.
    parent.set_scale(std::min({fit.x, fit.y, kLargestScale}));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int in_Row = std::min(columns, count - row * columns);
        // Each row is centred by its own number of cards. With 5 cards in 3 columns the first row
        // stands at -1, 0 and 1 cells, the second at -0.5 and 0.5; the rows lie at 0.5 and -0.5,
        // the first on top.
        cards[i]->object().set_local_position(cell * Vec2{i % columns - (in_Row - 1) / 2.f, (rows - 1) / 2.f - row});
    }
}

}  // namespace

void UI_Waiting_Room::OnReadyOpenUI() {
    cancel_calls("Update_Timing");
    SoundController::Play_Musics(false);
    // The lobby does not own the level's data, only points to it. It must be looked up before the
    // cards are filled, as Fill_Data_UI_Boss walks through its monsters.
    m_Data_Info_Level = &Data_Home::Instance->Get_Data_Info_Level_Manager().Get_Data_Info_Level(Get_Level_Playing());
    m_Txt_Title->set_text(My_Utils::Get_Content_By_Language(m_Data_Info_Level->m_Name_Level));

    Create_Data_Boss();
    Create_Data_Player();
    Fill_Data_UI_Boss();
    Fill_Data_UI_Player();
    Set_Data_Join_Game();

    m_Count_Time = 0;
    m_Txt_Timing->set_text("...");
    m_Obj_Btn_Back->set_active(true);
    m_Obj_Wait_Other_Player->set_active(false);
    m_Obj_Ready->set_active(true);
    m_Obj_Btn_Tut_Hand->set_active(DataSaved::Get_Type_Mode_Gameplay_Playing() == Story && !Is_Seasoned());

    // The choice comes first because Check_UI_Try_Skin copies it to m_Skin_To_Try, the character
    // that Watch_Ads_Try_Skin_Success later hands out. Only then may the popup open. A trial
    // already brought from the home screen keeps it shut.
    const bool is_Pushed = Choose_Force_Skin_Try();
    Check_UI_Try_Skin();
    if (is_Pushed && !Has_Home_Trial()) Open_Trial(m_Force_Skin_Try);
}

void UI_Waiting_Room::Perpare_Before_Close_UI() {
    const Canvas_Home& home = *Canvas_Home::Instance;
    // Back leads to the level list of the mode being played. Story_Level also reopens the home
    // screen and its base, and leaves out its level list when the home screen came from a popup.
    switch (DataSaved::Get_Type_Mode_Gameplay_Playing()) {
        case Story:
            home.Get_UI_Select_Level().Open_UI();
            break;
        case Challenge:
            home.Get_UI_Select_Level_Challenge_Mode().Open_UI();
            break;
        case Story_Level:
            if (!home.Get_UI_Home().GetFromPopup()) home.Get_UI_Level_Story_Mode().Open_UI();
            home.Get_UI_Home().Open_UI();
            home.Get_UI_Base().Open_UI();
            break;
    }
    SoundController::Play_Musics(true);
}

// The cards' routines stop by themselves.
void UI_Waiting_Room::on_disable() {
    // Neither the pending load nor the ticking of the timer may outlast the lobby.
    cancel_calls("On_Ready_Load_Scene");
    cancel_calls("Update_Timing");
}

// Cards

void UI_Waiting_Room::Fill_Data_UI_Boss() {
    m_Parent_Item_Boss->destroy_children();
    m_All_Item_Boss.clear();
    for (const Model_Info_Level_Boss& kind : m_Data_Info_Level->m_All_Boss) {
        auto& card = spawn(Item_Waiting_Room_Boss::Build, m_Parent_Item_Boss);
        card.Set_Data(Is_Played_Monster(kind.type_Boss), State_Item_Waiting_Room::Hide, kind);
        m_All_Item_Boss.emplace_back(card);
    }
    // Four kinds stand two by two instead of three and one; other numbers get up to three in a
    // row.
    Arrange(m_All_Item_Boss, *m_Parent_Item_Boss, m_All_Item_Boss.size() == 4 ? 2 : 3);
}

void UI_Waiting_Room::Fill_Data_UI_Player() {
    m_Parent_Item_Player->destroy_children();
    m_All_Item_Player.clear();
    for (const Model_Player_Join_Game& player : m_All_Player_Join_Game) {
        auto& card = spawn(Item_Waiting_Room_Player::Build, m_Parent_Item_Player);
        // The player's own card is the first one, recognised by the list still being empty, so
        // this must come before the card is added. When the player is a monster, no guest is
        // marked.
        card.Set_Data(DataSaved::Is_Player_Mode() && m_All_Item_Player.empty(), State_Item_Waiting_Room::Hide, player);
        m_All_Item_Player.emplace_back(card);
    }
    const std::size_t count = m_All_Item_Player.size();
    // Five or six guests stand in threes, as 3 + 2 or 3 + 3, where four columns would leave 4 + 1
    // or 4 + 2.
    Arrange(m_All_Item_Player, *m_Parent_Item_Player, count == 5 || count == 6 ? 3 : 4);
}

// The trial

bool UI_Waiting_Room::Choose_Force_Skin_Try() {
    m_Force_Skin_Try = Type_Character::None;
    if (!Can_Offer_Trial()) return false;

    // While a seasoned player has a featured character whose popup has not yet opened by itself,
    // only such characters are considered. If Calida has had her turn and Eilif has not, Calida is
    // passed over, Eilif is chosen and his turn is used up. Otherwise the first eligible one is
    // offered on the button alone.
    const bool is_Pushing = Is_Seasoned() && std::ranges::any_of(kFeaturedTrials, Is_Yet_To_Be_Pushed);
    for (const Featured_Trial& trial : kFeaturedTrials) {
        if (!Is_Eligible(trial) || (is_Pushing && !Is_Yet_To_Be_Pushed(trial))) continue;
        m_Force_Skin_Try = trial.character;
        if (is_Pushing) DataSaved::Set_Is_Show_Popup_Try_Skin(trial.character, false);
        return is_Pushing;
    }
    return false;
}

void UI_Waiting_Room::Check_UI_Try_Skin() {
    // Off by default, so that each early return leaves no offer on screen.
    m_Btn_Try_Skin->set_active(false);
    if (!Can_Offer_Trial() || DataSaved::Check_Is_Bought_All_Skin_Character()) return;

    // Without a featured character whose turn it is, the offer is drawn at random.
    m_Skin_To_Try =
        m_Force_Skin_Try != Type_Character::None ? m_Force_Skin_Try : DataSaved::Get_Random_Skin_Not_Buy_And_Try();
    m_Icon_Skin_Try->set_sprite(content().home_Sprites.Get_Icon_Character_Small(m_Skin_To_Try));
    m_Btn_Try_Skin->set_active(!Has_Home_Trial());
}

void UI_Waiting_Room::_Btn_Try_Skin_On_Click() {
    SoundController::Play_Sound_Clicks();
    Open_Trial(m_Skin_To_Try);
}

// The lobby offers first skins only.
void UI_Waiting_Room::Open_Trial(Type_Character character) const {
    m_UI_Try_Skin->Open_UI(true, true, Type_Player::None, character, false);
}

void UI_Waiting_Room::Watch_Ads_Try_Skin_Success() {
    // Only the featured characters have this flag to clear; one drawn at random is not in the
    // list.
    if (std::ranges::count(kFeaturedTrials, m_Skin_To_Try, &Featured_Trial::character) > 0) {
        DataSaved::Set_Is_Show_Popup_Try_Skin_Character(m_Skin_To_Try, false);
    }
    m_Btn_Try_Skin->set_active(false);

    // The exchange returns the character selected so far, and that one stays equipped. With the
    // Student selected and Raven on trial, the Student is saved as equipped while Raven becomes
    // the selected one and is saved as being tried.
    DataSaved::Set_Skin_Character_Equipped(std::exchange(m_Curr_Skin_Player_Selected, m_Skin_To_Try));
    DataSaved::Set_Skin_Trying(m_Skin_To_Try);
    DataSaved::Set_Is_Trying_Skin_2(false);
    Database::instance->SetSkinTry(m_Skin_To_Try);

    // The front record is the player's own. It has to be recast before the roster is passed on and
    // the cards are rebuilt, since both steps read it.
    Cast(m_All_Player_Join_Game.front(), m_Skin_To_Try, false);
    Set_Data_Join_Game();
    Fill_Data_UI_Player();
}

// Checking in

void UI_Waiting_Room::_Btn_Ready_OnClick() {
    SoundController::Play_Sound_Clicks();
    // From here on the cards must stay as they are: a trial earned now would destroy the ones the
    // routines are waiting on.
    m_Btn_Try_Skin->set_active(false);
    m_Obj_Btn_Back->set_active(false);
    m_Obj_Ready->set_active(false);
    m_Obj_Wait_Other_Player->set_active(true);
    cancel_calls("Update_Timing");
    // The first tick comes after a second and shows "1S"; until then the label keeps its dots.
    call_every("Update_Timing", 1, 1, [this] { Update_Timing(); });

    // The full number has to stand before any routine can lower it, or the match could load with
    // cards still waiting.
    m_Sum_Player_Ready = static_cast<int>(m_All_Item_Boss.size() + m_All_Item_Player.size());
    for (const auto& card : m_All_Item_Boss) start_routine(Wait_Boss(card));
    for (const auto& card : m_All_Item_Player) start_routine(Wait_Player(card));

    if (Has_Home_Trial()) Begin_Home_Trial();
    DataSaved::Set_Skin_Trying(Type_Character::None);
    // After a trial earned in the lobby, this is already the character on trial.
    DataSaved::Add_Try_Skin_Character_Array(m_Curr_Skin_Player_Selected, 0);
}

void UI_Waiting_Room::Update_Timing() {
    m_Txt_Timing->set_text(fmt::format("{}S", ++m_Count_Time));
}

Routine UI_Waiting_Room::Wait_Boss(Ref<Item_Waiting_Room> card) {
    return Wait_Until_Ready(card, engine::random().range(1.f, 4.f));
}

// Guests take 2 to 5 seconds and monsters 1 to 4, so the monsters tend to check in first, and
// everybody is there after 5 seconds at most.
Routine UI_Waiting_Room::Wait_Player(Ref<Item_Waiting_Room> card) {
    return Wait_Until_Ready(card, engine::random().range(2.f, 5.f));
}

// The card is taken by value so that the coroutine holds its own Ref across the wait. A reference
// would point into the card list, which is cleared at each refill.
Routine UI_Waiting_Room::Wait_Until_Ready(Ref<Item_Waiting_Room> card, float seconds) {
    co_await engine::wait::seconds(seconds);
    card->Play_Anim_Show();
    --m_Sum_Player_Ready;
    On_Ready_Enter_Game_Play();
}

void UI_Waiting_Room::On_Ready_Enter_Game_Play() {
    if (m_Sum_Player_Ready > 0) return;
    // Cancelling first keeps a single load pending, however often this is reached.
    cancel_calls("On_Ready_Load_Scene");
    // The pause leaves time to see the last card's reveal.
    call_later("On_Ready_Load_Scene", kSecondsToLoad, On_Ready_Load_Scene);
}

void UI_Waiting_Room::On_Ready_Load_Scene() {
    app().scenes().load(Enum_Name(Type_Scene::In_Game));
}
