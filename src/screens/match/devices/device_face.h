// What the upgrade, build and backpack cards have in common: a device's picture, name and lines, and how many of it
// may stand in a room.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/data_info_turret.h"
#include "screens/match/devices/item_stat_upgrade.h"

// A menu of devices ignores taps for this long after it opens, so that a double tap on the map buys nothing.
inline constexpr float kDeviceMenuDeafSeconds = 0.25f;

// What a character adds to the numbers on a card.
struct Stat_Bonus {
    // The reckoning of the backpack and the device choice, which leaves out the character's base numbers.
    static Stat_Bonus Of_Rank(Type_Character character);

    float m_dame_Bonus = 0;
    float m_Health_Bonus = 0;
};

struct Device_Face {
    static constexpr float kWidth = 900;
    static constexpr float kMenuHeight = 176;  // of a card in a list
    static constexpr float kMenuGap = 10;
    static constexpr Vec2 kButtonSize{222, 156};

    // Makes `card` a card of that height, with room at its right for a button.
    static Device_Face Build(Object& card, float height);

    // `level` counts from 1.
    static std::string Get_Level_Text(int level);
    // The device's stats, or its description when it has none, and what it needs when `needs` is given. The build,
    // backpack and upgrade cards name a level's requirement even where it holds back only the computer players.
    // Only the upgrade and build cards list a bed turret's stats; the backpack and the device choice describe it.
    static std::vector<std::string> Get_Lines(const Model_Info_Turret& info, Stat_Bonus bonus,
                                              bool lists_Bed_Turret_Stats,
                                              const std::optional<Model_Requirement>& needs = std::nullopt);

    void Show(const Model_Info_Turret& info, Stat_Bonus bonus, bool lists_Bed_Turret_Stats) const;
    void Show(Sprite icon, std::string_view name, std::span<const std::string> lines) const;

    Ref<Object> m_Plate;  // behind the picture
    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Name;
    Item_Stat_Upgrade::Lines m_All_Item_Stat;
};

struct Device_Limit {
    static Device_Limit Build(const Device_Face& face);

    // Reads the owner's count and the perks, and shows them.
    void Set_Data(Type_Player owner, Type_Turret kind, Type_Buy_Turret type_Buy_Turret, int number_Limit);
    bool Is_Reached() const {
        return m_Type_Buy_Turret == Type_Buy_Turret::Limited && m_Number_Curr >= m_Number_Limited;
    }
    // The build menu sells a challenge as many turrets as it likes.
    static bool Is_Waived(Type_Turret kind);

    Ref<Object> m_Layout_Limit;
    Ref<Label> m_Txt_Value_Limit;
    Type_Buy_Turret m_Type_Buy_Turret = Type_Buy_Turret::Unlimited;
    int m_Number_Curr = 0;
    int m_Number_Limited = 0;
};
