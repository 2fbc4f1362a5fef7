// A door being hit: garlic, the cross, the alerts, and its fall.
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "defences/door/door_controller.h"
#include "defences/door/door_fall.h"
#include "defences/door/door_leaf.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences/support/cross_controller.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

using Device_Bonuses::Has_Perk;

namespace {

constexpr float kCrossThreshold = 0.3f;
constexpr float kCrossWindowSeconds = 3, kLongCrossWindowSeconds = 6;
constexpr float kCrossCooldownSeconds = 30;
constexpr float kGarlicShare = 0.01f, kStrongGarlicShare = 0.02f;  // of the attacker's maximum health
constexpr float kAlertCooldownSeconds = 10;
constexpr float kTutorialThreshold = 0.4f;
constexpr float kSafeguardStunSeconds = 3;

}  // namespace

// Records the attacker before the loss is worked out, because garlic, the monsters' targets and
// the final fall all read m_Base_Boss. A null attacker is recorded too, so a loss with no monster
// behind it wipes the last one.
void Door_Controller::Take_Damage(float damage, Ref<Base_Boss> base_Boss) {
    if (m_Is_Broken) return;
    m_Base_Boss = base_Boss;
    // A ranged monster's bullet shows its own number.
    if (base_Boss && !base_Boss->Get_Boss_ADC()) SpawnDamagePopups::Show(damage, position());
    Suffer(damage, true);
}

// Leaves m_Base_Boss alone, so the last attacker still answers for this loss: garlic bites it, and
// it is told if the door falls. With a maximum of 1000, a percent of 0.02 takes 20.
void Door_Controller::Take_Damage_Percent(float percent) {
    if (!m_Is_Broken && !Game_Controller::Get_Is_End_Level())
        Suffer(Get_Health_Bar().Get_Max_Health() * percent, false);
}

// The order matters. Garlic comes first, so it bites even when a shield or the cross's window then
// stops the loss. The cross is asked before the bar is touched, so the loss that wakes it is never
// passed on to the bar.
void Door_Controller::Suffer(float damage, bool is_Blow) {
    if (!data_Player) return;
    Reflect_By_Garlic();
    if (Is_Protected()) return;
    m_Leaf->Shake();

    if (Cross_Would_Save(damage)) {
        Start_Immortal(is_Blow);
    } else {
        if (m_Base_Boss) {
            m_Room_Controller->Update_Target_To_Turret(*m_Base_Boss);
            m_Room_Controller->Update_Target_To_Turret_Penetration(*m_Base_Boss);
        }
        Get_Health_Bar().Take_Damage(
            damage, [this] { On_Died(); }, [this] { Check_Show_Alert(); });
    }
    // On_Died may have run inside the call above, and a broken door must not bring up the lessons.
    if (!m_Is_Broken) Check_Show_Tutorials();
}

void Door_Controller::Reflect_By_Garlic() const {
    if (!m_Base_Boss || data_Player->sum_Garlic_Builded <= 0) return;
    // Each garlic adds its share: three of them take 3% of the attacker's maximum health, or 6%
    // with the perk.
    const float each = Has_Perk(Type_Skill_Tree::Skill_17_Garlic_Skill_1_Per) ? kStrongGarlicShare : kGarlicShare;
    m_Base_Boss->Take_Damage_Percent(each * static_cast<float>(data_Player->sum_Garlic_Builded));
}

bool Door_Controller::Is_Protected() const {
    // The cross needs both flags. m_Is_Timing_Immortal stays true through the cooldown as well,
    // when blows must land, and only `immortal` tells the window from it.
    return m_Is_Using_Item_SP_Door_Protect || (data_Player->immortal && m_Is_Timing_Immortal);
}

// The cross

bool Door_Controller::Cross_Would_Save(float damage) const {
    // m_Is_Timing_Immortal bars a second rescue until the cooldown is over, however many crosses
    // the room has.
    return !m_Is_Timing_Immortal && Get_Health_Bar().Get_Percent_Health_Feature(damage) <= kCrossThreshold &&
           data_Player->Check_Has_Turret(Type_Turret::Cross);
}

// Opens the window. m_Is_Timing_Immortal now stays true through window and cooldown together, 3 +
// 30 = 33 seconds, or 36 with the perk, unless it is cut short.
void Door_Controller::Start_Immortal(bool is_Blow) {
    data_Player->Set_Immortal(true);
    Get_Health_Bar().Set_Immortal();
    m_Is_Timing_Immortal = true;
    Device_Parts::Show_Effect(*m_Pos_Effect_Cross, content().effects.m_Pref_Effect_Cross, true);
    // A loss by percentage, such as the wizard's burn, opens the window without the crosses'
    // animation.
    if (is_Blow) {
        for (const auto& cross : m_Room_Controller->GetCrossController()) cross->AnimCrossStart();
    }
    const float window =
        Has_Perk(Type_Skill_Tree::Skill_28_Cross_Add_3s) ? kLongCrossWindowSeconds : kCrossWindowSeconds;
    call_later("Start_CD_Immortal", window, [this] { Start_CD_Immortal(); });
}

// Ends the window but leaves m_Is_Timing_Immortal set, so that blows land again while the cross
// cannot yet save the door.
void Door_Controller::Start_CD_Immortal() {
    m_Pos_Effect_Cross->destroy_children();
    if (!data_Player) return;
    data_Player->Set_Immortal(false);
    Schedule_End_CD_Immortal();
    for (const auto& cross : m_Room_Controller->GetCrossController()) cross->CountDownTimeUse(kCrossCooldownSeconds);
}

