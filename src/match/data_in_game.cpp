/*
 * Looks up match data for the code that spawns and draws it. Maps and markers are handed out as
 * templates, callables that fill an object when it is spawned, and the icon lookup by character
 * goes through the one by skill.
 */
#include "match/data_in_game.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/save/data_saved.h"
#include "match/layers.h"
#include "match/map/level_controller.h"
#include "match/match_content.h"

Data_In_Game& Data_In_Game::Build(Object& object) {
    object.set_name("Data_In_Game");
    return object.add<Data_In_Game>();
}

void Data_In_Game::on_create() {
    Singleton::on_create();
    // The channels are not members of this object, so each new match has to begin by resetting
    // them.
    match_channels().Reset();
}

engine::Template<Level_Controller> Data_In_Game::Get_Pref_Map(Type_Map type_Map) {
    const Map_Layout& layout = match_content().Get_Map(DataSaved::Get_Type_Mode_Gameplay_Playing(), type_Map);
    // The template keeps a reference to the layout, so the match content has to outlive it.
    return [&layout](Object& object) -> Level_Controller& { return Level_Controller::Build(object, layout); };
}

const Data_Map& Data_In_Game::Get_Data_Map() {
    return match_content().m_All_Maps.at(Type_Mode_Gameplay::Story);
}

engine::Template<SpriteRenderer> Data_In_Game::Get_Pref_Point_Test_Line_Up() {
    return [](Object& object) -> SpriteRenderer& {
        object.set_name("Point_Line_Up");
        return object.add<SpriteRenderer>(engine::sprite("marks/queue"), Order::kMarker);
    };
}

Sprite Data_In_Game::Get_Icon_Skill_2(Type_Icon_Skill_Tree skill) {
    using enum Type_Icon_Skill_Tree;
    // The position here is the index into skill_2_Icons: Skill_2_Repairer is third and takes icon
    // 2. A change of order has to be made in both.
    constexpr std::array kOrder{Skill_2_Student, Skill_2_Vampire_Hunter, Skill_2_Repairer, Skill_2_Eilif,
                                Skill_1_Safeguard};
    const auto found = std::ranges::find(kOrder, skill);
    return found != kOrder.end() ? content().skill_2_Icons.at(found - kOrder.begin()) : Sprite();
}

Sprite Data_In_Game::Get_Icon_Skill_2(Type_Character character) {
    switch (character) {
        case Type_Character::Student:
        // Raven shares the Student's icon, index 0.
        case Type_Character::Raven:
            return Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Student);
        case Type_Character::Vampire_Hunter:
            return Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Vampire_Hunter);
        case Type_Character::Repairer:
            return Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Repairer);
        case Type_Character::Eilif:
            return Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Eilif);
        default:
            return {};
    }
}
