/*
 * Runs the end of a night from the result to the trip home. Opening with a status stops the clock,
 * works out the rewards, updates the records and then fills the screen from the stored figures.
 * Both claim buttons end in Claim, directly or after a watched video; it locks the screen, stores
 * the gems and blood as pending and loads the home scene. The status must be set before opening,
 * because nearly every step reads it.
 */
#include "screens/match/result/ui_win_lose.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "foundation/data/content.h"
#include "foundation/data/data_character_join_game.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_home_game.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/game/level_playing.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/result/night_reward.h"
#include "screens/match/result/ui_reward_mission_complete.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

using enum Status_Win_Lose;
using enum Type_Mode_Gameplay;

// The caption of the video button in result_layout.cpp states this number too.
constexpr int kVideoMultiplier = 3;
constexpr float kRingSeconds = 3;  // for which the video is the only way on

Type_Mode_Gameplay Mode() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing();
}

// Each press of a claim button does this, accepted or not.
void Note_Claim_Pressed() {
    DataSaved::Set_Try_Skin_Character_Equipped_Home(Type_Character::None);
    if (RootManager::Instance->inter_Ads_Open) ++RootManager::Instance->indexLevelComplete;
}

}  // namespace

void UI_Win_Lose::on_create() {
    Base_UI::on_create();
    app().quitting.connect(*this, [] { DataSaved::Set_Is_Collecting_Reward(false); });
}

void UI_Win_Lose::Open_UI(Status_Win_Lose status_Win_Lose) {
    // Stored first, since OnReadyOpenUI takes no argument and reads the result from here.
    m_Status_Win_Lose = status_Win_Lose;
    Open_UI();
}

void UI_Win_Lose::OnReadyOpenUI() {
    // From here on, whatever must move on this screen has to run on real time; On_Close starts the
    // clock again.
    engine::clock().set_time_scale(0);
    SoundController::Play_Sounds(Type_Sound::End_Game);
    Game_Controller::Instance->Stop_Music_In_Game();
    MyExtensions::Set_Active(Canvas_In_Game::Instance->Get_UI_GamePlay(), false);
    Canvas_In_Game::Instance->Set_Active_Btn_Join_Stick(false);
    UI_Notice::Disable_All_Anims();
    m_Is_Lock_Click = false;

    Database::instance->SetStatusWinLose(m_Status_Win_Lose);
    Log_Result();
    // Must come before Show_Rewards, which only prints the figures stored here, and sets the
    // first-win flag that the bonus line and Claim depend on.
    Work_Out_Rewards();
    Check_Complete_Daily_Quest();
    // Must come before CheckTut, which reads back the levels completed: a second night just won in
    // Story counts only once it is recorded here.
    Complete_Level();
    DataSaved::Set_Is_Win_Game(Check_Is_Win());
    for (const auto title : {Type_Condition_Title_User_Info::Win_By_Kill_All_The_Monster,
                             Type_Condition_Title_User_Info::Win_Without_Causing_Damage}) {
        DataHomeGame::Instance->ConditionWin(title, m_Status_Win_Lose);
    }
    CheckTut(Check_Is_Win());

    Update_Icon_Title();
    Show_Hero();
    Show_Rewards();
    Show_Claim_Buttons();
}

bool UI_Win_Lose::Check_Is_Win() const {
    return Game_Controller::Is_Win(m_Status_Win_Lose);
}

bool UI_Win_Lose::Is_Guests_Win() const {
    return m_Status_Win_Lose == Player_Mode_Win_Kill_All_Vampire || m_Status_Win_Lose == Player_Mode_Win_Out_Of_Time;
}

// Rewards

