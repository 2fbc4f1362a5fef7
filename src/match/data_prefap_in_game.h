// The templates of a match that are chosen by kind. One that has no kind is simply its class's Build function.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Base_Boss;
class Base_Turret;
class Character_Controller;
class Golem_Controller;

// A kind that has no template gives an empty one.
struct Data_Prefap_In_Game {
    static engine::Template<Object> Get_Pref_Tile(Type_Map_Mode theme, Type_Tile tile);
    static engine::Template<Base_Turret> Get_Pref_Turret(Type_Turret type_Turret);
    static engine::Template<Golem_Controller> Get_Pref_Golem(Type_Golem type_Golem);
    static engine::Template<Base_Boss> Get_Prefap_Boss(Type_Player type_Boss);
    static engine::Template<Character_Controller> Get_Pref_Character(Type_Character character, bool is_Using_Skin_2);
};
