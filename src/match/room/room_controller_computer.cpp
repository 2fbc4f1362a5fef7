// A computer owner's spending: once a second the room tries the next step of the owner's plan.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "defences/economy/energy_tower_controller.h"
#include "defences/turrets/turret_controller.h"
#include "foundation/data/content.h"
#include "match/game/game_controller.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kSecondsPerStep = 1;

// The earliest of those that share the lowest level.
template <class T>
Ref<Base_Turret> Lowest_Of(const Room_Controller::List<T>& devices) {
    Ref<Base_Turret> lowest;
    for (const Ref<T>& device : devices) {
        if (device && (!lowest || device->level_Curr < lowest->level_Curr)) lowest = device;
    }
    return lowest;
}

}  // namespace

bool Room_Controller::Is_Computer_Spending() const {
    return data_Player && data_Player->Get_Is_AI() && !Game_Controller::Get_Is_End_Level();
}

// The computer players get as many free devices as the human's perks give the human.
void Room_Controller::Start_Computer_Owner() {
    if (!Is_Computer_Spending()) return;
    Update_Check_Can_Build_Target();
    for (int gifts = My_Utils::Get_Number_Free_Turret(); gifts > 0; --gifts) {
        if (const auto gift = content().computer_Gift.Get_Random_Reward())
            Build_Turret_From_Gift(gift->type_Turret, gift->level + 1, false);
    }
}

void Room_Controller::Update_Check_Can_Build_Target() {
    if (!Is_Computer_Spending()) return;
    start_routine(Check_In_Background());
    m_Tween_Update_Check_Can_Build_Target = after(kSecondsPerStep, [this] { Update_Check_Can_Build_Target(); });
}

// The waits let a new device start and list itself before the phase is judged.
Routine Room_Controller::Check_In_Background() {
    constexpr float kTwoFrames = 2 * engine::Clock::kRealDelta;
    co_await engine::wait::seconds(kTwoFrames);
    Check_Can_Build_Target();
    co_await engine::wait::seconds(kTwoFrames);
    Check_To_Next_Phase();
}

void Room_Controller::Check_To_Next_Phase() {
    if (Is_Computer_Spending()) data_Player->Check_To_Next_Phase();
}

void Room_Controller::Check_Can_Build_Target() {
    if (!Is_Computer_Spending()) return;
    Data_Player& owner = *data_Player;
    const Type_Turret target = owner.Get_Target_Build_Or_Update();
    if (target == Type_Turret::None) return owner.Start_Get_New_Target();
    if (owner.Get_Status_Action_Turrert() == Status_Action_Turrert::Upgrade) return Upgrade_Turret_AI(false);

    Ref<Ground_Controller> ground;
    if (target == Type_Turret::Turret) {
        // The fixed limit too: under a higher cap the same purchase would fail every second for the rest of the night.
        const int cap = std::min(owner.Get_Max_Turret_Can_Build(), My_Utils::kMostComputerTurrets);
        if (m_All_Ground_Using_Build_Turret.empty() || owner.Get_Sum_Turret_Builded() >= cap)
            return Upgrade_Turret_AI(false);
        ground = m_All_Ground_Using_Build_Turret.front();
    } else {
        if (m_All_Ground_Can_Build.empty()) return Upgrade_Turret_AI(true);
        ground = Get_Random_Ground(m_All_Ground_Can_Build);
    }
    const Model_Price price = content().devices.Get_Definition(target).Get_Price_By_Level(0);
    My_Utils::Check_Can_Build_Turret(owner, m_Player_Owner, owner.Get_Type_Character(), target, price, ground);
}

// A target that cannot be upgraded sends the money to the bed, the door or a turret instead.
void Room_Controller::Upgrade_Turret_AI(bool is_Need_Change_Target) {
    constexpr std::array kAlwaysUseful{Type_Turret::Bed, Type_Turret::Door, Type_Turret::Turret};
    Type_Turret kind = data_Player->Get_Target_Build_Or_Update();
    if (is_Need_Change_Target || kind > Type_Turret::Energy_Tower) kind = engine::random().pick(kAlwaysUseful);

    Ref<Base_Turret> device;
    if (kind == Type_Turret::Bed) device = m_Bed;
    if (kind == Type_Turret::Door) device = m_Door;
    if (kind == Type_Turret::Turret) device = Get_Turret_Min_Level();
    if (kind == Type_Turret::Energy_Tower) device = Get_Energy_Tower_Min_Level();
    if (!device) return;
    // A new target: paying cannot raise a device at its last level, so the same attempt would stall the plan for good.
    if (device->Is_Last_Level()) return data_Player->Reset_Target_Build();
    My_Utils::Update_Turret(true, data_Player, m_Player_Owner, device->Get_Price_Upgrade(), *device);
}

Ref<Base_Turret> Room_Controller::Get_Turret_Min_Level() const {
    return Lowest_Of(m_All_Turret_In_Room);
}

Ref<Base_Turret> Room_Controller::Get_Energy_Tower_Min_Level() const {
    return Lowest_Of(m_All_Energy_Tower_In_Room);
}
