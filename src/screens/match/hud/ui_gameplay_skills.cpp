// The two skill buttons and the golem's.
#include <fmt/format.h>

#include "defences/bed/bed_controller.h"
#include "defences/golems/golem_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "match/data_in_game.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"
#include "screens/match/hud/cooldown_button.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

using enum Type_Character;

constexpr float kSkill1CooldownSeconds = 31;
constexpr float kEilifSkillSeconds = 5;
constexpr float kSafeguardSkillSeconds = 20;
constexpr int kRavenCoins = 1000;

Type_Character Human_Character() {
    return Player_Manager::Instance->Get_Type_Character(Game_Controller::Instance->Get_Player_Curr());
}

// Null when the player has no room, so both golem methods test the result before they use it.
Ref<Bed_Controller> Human_Bed() {
    const Ref<Room_Controller> room = Level_Controller::Instance->Find_Room_Curr_Player();
    return room ? room->Get_Bed_Controller() : nullptr;
}

// Empty while the character has no second skill to press.
Sprite Icon_Of_Usable_Skill_2(Type_Character character) {
    // The skill's type is left open because Raven's icon is looked up by the character, and the
    // others by a Type_Icon_Skill_Tree value.
    const auto icon_If = [](bool is_Usable, auto skill) {
        return is_Usable ? Data_In_Game::Get_Icon_Skill_2(skill) : Sprite();
    };
    switch (character) {
        case Student:
            return icon_If(DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_15_Skill_2_Student),
                           Type_Icon_Skill_Tree::Skill_2_Student);
        case Repairer:
            return icon_If(DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_23_Skill_2_Repairer),
                           Type_Icon_Skill_Tree::Skill_2_Repairer);
        case Eilif:
            // Trying out Eilif's skin is enough to use the skill, even while it is still locked.
            return icon_If(DataSaved::Get_Is_Unlock_Skill_2(Eilif) || Database::instance->GetSkinTry() == Eilif,
                           Type_Icon_Skill_Tree::Skill_2_Eilif);
        case Raven:
            return icon_If(DataSaved::Get_Is_Unlock_Skill_2(Raven), Raven);
        case Safeguard:
            // Safeguard needs no unlocking. Its icon and its channel are named after a first
            // skill, yet it is pressed on the second button.
            return icon_If(true, Type_Icon_Skill_Tree::Skill_1_Safeguard);
        default:
            return {};
    }
}

}  // namespace

float UI_GamePlay::Get_Time_CD_Skill_2(Type_Character character) {
    switch (character) {
        case Student:
            return 150;
        case Repairer:
            return 250;
        case Vampire_Hunter:
            return 200;
        case Eilif:
            return 30;
        case Raven:
            return 60;
        case Safeguard:
            return 120;
        default:
            return 300;
    }
}

void UI_GamePlay::_Btn_Skill_1_On_Click() {
    const Ref<Data_Player> human = Human();
    if (!human || !m_Btn_Skill_1->Is_Ready()) return;
    // The cooldown starts before anyone is told, so another tap is refused from here on.
    m_Btn_Skill_1->Start_Cooldown(kSkill1CooldownSeconds);
    // In the lesson, this press is what ends it. The clock runs again before the skill is
    // announced, so the listeners do not act in a frozen match.
    if (m_Is_Show_Tut_Fix_Door) Hide_Tut_Fix_Door();
    human->Notify_Active_Skill_1(true);
}

// Answers whether the button may show and also dresses it. Without a human or a usable skill the
// old icon is left in place, and the caller hides the button by the result.
bool UI_GamePlay::Check_Active_Btn_Skill_2() {
    const Sprite icon = Human() ? Icon_Of_Usable_Skill_2(Human_Character()) : Sprite();
    if (icon) m_Btn_Skill_2->Set_Icon(icon);
    return static_cast<bool>(icon);
}

