#include "playtest/players/skilled_plan.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "screens/match/bars/health_bar.h"

namespace {

using enum Type_Turret;

constexpr float kSecondsDoorMustStand = 11;  // against every monster abroad at once
constexpr float kDoorInDanger = 0.35f;
constexpr int kTowers = 3;
constexpr int kMostTurrets = 7;
constexpr int kLastMinuteSeconds = 50;  // too late for income to pay for itself

// How many times its price a thing must be worth. The cheapest by this measure is bought next.
constexpr float kDoorReluctance = 4;
constexpr float kTowerReluctance = 14;
constexpr float kTurretReluctance = 5;  // for each turret, since they rise together
constexpr float kTurretReluctanceInFight = 1.5f;
constexpr float kPierceReluctance = 8;

// In the order in which they are wanted, each from that shown level of the bed.
struct Wish {
    Type_Turret kind;
    int count;
    int bed_Level;
};
constexpr Wish kWishes[]{{Repair_Station, 1, 6}, {Trap, 1, 6},       {Cross, 1, 7},           {Turret_Pierce, 1, 7},
                         {Repair_Station, 2, 8}, {Holy_Water, 1, 8}, {Air_Conditioner, 1, 8}, {Electrical, 1, 9},
                         {Bible, 1, 9},          {Compass, 1, 10},   {Garlic, 2, 10}};

bool Can_Pay(const Room_View& view, const std::optional<Offer>& offer) {
    return offer && view.Purse().Can_Pay(offer->price);
}

// From the numbers that their blows show.
float Monster_Damage_Per_Second() {
    float total = 0;
    for (const Ref<Base_Boss>& monster : Boss_Manager::Instance->Get_All_Boss()) {
        if (monster && monster->Get_Is_Live()) total += monster->Get_Base_Damage() / monster->Get_Base_Attack_Speed();
    }
    return total;
}

bool Is_Door_Outmatched(const Room_View& view) {
    return view.Room().m_Door->Get_Health_Bar().Get_Max_Health() < kSecondsDoorMustStand * Monster_Damage_Per_Second();
}

std::optional<Offer> Next_Turret(const Room_View& view) {
    const std::optional<Offer> upgrade = view.Upgrade_Of_Lowest(Turret);
    // One more turret is always the cheaper damage, but it costs a tile and many taps.
    const int wanted = std::min(kMostTurrets, view.Room().m_Bed->level_Curr);
    const std::optional<Offer> another = view.Count(Turret) < wanted ? view.New(Turret) : std::nullopt;
    return another ? another : upgrade;
}

std::optional<Offer> Next_Tower(const Room_View& view) {
    const std::optional<Offer> another = view.Count(Energy_Tower) < kTowers ? view.New(Energy_Tower) : std::nullopt;
    return another ? another : view.Upgrade_Of_Lowest(Energy_Tower);
}

std::optional<Offer> Next_Wish(const Room_View& view) {
    for (const Wish& wish : kWishes) {
        if (view.Room().m_Bed->level_Curr + 1 < wish.bed_Level) break;
        if (view.Count(wish.kind) >= wish.count) continue;
        if (const std::optional<Offer> offer = view.New(wish.kind)) return offer;
    }
    return {};
}

// A wish must leave the power that the door's next level takes.
bool Can_Spare(const Room_View& view, const std::optional<Offer>& wish, const std::optional<Offer>& door) {
    return Can_Pay(view, wish) &&
           view.Purse().Get_Sum_Energy() - wish->price.price_Energy >= (door ? door->price.price_Energy : 0);
}

std::optional<Offer> Best_Investment(const Room_View& view, const std::optional<Offer>& door) {
    const bool is_Challenge = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
    const bool is_Late = !is_Challenge && Game_Controller::Instance->Get_Time_Left() < kLastMinuteSeconds;
    const float turrets = static_cast<float>(std::max(view.Count(Turret), 1));

    std::optional<Offer> best;
    float best_Cost = 0;
    const auto consider = [&](const std::optional<Offer>& offer, float reluctance) {
        if (!offer) return;
        const float cost = static_cast<float>(offer->price.price_Coin) * reluctance;
        if (best && cost >= best_Cost) return;
        best = offer;
        best_Cost = cost;
    };
    if (!is_Late) {
        const std::optional<Offer> bed = view.Upgrade_Of_Lowest(Bed);
        consider(bed ? bed : door, 1);  // a bed that cannot rise is waiting for the door
        consider(Next_Tower(view), kTowerReluctance);
    }
    consider(door, kDoorReluctance);
    consider(Next_Turret(view), turrets * (view.Is_Attacked() ? kTurretReluctanceInFight : kTurretReluctance));
    consider(view.Upgrade_Of_Lowest(Turret_Bed), kTurretReluctance);
    consider(view.Upgrade_Of_Lowest(Turret_Pierce), kPierceReluctance);
    return best;
}

}  // namespace

std::optional<Offer> Plan_Purchase(const Room_View& view) {
    const std::optional<Offer> door = view.Upgrade_Of_Lowest(Door);
    // An upgrade also mends the door.
    const bool needs_Door =
        door && (Is_Door_Outmatched(view) || (view.Is_Attacked() && view.Door_Share() < kDoorInDanger));
    const std::optional<Offer> goal = needs_Door ? door : Best_Investment(view, door);
    if (Can_Pay(view, goal)) return goal;
    if (const std::optional<Offer> wish = Next_Wish(view); Can_Spare(view, wish, door)) return wish;

    // With the gold in hand, it is power that is short.
    const bool lacks_Power = goal && view.Purse().Get_Sum_Coin() >= goal->price.price_Coin;
    const std::optional<Offer> tower = Next_Tower(view);
    return lacks_Power && Can_Pay(view, tower) ? tower : std::nullopt;
}
