// What mends or burns a door as the clock ticks.
#include "defences/devices/device_parts.h"
#include "defences/door/door_controller.h"
#include "defences/support/repair_station_controller.h"
#include "foundation/data/content.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "screens/match/bars/health_bar.h"

using Device_Parts::Show_Effect;

namespace {

// Fractions of the door's maximum health, each second.
constexpr float kSkillRepair = 0.1f;
constexpr float kStationRepair = 0.02f;
constexpr float kCharacterHeal = 0.02f;
constexpr float kWizardBurn = 0.02f;
constexpr float kChallengeBurn = 0.1f;

constexpr float kSkillSeconds = 5;
constexpr float kSkillCooldownSeconds = 30;
constexpr float kComputerSkillThreshold = 0.5f;
constexpr float kSkillToolScale = 1.2f;

}  // namespace

void Door_Controller::Listener_Live_Data_Loop_Time() {
    if (m_Is_Broken || Game_Controller::Get_Is_End_Level()) return;
    engine::guarded("Error Loop_Time : ", [this] {
        // A door without a human owner tries this at every tick spent at or below half health;
        // m_Is_Lock_Skill_1 turns the repeats away until the cooldown ends.
        if (!Is_Human() && Get_Curr_Percent_HP() <= kComputerSkillThreshold) Start_Skill_1();
        Repair_By_Stations();
        Heal_By_Character();
        Burn_By_Wizard();
    });
}

void Door_Controller::Heal(float percent, Action full) {
    // A broken door waiting for the answer to a fix must not gain health from timers that are
    // still running.
    if (m_Is_Broken) return;
    Get_Health_Bar().Increase_Curr_Health(
        percent, [this] { ChecK_Reset_Alert(); }, std::move(full));
}

void Door_Controller::Show_Repair(bool is_Shown) {
    m_Anim_Repair->set_active(is_Shown);
    Get_Health_Bar().Set_Show_Progress(is_Shown);
}

void Door_Controller::On_Data_Repair_Station_Change() {
    if (data_Player->sum_Repair_Station_Builded <= 0) m_Anim_Repair->set_active(false);
}

// The button keeps the human's cooldown.
void Door_Controller::Listener_Live_Data_Active_Skill_1() {
    m_Is_Lock_Skill_1 = false;
    Start_Skill_1();
}

void Door_Controller::Start_Skill_1() {
    if (std::exchange(m_Is_Lock_Skill_1, true)) return;
    m_Anim_Repair->set_active(true);
    m_Anim_Repair->set_scale(kSkillToolScale);
    // The button lifts the lock, so the skill can start again while an earlier run is going. The
    // old timers are dropped, or they would stop the new repairs early and lift the lock too soon.
    cancel_calls("Start_CD_Skill_1");
    cancel_calls("Update_Health_By_Skill_1");
    cancel_calls("On_Ready_For_Next_Skill_1");
    call_later("Start_CD_Skill_1", kSkillSeconds, [this] {
        m_Anim_Repair->set_scale(1);
        m_Anim_Repair->set_active(false);
        cancel_calls("Update_Health_By_Skill_1");
    });
    // Mends a tenth each second until the 5-second end cancels it, so one run gives back about
    // half of the maximum at most.
    call_every("Update_Health_By_Skill_1", 1, 1, [this] { Update_Health_By_Skill_1(); });
    call_later("On_Ready_For_Next_Skill_1", kSkillCooldownSeconds, [this] { m_Is_Lock_Skill_1 = false; });
}

void Door_Controller::Update_Health_By_Skill_1() {
    if (Game_Controller::Get_Is_End_Level()) return;
    Show_Repair(!Check_Is_Full_Health());
    if (Check_Is_Full_Health()) return;
    Heal(kSkillRepair, [this] {
        // A second later the door may have been hit again, so its health is tested anew before the
        // tool is hidden.
        after(1, [this] {
            if (Check_Is_Full_Health()) Show_Repair(false);
        });
    });
}

