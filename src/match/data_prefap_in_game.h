// The templates of what a match spawns, and the addresses of its figures.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

// Offers static calls through which a match gets a template to spawn or the address of a figure,
// with no instance of the struct needed. The calls that take a kind choose by it, while those
// without arguments give one fixed template each. The built classes are only declared here, so a
// file that uses a member of a spawned object has to include that class's own header.
class Anim_Day_Leo;
class Anim_Shied_Safeguard;
class Base_Boss;
class Base_Turret;
class Bullet_Controller;
class Bullet_Penetation_Controller;
class Character_Controller;
class Golem_Controller;
class Health_Bar_UI;
class Layout_Anim_Boss_Die;
class Model_Anim_Character;
class Rocket_Controller;

// A kind that has no template gives an empty one.
struct Data_Prefap_In_Game {
    static engine::Template<Object> Get_Pref_Tile(Type_Map_Mode theme, Type_Tile tile);
    static engine::Template<Base_Turret> Get_Pref_Turret(Type_Turret type_Turret);
    // The monster is named by a Type_Player, the same type that names the human in a match.
    static engine::Template<Base_Boss> Get_Prefap_Boss(Type_Player type_Boss);
    static engine::Template<Character_Controller> Get_Pref_Character(Type_Character character, bool is_Using_Skin_2);
    static engine::Template<Golem_Controller> Get_Pref_Golem(Type_Golem golem);

    static engine::Template<Label> Get_Pref_Txt_Level();
    static engine::Template<Model_Anim_Character> Get_Pref_Spine_Character();
    static engine::Template<Health_Bar_UI> Get_Pref_Health_Bar_UI();
    static engine::Template<Bullet_Controller> Get_Pref_Bullet_Player();
    static engine::Template<Bullet_Penetation_Controller> Get_Pref_Bullet_Player_Penetation();
    static engine::Template<Rocket_Controller> Get_Pref_Rock_Ket();
    static engine::Template<Layout_Anim_Boss_Die> Get_Pref_Layout_Anim_Boss_Die();
    static engine::Template<Anim_Day_Leo> Get_Pref_Day_Leo_Cua();  // the vines on a door
    static engine::Template<Anim_Day_Leo> Get_Pref_Day_Leo_Boss();
    static engine::Template<Anim_Shied_Safeguard> Get_Pref_Anim_Safeguard();

    // The string comes back by reference, so a caller that must outlive its owner has to take a
    // copy.
    static const std::string& Get_Asset_Reference_Boss(Type_Player type_Boss);
    static const std::string& Get_Pref_Asset_Reference_Character(Type_Character character, bool is_Using_Skin_2);
};
