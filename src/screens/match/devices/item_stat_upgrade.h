// One line of a device's card, on paper: a stat behind its icon, or a description that takes the room of several.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/prelude.h"

class Item_Stat_Upgrade final : public Component {
public:
    using Lines = std::vector<Ref<Item_Stat_Upgrade>>;

    // Makes `list`, which has its size, a column of as many hidden lines as a device can need.
    static Lines Build_List(Object& list);
    // Shows one line for each text, and hides the rest.
    static void Show_All(const Lines& lines, std::span<const std::string> texts);

    // Unless `startlevel` is set, a damage or health line ends with its bonus in brackets.
    void Set_Data_String(std::string content, float mdameBonus = 0, bool startlevel = true, float m_Health_Bonus = 0);
    // A line that names a condition turns red while it is not met.
    void Set_Condition_Met(bool is_Met);

private:
    static constexpr float kRowPitch = 56;

    static Item_Stat_Upgrade& Build(Object& object, Vec2 room);

    Ref<Image> m_Row, m_Icon;
    Ref<Label> m_Txt_Stat, m_Txt_Description;
    Vec2 m_Room;  // of the whole list
};