void Door_Controller::Repair_By_Stations() {
    // The unlocked skill counts as one station more: two built stations and the skill make three,
    // which mend 6% a second. A negative count is taken as none.
    const int stations = std::max(data_Player->sum_Repair_Station_Builded, 0) + (m_Is_Unlock_Skill_2_Repairer ? 1 : 0);
    // Leaving before Show_Repair lets a door without stations keep the tool that skill 1 may be
    // showing.
    if (stations == 0) return;
    const bool is_Damaged = !Check_Is_Full_Health();
    for (const auto& station : m_Room_Controller->GetRepairController()) {
        is_Damaged ? station->RepairWork() : station->RepairDoNotWork();
    }
    Show_Repair(is_Damaged);
    if (is_Damaged) Heal(kStationRepair * static_cast<float>(stations), [this] { Show_Repair(false); });
}

void Door_Controller::Heal_By_Character() {
    if (m_Type_Character != Type_Character::Calida && m_Type_Character != Type_Character::Eilif) return;
    const bool is_Damaged = !Check_Is_Full_Health();
    m_Pos_Effect_Heal_Calida->set_active(is_Damaged);
    if (is_Damaged) Heal(kCharacterHeal, [this] { Show_Repair(false); });
}

// A burn starts again only after a tick whose last attacker does not burn.
void Door_Controller::Burn_By_Wizard() {
    Object& flames = *m_Pos_Burn_Health_By_Golbin_Wizard;
    const bool is_Burning = m_Base_Boss && (m_Base_Boss->Get_Skill_O_Is_Ready() ||
                                            m_Base_Boss->Get_Type_Boss() == Type_Player::Goblin_wizard_Normal_Boss);
    // Five ticks at 2% make 10% in all. The counter starts at 5 and loses one a tick; at 0 the
    // sixth tick falls through to the end, where the flames are put out.
    if (is_Burning && m_Time_Burn_Health_By_Skill_Widzrd > 0) {
        // Added once for the whole burn, not stacked at each tick.
        if (flames.child_count() == 0) Show_Effect(flames, content().effects.m_Pref_Effect_Burn_DoorWid, true);
        --m_Time_Burn_Health_By_Skill_Widzrd;
        // Going by percentage keeps m_Base_Boss, which the next tick needs to see that the burn
        // goes on.
        return Take_Damage_Percent(kWizardBurn);
    }
    // A null attacker ends here too, so m_Base_Boss can be used below.
    if (!is_Burning) {
        m_Time_Burn_Health_By_Skill_Widzrd = kWizardBurnTicks;
        return;
    }
    // The flames go out only when a burn has run its course.
    m_Base_Boss->Set_Skill_O_Active(false);
    flames.destroy_children();
}

void Door_Controller::Update_Status_Burn_Door() {
    Show_Effect(*m_Pos_Burn_Door, content().effects.m_Pref_Effect_Burn_Door, true);
    // Lighting the fire again must not leave two loops burning.
    cancel_calls("Loop_Burn_Door");
    call_every("Loop_Burn_Door", 1, 1, [this] { Loop_Burn_Door(); });
    // The first loss falls now, not a second from now.
    Loop_Burn_Door();
}

// The fire grows by just what the stations mend.
void Door_Controller::Loop_Burn_Door() {
    if (!data_Player || Game_Controller::Get_Is_End_Level()) return;
    // With three stations the fire takes 0.1 + 0.06 = 0.16 while they mend 0.06, so the door still
    // loses a tenth each second.
    const float percent = kChallengeBurn + kStationRepair * static_cast<float>(data_Player->sum_Repair_Station_Builded);
    // The null attacker clears m_Base_Boss, so garlic bites nobody and no monster changes its
    // target because of the fire.
    Take_Damage(Get_Health_Bar().Get_Max_Health() * percent, nullptr);
}
