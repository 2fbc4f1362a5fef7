/*
 * Runs a story level's dialogue as a sequence that each tap or monster's death moves on.
 * Process_Data_Condition decides whether the next line opens, waits or ends the box; opening
 * freezes the match and types the line, and closing gives back time, the computers' movement and
 * the joystick. The position in the story is held in `order`, which moves on when a line opens and
 * not when it has been read.
 */
#include "screens/match/story/ui_story_dialoge_in_game.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/game/game_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

// A line of 40 characters takes 2 seconds.
constexpr float kSecondsPerCharacter = 0.05f;

// Counted from 1.
int Story_Level_Number() {
    return Database::instance->Get_Current_Loading_Level_Story(Database::instance->GetHardLevel()) + 1;
}

}  // namespace

const DataStory& UI_Story_Dialoge_In_Game::Story() {
    return content().story_Dialogue.Get_Data_Story(Story_Level_Number());
}

bool UI_Story_Dialoge_In_Game::Has_Line_Left() const {
    return order < std::ssize(Story().conditionStoryDialogues);
}

void UI_Story_Dialoge_In_Game::On_Monster_Died() {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() != Type_Mode_Gameplay::Story_Level) return;
    const int level = Story_Level_Number();
    // Every death moves the tale on: one while a line is open opens the next, and one after the last line closes the
    // box.
    if ((level == 9 || level == 10) && content().story_Dialogue.Get_Has_Dialogue(level)) Process_Data_Condition();
}

void UI_Story_Dialoge_In_Game::Process_Data_Condition() {
    Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
    // The opening dialogue comes before the human has been given the joystick at all.
    const bool is_Opening = order == 0 && !Game_Controller::Instance->Is_Clock_Started();
    // Noted before the joystick is hidden below. Later lines find it already hidden, so the flag
    // is set here and never cleared; Close_UI does that.
    if (is_Opening || canvas.m_Obj_Joystick->active_self()) m_Owes_Joystick = true;
    canvas.m_UI_GamePlay->Set_Active_Joystick(false);
    if (!Has_Line_Left()) return Close_UI();

    if (Story().conditionStoryDialogues[order] == ConditionStoryDialogue::SLEEP_WAIT_30S) {
        // The first arrival turns the flag on and closes the box without moving `order`. The next
        // call meets the same line, turns the flag off and opens it.
        isFlag = !isFlag;
        if (isFlag) return Close_UI();
    }
    Open_UI();
}

void UI_Story_Dialoge_In_Game::OnReadyOpenUI() {
    // The clock is held as well as the time scale; Close_UI releases both.
    Game_Controller::Instance->Set_Pause_Dialogue(true);
    engine::clock().set_time_scale(0);

    const DataStory& story = Story();
    // Moved on at opening, so from here Has_Line_Left speaks of the line after this one.
    const int line = order++;
    m_head->set_sprite(story.spritesCharacter.at(line));
    button_Tap_To_Continue->set_active(false);
    ShowChat(My_Utils::Get_Content_By_Language(story.storyEN.at(line), story.storyVN.at(line)),
             [this] { button_Tap_To_Continue->set_active(true); });
}

void UI_Story_Dialoge_In_Game::ShowChat(std::string_view mess, Action onComplete) {
    txt_Box_Chat->set_text(mess);
    txt_Box_Chat->set_visible_characters(0);
    // Counted after the new text is set, since the length fixes how long the typing lasts.
    const auto length = static_cast<float>(txt_Box_Chat->character_count());
    const auto reveal = [this](float count) { txt_Box_Chat->set_visible_characters(static_cast<int>(count)); };

    // A line may open while the last one is still typing, and the old tween would go on changing
    // the same label.
    tweenTyping.kill();
    // Real time is needed because the time scale is zero while the box is open.
    tweenTyping = tween::value(*this, 0, length, length * kSecondsPerCharacter, reveal)
                      .ease(Ease::Linear)
                      .real_time()
                      .on_complete(std::move(onComplete));
}

void UI_Story_Dialoge_In_Game::Close_UI() {
    Base_UI::Close_UI();
    Game_Controller& game = *Game_Controller::Instance;
    // Read before the lock is lifted, because the answer is needed again below.
    const bool were_Computers_Held = game.GetLockAiMove();
    if (were_Computers_Held) {
        game.CharacterAIMover();
        game.SetLockAIMove(false);
    }
    // The exchange stands first so that it always runs. After the `||` it would be skipped
    // whenever the computers were held, and the debt would carry over to a later close.
    const bool was_Interrupted = std::exchange(m_Owes_Joystick, false) || were_Computers_Held;
    // In the monster mode there is nobody to steer, and the joystick would only lock the camera.
    if (was_Interrupted && game.Get_Curr_Character_Controller()) {
        UI_GamePlay& hud = *Canvas_In_Game::Instance->m_UI_GamePlay;
        hud.Set_Active_Joystick(true);
        hud.Set_Active_UI_Joystick(true);
    }
    game.Set_Pause_Dialogue(false);
    engine::clock().set_time_scale(1);
}
