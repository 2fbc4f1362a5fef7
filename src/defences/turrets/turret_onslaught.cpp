#include "defences/turrets/turret_onslaught.h"

#include "defences/bullets/rocket_controller.h"
#include "defences/defence_numbers.h"
#include "foundation/recycle_bin.h"
#include "match/data_prefap_in_game.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kSpeedUp = 0.9f;  // of the interval, at each step
constexpr float kShortestInterval = 0.5f;
constexpr float kTwinOffset = 0.2f;

}  // namespace

Turret_Onslaught& Turret_Onslaught::Build(Object& object) {
    auto& turret = object.add<Turret_Onslaught>();
    turret.Assemble_Basic_Turret(Type_Turret::Turret_Bed);
    return turret;
}

void Turret_Onslaught::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    Turret_Controller::Set_Room_Controller(room_Controller);
    if (m_Room_Controller) m_Room_Controller->Set_Turret_Bed_In_Room(*this);
}

void Turret_Onslaught::InCrease_Level() {
    Turret_Controller::InCrease_Level();
    if (level_Curr >= kRocketLevel && !std::exchange(m_Is_Updated_Star_3, true)) Start_Active_Rocket();
}

void Turret_Onslaught::Start_Active_Rocket() {
    const float seconds = defence_numbers().m_CD_Rocket;
    call_every("Start_Spawn_Rocket", seconds, seconds, [this] { Start_Spawn_Rocket(); });
}

// In Onslaught's hands it keeps a rhythm of its own, which no perk, device or booster changes.
float Turret_Onslaught::Next_Interval() {
    if (m_Type_Character != Type_Character::Onslaught) return Turret_Controller::Next_Interval();
    m_CD_Onslaught = std::max(m_CD_Onslaught * kSpeedUp, kShortestInterval);
    return m_CD_Onslaught;
}

void Turret_Onslaught::Spawn_Bullet() {
    const Model_Shot shot = Make_Shot();
    m_Last_Damage = shot.damage;
    if (level_Curr >= kTwinShotLevel) {
        Launch_Bullet(shot, {kTwinOffset, 0});
        Launch_Bullet(shot, {-kTwinOffset, 0});
    } else {
        Launch_Bullet(shot);
    }
    Pay_For_Shot();
}

void Turret_Onslaught::Launch_Bullet(const Model_Shot& shot, Vec2 offset) {
    spawn(Data_Prefap_In_Game::Get_Pref_Bullet_Player(), Recycle_Bin::Instance->object(), Get_Pos_Head() + offset)
        .Set_Target(shot);
}

// Rockets keep coming while the turret is stunned, and while it stands and its target lives, also after the night or
// its bed is over.
void Turret_Onslaught::Start_Spawn_Rocket() {
    if (!data_Player || !Has_Live_Target()) return;
    Model_Shot shot = Make_Shot();
    shot.damage = m_Last_Damage;
    Rocket_Controller& rocket =
        spawn(Data_Prefap_In_Game::Get_Pref_Rock_Ket(), Recycle_Bin::Instance->object(), Get_Pos_Head());
    rocket.Set_Target(shot);
    rocket.Set_Is_Allow_Follow_Target(true);
}
