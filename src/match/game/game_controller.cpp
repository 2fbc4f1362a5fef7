// Setting a night up, as far as the moment its clock starts.
#include "match/game/game_controller.h"

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "foundation/data/content.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/data_in_game.h"
#include "match/game/level_playing.h"
#include "match/game/night_display.h"
#include "match/map/level_controller.h"
#include "match/match_content.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "monsters/boss_manager.h"
#include "screens/match/alerts/ui_notice_ingame.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"
#include "services/analytics/firebase_event.h"

namespace {

// Takes a night from its saved settings and roster to the start of the clock. The on_start hook
// opens the loading screen and runs On_Restart, which fills the lists, spawns the map and waits.
// Rooms report in through Notify_Create_Room_Done, and the last report leads to the spawning of
// the characters, whose flag lets On_Restart go on and close the screen. On_Loading_Closed then
// plays the opening, sends the computer characters to beds and ends in a count-down, after which
// the clock starts at once or waits for the human to reach a bed.
constexpr float kSpawnDelay = 0.1f;     // after the last room has reported
constexpr float kSettleSeconds = 0.5f;  // for the characters' rigs to arrive
constexpr float kShortestHesitation = 0.2f, kLongestHesitation = 1.2f;
constexpr float kHesitationAfterDialogue = 0.1f;

const Data_Character_Join_Game& Roster() {
    return app().state<Data_Character_Join_Game>();
}

UI_GamePlay& Hud() {
    return *Canvas_In_Game::Instance->m_UI_GamePlay;
}

bool Is_Story_Level() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level;
}

bool Has_Dialogue() {
    // Levels count from 0 while the dialogues are asked for from 1, so level index 0 looks up
    // dialogue 1.
    return Is_Story_Level() && content().story_Dialogue.Get_Has_Dialogue(Get_Level_Playing() + 1);
}

// The dialogue of the ninth and tenth levels waits for their monsters.
bool Opens_With_Dialogue() {
    return Has_Dialogue() && Get_Level_Playing() != 8 && Get_Level_Playing() != 9;
}

// Moves the story dialogue on through its own conditions; both the opening and the end of the
// count-down call it.
void Continue_Dialogue() {
    Canvas_In_Game::Instance->Get_UI_Story_Dialogue_In_Game()->Process_Data_Condition();
}

void Log_Night_Started() {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story) Firebase_Event::Log_Event_Play();
    // The main mode logs the challenge's event as well as its own.
    Is_Story_Level() ? Firebase_Event::Log_Event_Play_Story() : Firebase_Event::Log_Event_Play_Challenge();
}

}  // namespace

// The display is stored because on_start already draws on it. The music only gets its clip and
// loop here; playing waits for On_Loading_Closed.
Game_Controller& Game_Controller::Build(Object& object, Night_Display& display) {
    object.set_name("Game_Controller");
    auto& self = object.add<Game_Controller>();
    self.m_Display = display;
    display.next_Wave_Clicked.connect(self, &Game_Controller::_Btn_Next_Wave_OnClick);
    self.m_Music_In_Game = object.add<AudioSource>();
    self.m_Music_In_Game->set_clip(engine::find_audio_clip("match_music"));
    self.m_Music_In_Game->set_loop(true);
    return self;
}

bool Game_Controller::Is_Tutorial_Night() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story &&
           DataSaved::Get_Current_Loading_Level() == 0 && !DataSaved::Get_Is_Complete_Tutorial();
}

bool Game_Controller::Is_Lesson_Due(Type_Mission_Tut mission) {
    // Lessons come due one at a time in the order of their numbers: with an index of 2, only the
    // mission numbered 2 is due, and raising the index passes the turn to the next.
    return Is_Tutorial_Night() && DataSaved::Get_Index_Claimed_Mission_Tutorial() == To_Int(mission);
}

int Game_Controller::Get_Time_Spawn_Boss_Start_Game() const {
    return match_content().m_Time_Spawn_Boss_Start_Game;
}