// The first win is spent as the screen opens, whether or not it is claimed.
void UI_Win_Lose::Work_Out_Rewards() {
    // The record is read before the next line sets it; the other way round, no win would count as
    // the first. It is kept per mode and level, so the same level can pay a first win in each
    // mode.
    m_Is_First_Win = Is_Guests_Win() && !DataSaved::Get_Is_First_Time_Collect_Reward(Mode(), Get_Level_Playing());
    if (m_Is_First_Win) DataSaved::Set_Is_First_Time_Collect_Reward(Mode(), Get_Level_Playing(), true);
    // For a first Story win by killing all, with level 4 last chosen: 5 gems, 25 * 500 / 10 + 100
    // = 1350 blood, and a bonus of 25 * 2500 / 10 + 100 = 6350 blood.
    const Night_Reward reward = Get_Night_Reward(Mode(), m_Status_Win_Lose, m_Is_First_Win);
    m_Coin_Reward = reward.gems;
    m_Blood_Reward = reward.blood;
    m_Money_Reward = reward.first_Win_Blood;
    // Experience is only shown here; Claim neither multiplies it nor stores it.
    m_Exp_Reward = Database::instance->GetXpRewardInGame();
}

// Records

void UI_Win_Lose::Log_Result() const {
    // Nights played as the monster are not logged, whether won or lost.
    if (!Is_Guests_Win() && m_Status_Win_Lose != Player_Mode_Lose) return;
    const bool is_Win = Is_Guests_Win();
    switch (Mode()) {
        case Story:
            is_Win ? Firebase_Event::Log_Event_Win()
                   : Firebase_Event::Log_Event_LOSE_GAME(Game_Controller::Instance->Get_Minutes());
            // Comes on top of the win event, so a Story night won by killing all logs two.
            if (m_Status_Win_Lose == Player_Mode_Win_Kill_All_Vampire) Firebase_Event::Log_Event_WIN_GAME_KILL();
            break;
        case Story_Level:
            is_Win ? Firebase_Event::Log_Event_Win_Story() : Firebase_Event::Log_Event_Lose_Story();
            break;
        case Challenge:
            is_Win ? Firebase_Event::Log_Event_Win_Challenge() : Firebase_Event::Log_Event_Lose_Challenge();
            break;
    }
}

void UI_Win_Lose::Check_Complete_Daily_Quest() const {
    using enum Type_Condition_Quest;
    const Ref<Daily_Quest_Manager> quests = Daily_Quest_Manager::Instance;
    // Quests count only for a win, on the highest level, and with a quest manager present.
    if (!Check_Is_Win() || !quests || !My_Utils::Get_Is_Playing_Max_Level()) return;
    quests->Check_Quest(Win, Type_Turret::None, 0);
    quests->Check_Quest(Use_Character, Type_Turret::None, 0);

    const auto complete_If = [&quests](bool is_Earned, Type_Condition_Quest condition) {
        // None means that no slot holds this condition, and then there is nothing to mark.
        const Type_Mission_Daily slot = quests->Contain_Quest(condition);
        if (is_Earned && slot != Type_Mission_Daily::None) DataSaved::Set_Is_Complete_Mission_Daily(slot, true);
    };
    // A monster has no room to build in.
    if (const Ref<Data_Player> human = Player_Manager::Instance->Get_Data_Player_Current()) {
        // These quests reward doing without, so a count of zero earns them.
        complete_If(human->Get_Sum_Repair_Station_Builded() <= 0, No_Build_Repair_Station);
        complete_If(human->Get_Sum_Turret_Builded() <= 0, No_Build_Turret);
    }
    complete_If(DataSaved::Get_Count_Using_Fix_Door_Now() <= 0, No_Use_Fix_Door_Now);
    complete_If(m_Status_Win_Lose == Player_Mode_Win_Kill_All_Vampire, Kill_All_Monster);
}

// The match itself completes the levels of the told story.
void UI_Win_Lose::Complete_Level() const {
    // Check_Is_Win would not do here: it can also be true for a player who won as the monster, and
    // that completes no level.
    if (!Is_Guests_Win()) return;
    if (Mode() == Challenge) DataSaved::Set_Level_Complete_Mode_Challenge(Get_Level_Playing());
    if (Mode() == Story) {
        DataSaved::Set_Level_Complete(Get_Level_Playing());
        // The flag is set by the popup's claim and not here, so a reward left unclaimed comes up
        // again after the next Story win.
        if (!DataSaved::Get_Is_Complete_Tutorial())
            Canvas_In_Game::Instance->Get_UI_Reward_Mission_Complete()->Open_UI();
    }
}