void Door_Controller::Schedule_End_CD_Immortal() {
    // An older end left pending would clear the flag before the new cooldown is over.
    cancel_calls("End_CD_Immortal");
    call_later("End_CD_Immortal", kCrossCooldownSeconds, [this] { m_Is_Timing_Immortal = false; });
}

void Door_Controller::End_Immortal_Now() {
    // Both calls go before the player's flag changes. On_Data_Immortal_Change looks for a pending
    // window, and finding one could begin a cooldown that this method is there to skip.
    cancel_calls("Start_CD_Immortal");
    cancel_calls("End_CD_Immortal");
    m_Is_Timing_Immortal = false;
    data_Player->Set_Immortal(false);
    for (const auto& cross : m_Room_Controller->GetCrossController()) cross->ResetCrossDoorBuild();
}

void Door_Controller::On_Data_Immortal_Change() {
    if (!data_Player->immortal) m_Pos_Effect_Cross->destroy_children();
    // The last cross has gone during its window: the cooldown starts now.
    if (has_call("Start_CD_Immortal") && !data_Player->Check_Has_Turret(Type_Turret::Cross)) {
        cancel_calls("Start_CD_Immortal");
        Schedule_End_CD_Immortal();
    }
}

// Warnings

// One alert for each hit, the milder first.
void Door_Controller::Check_Show_Alert() {
    if (!Is_Current_Player()) return;
    for (Alert& alert : m_Alerts) {
        // A fall from 0.6 to 0.25 in one hit passes both thresholds, but shows the 50% alert and
        // returns. The next hit skips that one, as its is_Below is set, and shows the 30% alert.
        if (alert.is_Below || Get_Curr_Percent_HP() >= alert.threshold) continue;
        alert.is_Below = true;
        // A fall during the cooldown still counts as noted, so its alert is not shown late when
        // the 10 seconds are up.
        if (std::exchange(alert.is_Cooling, true)) return;
        after(kAlertCooldownSeconds, [&alert] { alert.is_Cooling = false; });
        return UI_Alert::Show_Alerts("", alert.type);
    }
}

// Arms an alert again once healing reaches its threshold. is_Cooling is left alone, so a door
// hovering around 0.5 does not repeat that warning within 10 seconds.
void Door_Controller::ChecK_Reset_Alert() {
    for (Alert& alert : m_Alerts) {
        if (Get_Curr_Percent_HP() >= alert.threshold) alert.is_Below = false;
    }
}

void Door_Controller::Check_Show_Tutorials() const {
    const float health = Get_Curr_Percent_HP();
    if (!Is_Human() || health > kTutorialThreshold) return;
    UI_GamePlay& hud = *Canvas_In_Game::Instance->m_UI_GamePlay;
    if (health < kTutorialThreshold && DataSaved::Get_Current_Loading_Level() == 0 &&
        !DataSaved::Get_Is_Complete_Tut_Fix_Door()) {
        hud.Show_Tut_Fix_Door();
    }
    if (!DataSaved::Get_Complete_Tut_Use_Item()) hud.Show_Tut_Use_Item_Door_Protect();
}

// The fall

void Door_Controller::On_Died() {
    // Set before anything else, so further damage is turned away while the offer to fix is open,
    // and a second death does nothing.
    if (std::exchange(m_Is_Broken, true)) return;
    // Safeguard's skill comes before the offer: with it active and unlocked, the door falls at
    // once even if saves are left.
    if (m_Room_Controller->Check_Is_Active_Skill_2_Safeguard() && DataSaved::Get_Is_Unlock_Skill_2(m_Type_Character)) {
        return Fall_And_Stun_Monsters();
    }
    if (Is_Current_Player()) {
        if (m_Room_Controller->Save_Door() > 0) return Offer_Fix();
        m_Room_Controller->Hide_Layout_False();
    }
    Kill_Door_Success();
}

void Door_Controller::Fall_And_Stun_Monsters() {
    Kill_Door_Success();
    match_channels().m_Live_Data_Skill_2_Safeguard.Set_Value(true);
    // The room keeps the time, because this door is gone by the end of the frame.
    m_Room_Controller->after(kSafeguardStunSeconds,
                             [] { match_channels().m_Live_Data_Skill_2_Safeguard.Set_Value(false); });
    m_Room_Controller->Save_Door_Index();
}

void Door_Controller::Offer_Fix() {
    for (const auto& cross : m_Room_Controller->GetCrossController()) cross->ResetCrossDoorBuild();
    // The answer may come after the door has gone, so the callbacks hold a Ref and test it instead
    // of capturing `this`.
    const Ref<Door_Controller> door = *this;
    Door_Fall::Offer_Fix(
        m_Room_Controller->Save_Door(),
        [door] {
            if (door) door->Fix();
        },
        [door] {
            if (!door) return;
            door->m_Room_Controller->Hide_Layout_False();
            door->Kill_Door_Success();
        });
}

// A door fixed at its last level comes back at that level, not one past the end of its table.
void Door_Controller::Fix() {
    m_Room_Controller->Save_Door_Index();
    if (Is_Last_Level()) {
        Restore();
    } else {
        InCrease_Level();
    }
}

void Door_Controller::Kill_Door_Success() {
    // Several paths lead here, and a second call must not remove the item or open the room again.
    if (Is_Removed()) return;
    m_Is_Broken = true;
    Remove_Item_Success();
    Door_Fall::Open_Room(*m_Room_Controller);
    if (m_Base_Boss) m_Base_Boss->Destroy_Door_Complete(*this);
    // Safeguard's buttons stay for the temporary door.
    const bool keeps_Buttons = m_Type_Character == Type_Character::Safeguard && m_Room_Controller->Hide_layout();
    if (Is_Current_Player() && !keeps_Buttons) Canvas_In_Game::Instance->m_UI_GamePlay->Hide_Layout_Item_Support();
}