// Every start hook of the scene can already ask who the human is.
void Game_Controller::on_create() {
    Singleton::on_create();
    m_Player_Curent = Roster().m_Type_Player_Current;
    m_Type_Mode_Play = DataSaved::Get_Type_Mode_Play();
    // Fixed here for the night, since Init_Data, the clock and the waves all branch on it.
    m_Is_Challenge_Mode = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
}

void Game_Controller::on_start() {
    Reset_Saved_Counters();
    // The callback holds a Ref and tests it, so nothing is called on a controller that has gone by
    // then.
    Canvas_In_Game::Instance->m_UI_Loading->Open_UI([self = Ref(*this)] {
        if (self) self->On_Loading_Closed();
    });
    Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game::Loading);
    m_Display->Show_Night(Get_Level_Playing());
    start_routine(On_Restart());
    Log_Night_Started();
    DataSaved::Increase_Sum_Played();
}

// These values live in the save and not in the controller, so a new controller alone would carry
// over what the last night left in them.
void Game_Controller::Reset_Saved_Counters() {
    Database::instance->SetDameTaken(false);
    DataHomeGame::Instance->ReSet_Build_AllTurret();
    DataSaved::Set_Count_Using_Fix_Door_Now(0);
    DataSaved::Set_Is_Free_First_Play(false);
    DataSaved::Set_Count_Other_Player_Die(0);
    DataSaved::Set_Skin_Trying(Type_Character::None);
    DataSaved::Reset_Sum_Vampire_Died();
}

Routine Game_Controller::On_Restart() {
    // The lists must be filled before the map exists, because the rooms' reports lead to
    // Spawn_Character, which works through them.
    Init_Data();
    co_await engine::wait::end_of_frame();

    Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game::Joining_Room);
    Create_Map();
    // Scheduled monsters spawn at m_Max_Level_Boss + 1, hence the step down: a starting level of 5
    // is stored as 4 and spawns at 5, while 0 is held at 0 and spawns at 1. It has to be set
    // before Boss_Manager receives it on the next line.
    if (RootManager::Check_AB_Level_Very_Hard()) m_Max_Level_Boss = std::max(0, Roster().m_Level_Boss_Start - 1);
    Boss_Manager::Instance->On_Restart(m_Max_Level_Boss);
    Player_Manager::Instance->On_Restart();
    // The loading screen stays open until every room has reported, the characters are spawned and
    // the settling time has passed.
    co_await engine::wait::until([this] { return Check_Spawn_Character_Done(); });

    Hud().On_Restart();
    Hud().Update_Layout_Mode_Play();
    m_Display->Show_Time(max_Time_Play);
    Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game::Complete);
    co_await engine::wait::end_of_frame();

    Canvas_In_Game::Instance->m_UI_Loading->Close_UI();
    for (const Ref<Character_Controller>& character : all_Player) {
        if (character && !character->Is_Human()) character->Play_Anim(Type_Animation::Idle, true);
    }
}

// Copies the roster into the controller and derives the counts and alert times from it. The lists
// are appended to, not cleared, so this is meant to run once for each controller.
void Game_Controller::Init_Data() {
    const Data_Character_Join_Game& roster = Roster();
    m_Type_Level = roster.m_Type_Level;
    m_All_Character_Of_Players = roster.Get_All_Player_Join_Game();
    m_All_Boss_By_Type = roster.Get_All_Boss_By_Type();
    max_Time_Play = roster.max_Time_Play.Total_Seconds();

    // The human's own monster is never spawned, so the night must not wait for its death.
    for (const Model_Boss& monster : roster.Get_All_Boss_Join_Game()) {
        // A spawn time of 0 means present from the start. With monsters at 0, 0 and 90 seconds,
        // two go to m_All_Boss_In_Map, one to m_All_Data_Boss, and the sum is 3.
        if (!monster.is_Player_Control)
            (monster.time_Spawn.Total_Seconds() > 0 ? m_All_Data_Boss : m_All_Boss_In_Map).push_back(monster);
    }
    // Later groups are walked backwards by Spawn_From_Schedule; turning this list round gives the
    // first group the same reverse order.
    std::ranges::reverse(m_All_Boss_In_Map);
    m_Sum_Boss_In_Map = static_cast<int>(m_All_Data_Boss.size() + m_All_Boss_In_Map.size());
    m_Sum_Player_In_Map = static_cast<int>(m_All_Character_Of_Players.size());

    // Reads m_All_Data_Boss, so it must follow the split above. Two monsters due at 90 seconds
    // share a single alert at 80.
    Init_Time_Will_Spawn_Boss();
    if (m_Is_Challenge_Mode) Init_Data_Init_Data_Challenge_Mode();
    const auto& forced_Attacks = match_content().m_Data_AB_Count_Down;
    // A level without an entry leaves the list empty, and the clock's check for forced attacks
    // then returns at once.
    if (forced_Attacks.contains(m_Type_Level)) m_Time_AB_Count_Down = forced_Attacks.at(m_Type_Level);
}