// The chest lesson comes after the second night, won or lost, or after losing the first one twice.
void UI_Win_Lose::CheckTut(bool isWin) {
    constexpr int kOneMoreLoss = 1;
    constexpr int kDue = 2;
    if (DataSaved::Get_Complete_Show_Tut_Chest() || Mode() == Challenge) return;

    // Levels count from 0, so level 1 is the second night.
    const int level = DataSaved::Get_Current_Loading_Level();
    const bool is_First_Night_Won = DataSaved::Get_Level_Complete(0);
    // A win asks whether the second night has ever been completed, whichever level was just
    // played. A loss counts only on the second night itself, with the first one won.
    if (isWin ? DataSaved::Get_Level_Complete(1) : is_First_Night_Won && level == 1) {
        DataSaved::Set_Condition_Show_Tut_Chest(kDue);
    } else if (!isWin && !is_First_Night_Won && level == 0) {
        DataSaved::Set_Condition_Show_Tut_Chest(kOneMoreLoss);
    }
}

// The screen

void UI_Win_Lose::Update_Icon_Title() const {
    // The title follows the player's side and the backdrop follows the guests. When a monster
    // loses, is_Win is false and is_Monster true; they differ, so the monster's losing title
    // stands over the castle.
    const bool is_Monster = m_Status_Win_Lose == Vampire_Mode_Win || m_Status_Win_Lose == Vampire_Mode_Lose;
    const bool is_Win = Check_Is_Win();
    m_Icon_Title->set_sprite(
        My_Utils::Get_Sprite_By_Language(is_Monster ? (is_Win ? m_Sprite_Vampire_Win : m_Sprite_Vampire_Lose)
                                                    : (is_Win ? m_Sprite_Character_Win : m_Sprite_Character_Lose)));
    // Dawn over the castle when the guests have come through, whichever side the player was on.
    m_Background->set_sprite(is_Win != is_Monster ? m_Sprite_Castle : m_Sprite_Wolf);
    m_Layout_Win->set_active(is_Win);
    m_Layout_Lose->set_active(!is_Win);
}

void UI_Win_Lose::Show_Hero() const {
    m_Hero->object().set_active(Is_Guests_Win());
    if (!Is_Guests_Win()) return;
    // The first entry of the roster is taken as the player's, so the roster must not be empty
    // here.
    const Model_Player_Join_Game& human = match_roster().Get_All_Player_Join_Game().front();
    m_Hero->set_data(engine::rig_data(
        content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(human.is_Using_Skin_2, human.type_Character)));
    m_Hero->play("shop", true);
}

void UI_Win_Lose::Show_Rewards() const {
    MyExtensions::Set_Text(m_Txt_Value_Coin, m_Coin_Reward);
    MyExtensions::Set_Text(m_Txt_Value_Blood, m_Blood_Reward);
    MyExtensions::Set_Text(m_Txt_Value_Money_FirstTime, m_Money_Reward);
    MyExtensions::Set_Text(m_Txt_Value_EXP_FirstTime, m_Exp_Reward);
    // The bonus label is filled in any case, with 100 after a loss and 0 after a repeated win, so
    // the line has to be hidden unless this was a first win.
    m_Layout_Bonus->set_active(m_Is_First_Win);
}

void UI_Win_Lose::Show_Claim_Buttons() {
    // With a video on offer, the plain claim waits behind the ring. Without one, the video button
    // is covered and stops pulsing, and the plain claim is there at once.
    const bool has_Video = Ads_Controller::Is_Avable_Video();
    m_BG_No_Ads->set_active(!has_Video);
    m_Anim_Btn_Ads->set_enabled(has_Video);
    m_Obj_Btn_Claim->set_active(!has_Video);
    m_Obj_Progress->set_active(has_Video);
    if (has_Video) Start_Show_Progress_Ads();
}

