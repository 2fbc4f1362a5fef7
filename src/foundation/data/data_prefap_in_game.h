// The object templates of a match. The match scene fills them in from its classes' Build functions, so that a device
// can make a monster's bar, or a monster a bat, without including the other's header.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/match_types.h"
#include "foundation/data/table_lookup.h"

// Forward declarations are enough here because these classes appear only as template arguments.
// Inline code that used a member of one would need its full header.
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
class Level_Controller;
class Model_Anim_Character;
class Rocket_Controller;

// A lookup of a kind that has no template gives an empty one, which tests false.
struct Data_Prefap_In_Game {
    // Typed templates keep the class of the object they make; Plain serves those that are handled
    // as a bare engine::Object.
    template <class T>
    using Template = engine::Template<T>;
    using Plain = Template<engine::Object>;

    Plain m_Pref_Txt_Level;
    Template<Model_Anim_Character> m_Pref_Spine_Character;
    Template<Health_Bar_UI> m_Pref_Health_Bar_UI;
    Template<Bullet_Controller> m_Pref_Bullet_PLayer;
    Template<Bullet_Penetation_Controller> m_Pref_Bullet_PLayer_Penetation;
    Template<Rocket_Controller> m_Pref_Rocket;
    Plain m_Pref_Poison_Jug;
    Template<Layout_Anim_Boss_Die> m_Pref_Layout_Anim_Boss_Die;
    Plain m_Pref_Hand_Tut, m_Pref_Hand_UI_Tut, m_Pref_BG_Upgrade;
    Template<Anim_Day_Leo> m_Pref_Day_Leo_Cua, m_Pref_Day_Leo_Boss;  // Eilif's vines on a door and on a monster
    Template<Anim_Shied_Safeguard> m_Pref_Anim_Safeguard;

    std::vector<std::vector<Plain>> m_All_Pref_Tiles;  // by theme, then by tile kind
    std::vector<Template<Base_Turret>> m_All_Pref_Turrets;
    // Position 0 belongs to the first monster of kAllMonsters, not to the first value of
    // Type_Player.
    std::vector<Template<Base_Boss>> m_All_Prefap_Boss;
    // Both lists are looked up by the same Type_Character, so they must keep the same order.
    std::vector<Template<Character_Controller>> m_All_Prefap_Characters, m_All_Prefap_Characters_V2;
    std::vector<Template<Golem_Controller>> m_All_Pref_Golems;

    // An empty tile returns before either table is read, so None needs no entry in a theme's row.
    Plain Get_Pref_Tile(Type_Map_Mode theme, Type_Tile tile) const {
        if (tile == Type_Tile::None) return {};
        // A theme value outside the enum falls back to the Default row, which therefore has to
        // exist even if no map asks for it by name.
        return Wrapped_Entry(Exact_Entry(m_All_Pref_Tiles, Is_Enum_Member(theme) ? theme : Type_Map_Mode::Default),
                             tile);
    }
    // Returns by value, unlike the character and golem lookups, because the empty result for None
    // has no stored template to refer to.
    Template<Base_Turret> Get_Pref_Turret(Type_Turret type) const {
        return type == Type_Turret::None ? nullptr : Wrapped_Entry(m_All_Pref_Turrets, type);
    }
    Template<Base_Boss> Get_Prefap_Boss(Type_Player type) const {
        // Turns the player kind into a list position. If the first monster had the value 10, kind
        // 12 would give 2, and kind 9 would give -1 and so an empty template.
        const int index = To_Int(type) - To_Int(kAllMonsters.front());
        return index < 0 ? nullptr : Wrapped_Entry(m_All_Prefap_Boss, index);
    }
    // The flag alone picks the list: a character without a second-skin template does not fall back
    // to the first skin here.
    const Template<Character_Controller>& Get_Pref_Character(Type_Character type, bool is_Using_Skin_2) const {
        return Wrapped_Entry(is_Using_Skin_2 ? m_All_Prefap_Characters_V2 : m_All_Prefap_Characters, type);
    }
    const Template<Golem_Controller>& Get_Pref_Golem(Type_Golem type) const {
        return Wrapped_Entry(m_All_Pref_Golems, type);
    }

    // These getters return references to the members, so a template filled in later is seen
    // through a reference taken earlier, and none may outlive this record.
    const auto& Get_Pref_Txt_Level() const { return m_Pref_Txt_Level; }
    const auto& Get_Pref_Spine_Character() const { return m_Pref_Spine_Character; }
    const auto& Get_Pref_Health_Bar_UI() const { return m_Pref_Health_Bar_UI; }
    const auto& Get_Pref_Bullet_Player() const { return m_Pref_Bullet_PLayer; }
    const auto& Get_Pref_Bullet_Player_Penetation() const { return m_Pref_Bullet_PLayer_Penetation; }
    const auto& Get_Pref_Rock_Ket() const { return m_Pref_Rocket; }
    const auto& Get_Pref_Poison_Jug() const { return m_Pref_Poison_Jug; }
    const auto& Get_Pref_Layout_Anim_Boss_Die() const { return m_Pref_Layout_Anim_Boss_Die; }
    const auto& Get_Pref_Hand_Tut() const { return m_Pref_Hand_Tut; }
    const auto& Get_Pref_Hand_UI_Tut() const { return m_Pref_Hand_UI_Tut; }
    const auto& Get_Pref_BG_Upgrade() const { return m_Pref_BG_Upgrade; }
    const auto& Get_Pref_Day_Leo_Cua() const { return m_Pref_Day_Leo_Cua; }
    const auto& Get_Pref_Day_Leo_Boss() const { return m_Pref_Day_Leo_Boss; }
    const auto& Get_Pref_Anim_Safeguard() const { return m_Pref_Anim_Safeguard; }
};

struct Data_Map {
    std::vector<engine::Template<Level_Controller>> m_All_Prefap_Map;

    // The reference points into the vector, so adding maps afterwards can leave it dangling.
    const engine::Template<Level_Controller>& Get_Prefap_Map(Type_Map map) const {
        return Wrapped_Entry(m_All_Prefap_Map, map);
    }
};