void Game_Controller::Create_Map() {
    // The count is stored only after the spawn has returned, so rooms have to report later than
    // that.
    m_Sum_Room = spawn(Data_In_Game::Get_Pref_Map(Roster().type_Map)).Get_Sum_Room();
}

void Game_Controller::Notify_Create_Room_Done() {
    // With three rooms, the first two reports leave 2 and 1 and return, and the third reaches 0
    // and goes on. The flag is tested first, so a further report neither changes the count nor
    // spawns the characters again.
    if (is_Spawned_Character || --m_Sum_Room > 0) return;
    is_Spawned_Character = true;
    Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game::Wait_Other_player);
    call_later("Start_Spawn_Character", kSpawnDelay, [this] { Start_Spawn_Character(); });
}

void Game_Controller::Start_Spawn_Character() {
    Level_Controller::Instance->Start_Spawn_Character();
    // Must come before the loop, since Hand_Controls_To may switch the joystick on for the human
    // and a later call would undo that.
    Hud().Set_Active_Joystick(false);
    for (const Model_Player_Join_Game& player : m_All_Character_Of_Players) Spawn_Character(player);
    after(kSettleSeconds, [this] { m_Is_Spawn_Character_Done = true; });
}

void Game_Controller::Spawn_Character(const Model_Player_Join_Game& player) {
    Level_Controller& map = *Level_Controller::Instance;
    const bool is_Human = player.type_Player == m_Player_Curent;
    // Unlike Is_Tutorial_Night, this does not ask for level 0, so an unfinished tutorial gives the
    // fixed starting place on any night of the main mode.
    const bool is_Learning = is_Human && DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story &&
                             !DataSaved::Get_Is_Complete_Tutorial();
    const Vec2 start =
        is_Learning ? map.Get_First_Position_Player_Start_Game() : map.Get_Random_Position_Player_Start_Game();

    // The kind comes from the save, by player, while the skin comes from the roster entry.
    const Type_Character kind = DataSaved::Get_Type_Character_Playing(player.type_Player);
    Character_Controller& character =
        spawn(Data_Prefap_In_Game::Get_Pref_Character(kind, player.is_Using_Skin_2), {}, start);
    character.Set_Model_Player_Join_Game(player.is_Using_Skin_2, player);
    all_Player.push_back(character);
    if (is_Human) Hand_Controls_To(character);
}

void Game_Controller::Hand_Controls_To(Character_Controller& character) {
    m_Character_Current = character;
    // On a night that opens with dialogue the joystick stays off here.
    const bool can_Steer = !Opens_With_Dialogue();
    Hud().Set_Active_UI_Joystick(can_Steer);
    Hud().Set_Active_Joystick(can_Steer);
    Object& camera = Camera::main()->object();
    camera.set_parent(character.object());
    // Cleared after the parent is set, so that zero is measured from the character and the camera
    // sits on it and moves with it.
    camera.set_local_position({});
}

void Game_Controller::On_Loading_Closed() {
    Play_Music_In_Game();
    m_Display->Play_Anim_Time_Start_Game([this] {
        // The dialogue goes first, so that a pause it sets is already in place when the delayed
        // moves below test for one.
        if (Opens_With_Dialogue()) Continue_Dialogue();
        UI_Notice_InGame::Start_Count_Down_Start_Game([self = Ref(*this)] {
            if (self) self->On_Count_Down_Done();
        });
        Move_AI_To_Room();
    });
}