void UI_Win_Lose::Start_Show_Progress_Ads() {
    // The ring starts full and empties evenly, so a third of it is gone after one second. On the
    // stopped game clock it would stand still and the claim button would not appear.
    m_Progress_ADS_Coin->set_fill(1);
    tween::number<&Image::fill, &Image::set_fill>(*this, *m_Progress_ADS_Coin, 0, kRingSeconds)
        .ease(Ease::Linear)
        .real_time()
        .on_complete([this] {
            m_Obj_Progress->set_active(false);
            m_Obj_Btn_Claim->set_active(true);
        });
}

// Claiming

void UI_Win_Lose::_Btn_Claim_OnClick() {
    Note_Claim_Pressed();
    // Once a claim is accepted, a further press must not store the rewards or load the home scene
    // again.
    if (m_Is_Lock_Click) return;
    SoundController::Play_Sound_Clicks();
    Claim(1);
}

void UI_Win_Lose::_Btn_Claim_Ads_OnClick() {
    constexpr int kHomeVisitsAfterVideo = 2;
    Note_Claim_Pressed();
    SoundController::Play_Sound_Clicks();
    // Asked again at the press, as the answer may have changed since the screen opened.
    if (Ads_Controller::Is_Avable_Video()) {
        Canvas_In_Game::Instance->Get_UI_Loading()->Open_UI();
        // The callback uses this screen, which may be gone by the time the video ends, hence the
        // While_Alive wrapper.
        Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool is_Watched) { On_Video_Done(is_Watched); }));
    } else {
        Canvas_In_Game::Show_Notice_No_Internet();
    }
    DataSaved::Set_Count_Open_UI_Home(kHomeVisitsAfterVideo);
}

void UI_Win_Lose::On_Video_Done(bool is_Watched) {
    // An unwatched video leads back to the result with nothing claimed, so the player can still
    // choose either button. After a watched one the loading screen stays up while the home scene
    // loads.
    if (!is_Watched) return Canvas_In_Game::Instance->Get_UI_Loading()->Close_UI();
    // The ring may run out and the plain claim be accepted before the video reports back; the
    // claim made first stands.
    if (m_Is_Lock_Click) return;
    Log_Fire_Base_Ads();
    Claim(kVideoMultiplier);
}

// The bonus for a first win is not multiplied.
void UI_Win_Lose::Claim(int multiplier) {
    m_Is_Lock_Click = true;
    DataSaved::Set_Coin_Reward_In_Game(multiplier * m_Coin_Reward);
    // With 1350 blood and a first-win bonus of 6350, a plain claim stores 7700 and a tripled one 3
    // * 1350 + 6350 = 10400. After a loss the bonus figure is left out.
    DataSaved::Set_Blood_Reward_In_Game(multiplier * m_Blood_Reward + (m_Is_First_Win ? m_Money_Reward : 0));
    On_Close();
}

void UI_Win_Lose::Log_Fire_Base_Ads() const {
    // The two tests exclude each other, and a result on the monster's side logs neither event.
    if (Is_Guests_Win()) Firebase_Event::Log_Event_ADS_WIN_GAME_REWARD();
    if (m_Status_Win_Lose == Player_Mode_Lose) Firebase_Event::Log_Event_ADS_LOSE_GAME_REWARD();
}

void UI_Win_Lose::On_Close() {
    // The time scale belongs to the engine's clock and not to this screen, so it is restored
    // before the home scene loads.
    engine::clock().set_time_scale(1);
    // Set after Claim has stored the amounts, so the mark does not go up before there is something
    // to collect. Quitting the app clears it.
    DataSaved::Set_Is_Collecting_Reward(true);
    app().scenes().load(Enum_Name(Type_Scene::Home));
}
