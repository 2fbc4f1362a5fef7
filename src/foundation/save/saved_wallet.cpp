/*
 * Changes energy along with its full flag and refill clock, which must agree with the balance.
 */
#include "foundation/save/saved_wallet.h"

#include "foundation/root_manager.h"

void Saved_Wallet::Increase_Energy(int value, bool isNotify) {
    const int room = RootManager::Get_Max_Energy() - kEnergy.Get();
    if (value <= 0 || room < 0) return;
    // With a maximum of 10, 8 plus 5 stores 10 and marks the meter full.
    kEnergy.Set(kEnergy.Get() + std::min(value, room), isNotify);
    if (value >= room) kEnergyFull.Set(true);
}

void Saved_Wallet::Force_Increase_Energy(int value, bool isNotify) {
    if (value <= 0) return;
    kEnergy.Increase(value, isNotify);
    if (kEnergy.Get() >= RootManager::Get_Max_Energy()) kEnergyFull.Set(true);
}

void Saved_Wallet::Decrease_Energy(int value, bool /*isNotify*/) {
    kEnergy.Decrease(value);
    if (!kEnergyFull.Get()) return;
    // Reached only when leaving full; later spends keep the running clock.
    kEnergyRefillStart.Set(MyExtensions::Now());
    kEnergyFull.Set(false);
}
