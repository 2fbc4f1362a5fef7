#include "defences/door/temp_door.h"

#include "defences/door/door_controller.h"
#include "defences/door/door_fall.h"
#include "defences/door/door_leaf.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

// A room gets one temporary door, so its offer is always priced as a first one.
constexpr int kSavesLeft = 2;
constexpr float kLingerSeconds = 3;

void Hide_Boosters() {
    Canvas_In_Game::Instance->m_UI_GamePlay->Hide_Layout_Item_Support();
}

}  // namespace

Temp_Door& Temp_Door::Build(Object& object) {
    auto& door = object.add<Temp_Door>();
    door.Assemble(Type_Turret::Temp_Door);
    door.m_Leaf = Door_Leaf::Add_To(object, *door.m_Model);
    return door;
}

void Temp_Door::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Set_Temp_Door_In_Room(*this);
}

void Temp_Door::Set_Data(Ref<Room_Controller> room) {
    m_Room_Controller = room;
    m_Is_Live_Temp_Door = true;
}

void Temp_Door::Init_Data() {
    const bool is_Side_On = Door_Leaf::Is_Side_On(m_Room_Controller->Get_Door_Spot().facing);
    m_Leaf->Set_Sprite(engine::sprite(is_Side_On ? "doors/temp-side" : "doors/temp"));
    Get_Health_Bar().Set_Force_Show_Progress(false);
}

// The player's data is read only after Add_Data_To_Player, and only a human's door listens for the
// second skill.
void Temp_Door::Add_Listener() {
    Add_Data_To_Player();
    if (Is_Human()) Listen(data_Player->Get_Live_Data_Active_Skill_2(), [this] { On_Active_Skill_2(); });
}

void Temp_Door::On_Active_Skill_2() {
    m_Leaf->Start_Skill_1_Safeguard();
}

Health_Bar& Temp_Door::Get_Health_Bar() const {
    return m_Leaf->Bar();
}

void Temp_Door::Set_Data_Health(float health) {
    Get_Health_Bar().Increae_Max_Health(health, true);
}

float Temp_Door::Get_Curr_Percent_HP() const {
    return Get_Health_Bar().Get_Percent_Curr_Health();
}

bool Temp_Door::Check_Is_Full_Health() const {
    return Get_Health_Bar().Check_Is_Full_Health();
}

void Temp_Door::Take_Damage_To_Temp_Door(float damage) {
    if (Is_Removed()) return;
    m_Leaf->Shake();
    // The first callback runs when the blow empties the bar, so the damage number appears for the
    // felling blow and not for the ones before it.
    Get_Health_Bar().Take_Damage(damage,
                                 [this, damage] {
                                     SpawnDamagePopups::Show(damage, position());
                                     On_Died();
                                 },
                                 {});
}

void Temp_Door::On_Died() {
    if (Is_Removed()) return;
    // A door that is not the current player's gets no offer: it is removed and its room opened at
    // once.
    if (!Is_Current_Player()) return Kill_Temp_Door_Success();
    const auto rebuilt = m_Room_Controller->Check_And_Build_Skill_2_Safeguard_Real_Door(*this);
    // No door is rebuilt once the night is over. An offer then would sell a repair of nothing and set the finished
    // night's clock going again when it closed, so the player only loses the boosters, as on declining.
    if (!rebuilt) return Hide_Boosters();

    // The real door already stands while the offer is open, so accepting needs no work and
    // declining has to kill it. The reference is tested because that door may be gone by the time
    // the offer closes.
    Door_Fall::Offer_Fix(
        kSavesLeft, [] {},
        [door = rebuilt.as<Door_Controller>()] {
            if (door) door->Public_Kill_Door_Succes();
            Hide_Boosters();
        });
}

// The exchange lets only the first call schedule the removal, 3 seconds on. Later calls do nothing
// until Set_Data raises the flag again.
void Temp_Door::OnDied() {
    if (std::exchange(m_Is_Live_Temp_Door, false)) object().destroy_after(kLingerSeconds);
}

void Temp_Door::Kill_Temp_Door_Success() {
    Remove_Item_Success();
    Door_Fall::Open_Room(*m_Room_Controller);
    if (Is_Current_Player()) Hide_Boosters();
}
