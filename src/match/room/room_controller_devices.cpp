// What monsters and the door ask of a room's turrets, traps and mirrors.
#include "defences/support/mirror_controller.h"
#include "defences/support/trap_controller.h"
#include "defences/turrets/turret_controller.h"
#include "defences/turrets/turret_onslaught.h"
#include "defences/turrets/turret_penetration.h"
#include "foundation/my_extensions.h"
#include "match/room/room_controller.h"

namespace {

// A `using` cannot reach into a class for its template at namespace scope without an alias, so
// this one lets the helpers below take any of the room's lists and deduce T from it.
template <class T>
using List = Room_Controller::List<T>;

// The answer when no device could be spent. It is negative because 0 could still be read as a
// length in seconds.
constexpr float kNoStun = -1;

// Fills `picked` with up to `count` live entries at random.
template <class T>
const List<T>& Pick(const List<T>& all, int count, List<T>& picked, std::type_identity_t<Ref<T>> spared = {}) {
    // The pick is made on a copy, so the room's own list keeps its order and its entries.
    picked = all;
    // Dead and spared entries go before the count is applied, or they would use up places in the
    // pick.
    std::erase_if(picked, [&](const Ref<T>& entry) { return !entry || entry == spared; });
    MyExtensions::Shuffle(picked);
    // Asked for 5 of 3 live entries it keeps 3, and a negative count keeps none. Without the upper
    // bound, resize would pad the list with empty references.
    picked.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(picked)));
    return picked;
}

// True tells that the list had entries, not that one was destroyed. The type identity keeps
// `spared` out of deduction, so T comes from the list alone.
template <class T>
bool Destroy_Some(List<T>& all, int count, List<T>& scratch, std::type_identity_t<Ref<T>> spared = {}) {
    if (all.empty()) return false;
    // The loop walks the scratch list, which is what allows the body to erase from `all`.
    for (const Ref<T>& victim : Pick(all, count, scratch, spared)) {
        std::erase(all, victim);
        victim->Remove_Item_By_Boss();
    }
    return true;
}

template <class T>
void Aim_All(const List<T>& turrets, Base_Boss& boss) {
    for (const Ref<T>& turret : turrets) {
        if (turret) turret->Update_Target_To_Turret(boss);
    }
}

// Spends one device per call, the first ready one in list order, and leaves the others ready for
// later calls.
template <class T>
float Spend_First_Ready(const List<T>& devices) {
    for (const Ref<T>& device : devices) {
        if (!device || !device->Get_Is_Ready()) continue;
        device->Set_Is_Ready(false);
        return device->Get_Time_Stun();
    }
    return kNoStun;
}

}  // namespace

bool Room_Controller::Remove_Random_Turret_In_Room(int count) {
    const bool spares_Bed_Turret = Get_Type_Character() == Type_Character::Onslaught;
    return Destroy_Some(m_All_Turret_In_Room, count, temp_Remove_Random_Turret_In_Room,
                        spares_Bed_Turret ? turret_Onslaught : nullptr);
}

bool Room_Controller::Remove_Random_Turret_Penetation_In_Room(int count) {
    return Destroy_Some(m_All_Turret_Penetration_In_Room, count, temp_Remove_Random_Turret_Penetration_In_Room);
}

// The result refers to a buffer of the room that the next call overwrites, so a caller that keeps
// the turrets for longer needs its own copy.
const List<Turret_Controller>& Room_Controller::Get_Random_Turret(int count) {
    return Pick(m_All_Turret_In_Room, count, data_Get_Random_Turret);
}

const List<Turret_Penetration>& Room_Controller::Get_Random_Turret_Penetration(int count) {
    return Pick(m_All_Turret_Penetration_In_Room, count, data_Get_Random_Turret_Penetration);
}

void Room_Controller::Update_Target_To_Turret(Base_Boss& boss) {
    Aim_All(m_All_Turret_In_Room, boss);
}

void Room_Controller::Update_Target_To_Turret_Penetration(Base_Boss& boss) {
    Aim_All(m_All_Turret_Penetration_In_Room, boss);
}

bool Room_Controller::Check_Has_Turret_Is_Attacking() const {
    return std::ranges::any_of(m_All_Turret_In_Room,
                               [](const auto& turret) { return turret && turret->Get_Is_Attacking(); });
}

// A trap needs both an owner and a bed in the room, while a mirror below asks for the owner alone.
float Room_Controller::Check_Is_Stun_By_Trap() {
    return data_Player && m_Bed ? Spend_First_Ready(m_All_Trap_In_Room) : kNoStun;
}

float Room_Controller::Check_Stun_By_Mirror() {
    return data_Player ? Spend_First_Ready(m_All_Mirror_In_Room) : kNoStun;
}
