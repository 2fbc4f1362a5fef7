// The skills, boosters and devices that show at a door.
#include "defences/bullets/blast.h"
#include "defences/devices/device_parts.h"
#include "defences/door/door_controller.h"
#include "defences/door/door_leaf.h"
#include "defences/turrets/look_at_target.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/my_extensions.h"
#include "foundation/sound_controller.h"
#include "match/data_prefap_in_game.h"
#include "match/models/anim_day_leo.h"
#include "match/players/data_player.h"
#include "screens/match/bars/health_bar.h"

using namespace Device_Parts;

namespace {

constexpr float kVineSeconds = 5;
constexpr float kVineHeal = 0.3f;  // of the maximum, over all steps
// Thirty steps of 0.1 seconds end the healing after 3 seconds, while the vine stays up for 5.
constexpr int kVineSteps = 30;
constexpr float kVineStepSeconds = 0.1f;

constexpr float kFlightSeconds = 1;
constexpr float kBlastRadius = 2;
constexpr Vec2 kMeteoriteStart{10, 30};
constexpr float kMeteoriteDamage = 0.15f;  // of each monster's maximum health
constexpr float kJugHeight = 3;
constexpr float kJugSpinDegrees = 1800;

}  // namespace

void Door_Controller::Show_Character_Effects() {
    const bool is_Calida = m_Type_Character == Type_Character::Calida;
    if (!is_Calida && m_Type_Character != Type_Character::Eilif) return;
    const Data_Effect& effects = content().effects;
    Show_Effect(*m_Pos_Effect_Calida, is_Calida ? effects.m_Pref_Effect_Calida : effects.m_Pref_Effect_Eilif, true);
    // The healing effect is put in place hidden; Heal_By_Character shows it at a tick that finds
    // the door damaged.
    m_Pos_Effect_Heal_Calida->set_active(false);
    Show_Effect(*m_Pos_Effect_Heal_Calida,
                is_Calida ? effects.m_Pref_Effect_Heal_Calida : effects.m_Pref_Effect_Heal_Eilif, true);
}

void Door_Controller::On_Active_Skill_2() {
    if (m_Type_Character == Type_Character::Eilif) Start_Skill_2_Eilif();
    // The end of the shield is not a hit, so nothing else would check the alerts at that moment.
    if (m_Type_Character == Type_Character::Safeguard) m_Leaf->Start_Skill_1_Safeguard([this] { Check_Show_Alert(); });
}

void Door_Controller::Start_Skill_2_Eilif() {
    // Spawned once and kept; later uses play the same vine, which is only hidden at the end.
    if (!m_Anim_Day_Leo) m_Anim_Day_Leo = spawn(Data_Prefap_In_Game::Get_Pref_Day_Leo_Cua(), object());
    m_Anim_Day_Leo->Play_Anim();
    after(kVineSeconds, [this] { m_Anim_Day_Leo->object().set_active(false); });

    // Worked out once at the start: a maximum of 1000 gives 1000 * 0.3 / 30 = 10 health a step,
    // and an upgrade during the healing does not change it.
    const float step = Get_Health_Bar().Get_Max_Health() * kVineHeal / kVineSteps;
    tween::sequence(*this).interval(kVineStepSeconds).loops(kVineSteps).on_loop([this, step] {
        // The door can break between two steps, so this is tested at each one.
        if (!m_Is_Broken) Get_Health_Bar().Increase_Curr_Health_By_Number(step, {});
    });
}

void Door_Controller::Listener_Live_Data_Item_SP_Door_Protect() {
    // Is_Protected reads this flag, so the booster stops blows as well as showing the shield.
    m_Is_Using_Item_SP_Door_Protect = data_Player->Get_Live_Data_Live_Data_Item_Support_Door_Protect().Value();
    Show_Shield();
}

void Door_Controller::Listener_Live_Data_Safeguard_Door_Shield() {
    m_Is_Live_Data_Safeguard_Door_Shield = data_Player->Get_Live_Data_Live_Data_Safeguatd_Door_Shield().Value();
    Show_Shield();
}

void Door_Controller::Show_Shield() {
    // The two sources share one effect, so the end of one must not put out the shield while the
    // other is still on.
    const bool is_On = m_Is_Using_Item_SP_Door_Protect || m_Is_Live_Data_Safeguard_Door_Shield;
    Show_Effect(*m_Pos_Effect_Shield, content().effects.m_Pref_Effect_Shield, is_On);
}

void Door_Controller::On_Data_Garlic_Change() {
    m_Anim_Garlic->set_active(data_Player->sum_Garlic_Builded > 0);
}

void Door_Controller::On_Data_Air_Conditioner_Change() {
    Show_Effect(*m_Pos_Effect_Air_Condition, content().effects.m_Pref_Effect_Air_Condition,
                data_Player->sum_Air_Conditioner_Builded > 0);
}

void Door_Controller::Listener_Live_Data_Item_SP_Meteorite() {
    // Only a true value drops a rock; a change back to false does nothing.
    if (data_Player->Get_Live_Data_Item_Support_Meteorite().Value()) Drop_Meteorite();
}

void Door_Controller::Drop_Meteorite() {
    // Copied at launch, so the rock lands and bursts here even if the attack spot changes during
    // its flight.
    const Vec2 target = m_Pos_Boss_Attack;
    const bool from_Left = MyExtensions::Get_Type_Direction(position(), target) == Type_Direction::Right;
    // The rock comes in from the door's side. With the target to the right of the door, the offset
    // is -10 across and 30 up; otherwise it is 10 across and 30 up.
    const Vec2 sky = kMeteoriteStart * Vec2{from_Left ? -1 : 1, 1};
    Object& rock = Launch("shots/meteorite", content().effects.m_Pref_Thien_Thach, target + sky);
    // Points back up the path, since sky is the offset from the target to the start.
    Look_At_Target::Point_At(rock, rock.position() + sky);
    tween::move(rock, rock, target, kFlightSeconds).ease(Ease::Linear).on_complete([&rock, target] {
        rock.destroy();
        My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Explosion_Thien_Thach, rock);
        For_Each_Boss_Within(target, kBlastRadius, [](Base_Boss& boss) {
            boss.Take_Damage_Percent(kMeteoriteDamage);
            boss.Play_Effect_Take_Damage_By_Thien_Thach();
        });
        SoundController::Play_Sounds(Type_Sound::Meteor_Explosion);
    });
}

void Door_Controller::Active_Skill_2_Witch() {
    const Vec2 target = m_Pos_Boss_Attack;
    Object& jug = Launch("shots/jug", {}, position());
    // Height and sideways motion are separate tweens. The jug climbs 3 above the door in the first
    // half second and drops to the target's height in the second.
    tween::sequence(jug)
        .append(tween::move_y(jug, jug, position().y + kJugHeight, kFlightSeconds / 2).ease(Ease::Linear))
        .append(tween::move_y(jug, jug, target.y, kFlightSeconds / 2).ease(Ease::Linear));
    // Five full turns during the one second of flight.
    tween::rotate(jug, jug, kJugSpinDegrees, kFlightSeconds).ease(Ease::Linear);
    // Lasts as long as the climb and the drop together, so the jug is at the target both across
    // and in height when it bursts. If one time changes, the other must follow.
    tween::move_x(jug, jug, target.x, kFlightSeconds).ease(Ease::Linear).on_complete([&jug, target] {
        jug.destroy();
        My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Explosion_Poison, jug);
        For_Each_Boss_Within(target, kBlastRadius, [](Base_Boss& boss) { boss.Burn_Health_By_Skill_2_Witch(); });
    });
}