void UI_GamePlay::_Btn_Skill_2_On_Click() {
    const Ref<Data_Player> human = Human();
    if (!human || !m_Btn_Skill_2->Is_Ready()) return;
    const Type_Character character = Human_Character();
    m_Btn_Skill_2->Start_Cooldown(Get_Time_CD_Skill_2(character));
    human->Notify_Active_Skill_2(true);

    // Three characters need something done here as well. For the others, the notification above is
    // the whole effect.
    if (character == Eilif) {
        Hold_Channel(match_channels().m_Live_Data_Skill_2_Eilif, kEilifSkillSeconds);
    } else if (character == Safeguard) {
        Hold_Channel(match_channels().m_Live_Data_Skill_1_Safeguard, kSafeguardSkillSeconds);
    } else if (character == Raven) {
        Play_Anim_Reward_Coin_Skill_2(kRavenCoins);
        human->Increase_Coin(kRavenCoins, true);
    }
}

// Switches a channel on for a while. The lambda keeps a reference, so the channel has to outlive
// the delay. The holds are shorter than the cooldowns: Eilif's lasts 5 seconds of 30, and
// Safeguard's 20 of 120.
void UI_GamePlay::Hold_Channel(Bool_Global_Variable& channel, float seconds) {
    // Without this, the timer of an earlier press could end the new hold too soon.
    m_Tween_Delay_Off_Skill_2.kill();
    channel.Set_Value(true);
    m_Tween_Delay_Off_Skill_2 = after(seconds, [&channel] { channel.Set_Value(false); });
}

void UI_GamePlay::Play_Anim_Reward_Coin_Skill_2(int number_Reward) {
    constexpr float kShownSeconds = 3;
    m_Txt_Reward_Coin_Skill_2->set_text(fmt::format("+{}", number_Reward));
    m_Anim_Reward_Coin_Skill_2->object().set_active(true);
    Animations::Play_Animation_Play(m_Anim_Reward_Coin_Skill_2);
    // A reward that comes while the last one is still showing gets its full three seconds, because
    // the older timer can no longer hide it.
    m_Tween_Alert_Reward_Skill_2.kill();
    m_Tween_Alert_Reward_Skill_2 =
        after(kShownSeconds, [this] { m_Anim_Reward_Coin_Skill_2->object().set_active(false); });
}

void UI_GamePlay::Init_Data_Btn_Golem() {
    const Type_Character character = Human_Character();
    // Only Calida and Eilif can have the button, and only with their third skill unlocked. For
    // anyone else it is not shown, but its cooldown is still ended below.
    if ((character == Calida || character == Eilif) && DataSaved::Get_Is_Unlock_Skill_3(character)) {
        const bool is_Tree = character == Eilif;
        m_Btn_Golem->Set_Icon(is_Tree ? m_Ic_Golem_Tree_On : m_Ic_Golem_Fire_On,
                              is_Tree ? m_Ic_Golem_Tree_Off : m_Ic_Golem_Fire_Off);
        m_Btn_Golem->Set_Shown(true);
    }
    m_Btn_Golem->End_Cooldown();
}

void UI_GamePlay::Start_Count_Down_Golem(float time) {
    m_Btn_Golem->Restart_Cooldown(time, Ease::Linear);
}

void UI_GamePlay::Spawn_Golem_Now() {
    // Ended even when there is no bed, in which case no golem is asked for.
    m_Btn_Golem->End_Cooldown();
    if (const auto bed = Human_Bed()) bed->Spawn_Golem_Now();
}

void UI_GamePlay::_Btn_Golem_On_Click() {
    const Ref<Bed_Controller> bed = Human_Bed();
    // The sound comes after these tests, so a press that cannot lead to a golem is silent and
    // leaves the camera where it is.
    if (!m_Btn_Golem->Is_Ready() || !bed || !bed->Get_Golem()) return;
    SoundController::Play_Sound_Clicks();
    Camera::main()->object().set_position(bed->Get_Golem()->position());
}