void Game_Controller::On_Count_Down_Done() {
    // Both branches lead to the clock, but Check_Auto_Sleep holds it back while the human is
    // walking to a bed.
    RootManager::Check_AB_Auto_Sleep() ? Check_Auto_Sleep() : Init_Config_Time();
    // Level index 0 also opens with dialogue, so its dialogue is moved on a second time here.
    if (Has_Dialogue() && Get_Level_Playing() == 0) Continue_Dialogue();
}

void Game_Controller::Move_AI_To_Room() {
    for (const Ref<Character_Controller>& character : all_Player) {
        if (!character || character->Is_Human()) continue;
        character->Play_Anim(Type_Animation::Idle, true);
        // The room and the pause are looked at when the delay ends, not when it is set. With no
        // room the character stays where it is; with a room but a pause, isLockAI records that a
        // move was held back.
        const auto set_Off = [this, character] {
            const Ref<Room_Controller> room = Level_Controller::Instance->Get_Random_Room();
            if (room && isPauseAppearDialogue) isLockAI = true;
            if (room && !isPauseAppearDialogue) character->Set_Target_Move(room->m_Bed);
        };
        // Each character draws its own delay between 0.2 and 1.2 seconds, so they do not all set
        // off together.
        character->after(engine::random().range(kShortestHesitation, kLongestHesitation), set_Off).real_time();
    }
}

// Sends the computer characters off without testing the pause, after one short delay for all. It
// leaves isLockAI as it is; clearing that is up to the caller, through SetLockAIMove.
void Game_Controller::CharacterAIMover() {
    for (const Ref<Character_Controller>& character : all_Player) {
        if (!character || character->Is_Human()) continue;
        character->Play_Anim(Type_Animation::Idle, true);
        const auto set_Off = [character] {
            if (const auto room = Level_Controller::Instance->Get_Random_Room())
                character->Set_Target_Move(room->m_Bed);
        };
        character->after(kHesitationAfterDialogue, set_Off).real_time();
    }
}

// The clock waits only for a human who is on the way to a bed: one already in bed, or with no room to go to, would
// hold it for ever.
void Game_Controller::Check_Auto_Sleep() {
    // The loop below uses each Ref without testing it, so the dead ones have to go first.
    engine::erase_dead(all_Player);
    bool is_Human_Here = false, is_Human_Sent = false;
    for (const Ref<Character_Controller>& character : all_Player) {
        is_Human_Here = is_Human_Here || character->Is_Human();
        engine::guarded("Check_Auto_Sleep : error = ", [&] {
            // The move is tried for every character, but only a human for whom it returns true
            // holds the clock.
            if (character->Auto_Find_Room_Nearest_And_Move() && character->Is_Human()) is_Human_Sent = true;
        });
    }
    Canvas_In_Game::Instance->Set_Active_Btn_Join_Stick(false);
    Hud().Set_Active_Follow_Me(is_Human_Here);
    if (!is_Human_Sent) Init_Config_Time();
}

void Game_Controller::Change_Tag_Character_Player(std::string_view new_Tag, Ref<Room_Controller> room) {
    if (m_Character_Current) m_Character_Current->Change_New_Tag(new_Tag);
    // A room counts as occupied just when the new tag is Untagged; any other tag marks it empty.
    // This runs even when the human's character is already gone.
    if (room) room->Set_Has_Character_In_Room(new_Tag == Tags::Untagged);
}

void Game_Controller::Set_Complete_Mission_Tutorial(Type_Mission_Tut, Type_Player player) {
    if (!DataSaved::Is_Player_Mode() || DataSaved::Get_Current_Loading_Level() != 0 || player != m_Player_Curent)
        return;
    // The index moves before the tutorials are checked, so that Is_Lesson_Due already answers for
    // the next lesson.
    DataSaved::Increase_Index_Claimed_Mission_Tutorial();
    Canvas_In_Game::Instance->Check_Show_Tutorials();
}

void Game_Controller::Play_Music_In_Game() {
    if (DataSaved::Get_Status_Music()) m_Music_In_Game->play();
}

void Game_Controller::Stop_Music_In_Game() {
    m_Music_In_Game->stop();
}
