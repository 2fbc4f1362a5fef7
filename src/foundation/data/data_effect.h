// Which particle effect each event of a match shows. A value names a file of assets/effects/.
#pragma once

#include <string>
#include <vector>

// Holds the effect names as plain strings and hands them out through getters that do no lookup,
// loading or checking. Each name starts empty, and a getter returns whatever its field holds, so a
// blank field reaches the caller as an empty string. The getters return references into this
// struct, which must therefore outlive them, and a later assignment to a field shows through a
// reference already held. An event added here needs its own field, its own getter and an entry in
// the combined list.
struct Data_Effect {
    std::string m_Pref_Effect_Smoke;
    // An effect of its own, not a tint of the plain smoke: nothing falls back to that one when
    // this is empty.
    std::string m_Pref_Effect_Smoke_Orange;
    std::string m_Pref_Effect_Toa_Sang;  // the flash of a monster's skill
    std::string m_Pref_Effect_Destroy_Turret;
    std::string m_Pref_Effect_Stun;
    std::string m_Pref_Effect_Holy_Water;
    std::string m_Pref_Effect_Electric;
    std::string m_Pref_Effect_Trap;
    // Stuns from this source, from a safeguard and from elsewhere have separate names, so changing
    // one leaves the other two as they are.
    std::string m_Pref_Effect_Stun_By_Item_SP;
    std::string m_Pref_Effect_Cross;
    std::string m_Pref_Effect_Air_Condition;
    std::string m_Pref_Effect_Scare;
    std::string m_Pref_Effect_Explosion_Poison;
    std::string m_Pref_Effect_Lighting;
    std::string m_Pref_Effect_Burn_Health;
    std::string m_Pref_Effect_Charm;
    std::string m_Pref_Effect_Health_Fly;  // the trail of a charm's heart
    std::string m_Pref_Thien_Thach;        // the trail of the meteorite
    // Separate from the trail above, so replacing the meteorite's look means setting both names.
    std::string m_Pref_Effect_Explosion_Thien_Thach;
    std::string m_Pref_Effect_Coin;
    std::string m_Pref_Effect_Shield;
    std::string m_Pref_Effect_Burn_Door;
    std::string m_Pref_Effect_Burn_DoorWid;
    std::string m_Pref_Effect_Calida;
    // Kept apart from the Calida effect itself; the Eilif pair below is split in the same way.
    std::string m_Pref_Effect_Heal_Calida;
    std::string m_Pref_Effect_Eilif;
    std::string m_Pref_Effect_Heal_Eilif;
    std::string m_Pref_Effect_Fire;
    std::string m_Pref_Effect_Explosion_Fire;
    std::string m_Pref_Effect_Coin_Mining_Machine;
    std::string m_Pref_Effect_Stun_By_Safeguard;
    std::string m_Pref_Effect_Rocket;
    std::string m_Pref_Effect_Smoke_Temp_Door;
    // Holds copies of the strings, so assigning a field above does not update this list; whoever
    // fills the struct has to keep the two in step. It has no getter and is read directly.
    std::vector<std::string> m_All_Effects;  // every name above

    const std::string& Get_Pref_Smoke() const { return m_Pref_Effect_Smoke; }
    const std::string& Get_Pref_Smoke_Orange() const { return m_Pref_Effect_Smoke_Orange; }
    const std::string& Get_Effect_Toa_Sang() const { return m_Pref_Effect_Toa_Sang; }
    const std::string& Get_Effect_Destroy_Turret() const { return m_Pref_Effect_Destroy_Turret; }
    const std::string& Get_Effect_Stun() const { return m_Pref_Effect_Stun; }
    const std::string& Get_Effect_Holy_Water() const { return m_Pref_Effect_Holy_Water; }
    const std::string& Get_Effect_Electric() const { return m_Pref_Effect_Electric; }
    const std::string& Get_Effect_Trap() const { return m_Pref_Effect_Trap; }
    const std::string& Get_Effect_Stun_By_Item_SP() const { return m_Pref_Effect_Stun_By_Item_SP; }
    const std::string& Get_Effect_Cross() const { return m_Pref_Effect_Cross; }
    const std::string& Get_Effect_Air_Condition() const { return m_Pref_Effect_Air_Condition; }
    const std::string& Get_Effect_Scare() const { return m_Pref_Effect_Scare; }
    const std::string& Get_Effect_Explosion_Poison() const { return m_Pref_Effect_Explosion_Poison; }
    // The getter says Lightning but the field says Lighting, so a search for one spelling misses
    // the other.
    const std::string& Get_Effect_Lightning() const { return m_Pref_Effect_Lighting; }
    const std::string& Get_Effect_Burn_Health() const { return m_Pref_Effect_Burn_Health; }
    const std::string& Get_Effect_Charm() const { return m_Pref_Effect_Charm; }
    const std::string& Get_Effect_Health_Fly() const { return m_Pref_Effect_Health_Fly; }
    const std::string& Get_Pref_Thien_Thach() const { return m_Pref_Thien_Thach; }
    const std::string& Get_Effect_Explosion_Thien_Thach() const { return m_Pref_Effect_Explosion_Thien_Thach; }
    const std::string& Get_Effect_Coin() const { return m_Pref_Effect_Coin; }
    const std::string& Get_Effect_Shield() const { return m_Pref_Effect_Shield; }
    const std::string& Get_Effect_Burn_Door() const { return m_Pref_Effect_Burn_Door; }
    // The field is spelled DoorWid, without the second underscore. It is a different effect from
    // Burn_Door, and neither getter falls back to the other.
    const std::string& Get_Effect_Burn_Door_Wid() const { return m_Pref_Effect_Burn_DoorWid; }
    const std::string& Get_Effect_Calida() const { return m_Pref_Effect_Calida; }
    const std::string& Get_Effect_Heal_Calida() const { return m_Pref_Effect_Heal_Calida; }
    const std::string& Get_Effect_Eilif() const { return m_Pref_Effect_Eilif; }
    const std::string& Get_Effect_Heal_Eilif() const { return m_Pref_Effect_Heal_Eilif; }
    const std::string& Get_Effect_Fire() const { return m_Pref_Effect_Fire; }
    const std::string& Get_Effect_Explosion_Fire() const { return m_Pref_Effect_Explosion_Fire; }
    const std::string& Get_Effect_Coin_Mining_Machine() const { return m_Pref_Effect_Coin_Mining_Machine; }
    const std::string& Get_Effect_Stun_By_Safeguard() const { return m_Pref_Effect_Stun_By_Safeguard; }
    const std::string& Get_Effect_Rocket() const { return m_Pref_Effect_Rocket; }
    const std::string& Get_Effect_Smoke_Temp_Door() const { return m_Pref_Effect_Smoke_Temp_Door; }
};
