// The templates of tiles, devices, monsters, characters and golems are chosen beside the classes that they build.
#include "match/data_prefap_in_game.h"

#include "defences/bullets/bullet_controller.h"
#include "defences/bullets/bullet_penetation_controller.h"
#include "defences/bullets/rocket_controller.h"
#include "foundation/data/content.h"
#include "match/models/anim_day_leo.h"
#include "match/models/anim_shied_safeguard.h"
#include "match/models/model_anim_character.h"
#include "screens/match/bars/health_bar_ui.h"
#include "screens/match/bars/layout_anim_boss_die.h"

// Answers requests for templates and for the addresses of figures. Each template method returns
// the name of a class's static build function without calling it, so asking for a template builds
// nothing yet. The two address methods look a figure up in the skeletons of the shared content and
// pass the result straight on. No state is kept here, so the calls need no order among themselves.
engine::Template<Label> Data_Prefap_In_Game::Get_Pref_Txt_Level() {
    return Health_Bar_UI::Build_Level_Label;
}

engine::Template<Model_Anim_Character> Data_Prefap_In_Game::Get_Pref_Spine_Character() {
    return Model_Anim_Character::Build;
}

engine::Template<Health_Bar_UI> Data_Prefap_In_Game::Get_Pref_Health_Bar_UI() {
    return Health_Bar_UI::Build;
}

engine::Template<Bullet_Controller> Data_Prefap_In_Game::Get_Pref_Bullet_Player() {
    return Bullet_Controller::Build;
}

engine::Template<Bullet_Penetation_Controller> Data_Prefap_In_Game::Get_Pref_Bullet_Player_Penetation() {
    return Bullet_Penetation_Controller::Build;
}

engine::Template<Rocket_Controller> Data_Prefap_In_Game::Get_Pref_Rock_Ket() {
    return Rocket_Controller::Build;
}

engine::Template<Layout_Anim_Boss_Die> Data_Prefap_In_Game::Get_Pref_Layout_Anim_Boss_Die() {
    return Layout_Anim_Boss_Die::Build;
}

// Doors and monsters share the class Anim_Day_Leo, so the builder picked here is all that
// separates this template from the one for a monster.
engine::Template<Anim_Day_Leo> Data_Prefap_In_Game::Get_Pref_Day_Leo_Cua() {
    return Anim_Day_Leo::Build_On_Door;
}

engine::Template<Anim_Day_Leo> Data_Prefap_In_Game::Get_Pref_Day_Leo_Boss() {
    return Anim_Day_Leo::Build_On_Monster;
}

engine::Template<Anim_Shied_Safeguard> Data_Prefap_In_Game::Get_Pref_Anim_Safeguard() {
    return Anim_Shied_Safeguard::Build;
}

const std::string& Data_Prefap_In_Game::Get_Asset_Reference_Boss(Type_Player type_Boss) {
    return content().skeletons.Get_GameObject_Reference_Asset_Boss_Anim(type_Boss);
}

const std::string& Data_Prefap_In_Game::Get_Pref_Asset_Reference_Character(Type_Character character,
                                                                           bool is_Using_Skin_2) {
    // The skin flag goes first in this call, the reverse of the order in which this method takes
    // its two arguments.
    return content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(is_Using_Skin_2, character);
}
