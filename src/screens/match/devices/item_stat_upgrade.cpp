/*
 * Shows a device's texts as rows, each a known stat with an icon or a plain description. Show_All
 * gives one text to each line, hides the lines left over and then fits the rows to the room.
 * Set_Data_String recognises a stat by its opening words, so a change to the wording of those
 * texts must be matched in kStats.
 */
#include "screens/match/devices/item_stat_upgrade.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/widgets/theme.h"

namespace {

// A stat is known by how its line begins.
struct Stat {
    std::string_view english, vietnamese;
    std::string_view icon;

    // Tries both languages whatever the player's setting; the match is exact, including case and
    // accents.
    bool Begins(std::string_view line) const { return line.starts_with(english) || line.starts_with(vietnamese); }
};

constexpr Stat kDamage{"Damage:", "Sát thương:", "icons/attack"};
constexpr Stat kHealth{"HP:", "Máu:", "icons/health"};
constexpr Stat kCondition{"Condition:", "Điều kiện:", "icons/unlock"};
constexpr Stat kStats[]{kDamage,
                        kHealth,
                        kCondition,
                        {"Gain gold:", "Nhận vàng:", "icons/coin"},
                        {"Gain power:", "Nhận n.lượng:", "icons/power"},
                        {"Range:", "Tầm đánh:", "icons/range"},
                        {"Speed:", "Tốc độ đánh:", "icons/speed"},
                        {"Dame Piercing", "xuyên giáp:", "icons/armour"}};

constexpr Color kUnmetRow = Color::rgb(0xFFD3CC);

}  // namespace

// The list must hold at least one line, since the first one supplies the room. Texts beyond the
// number of lines are not shown.
void Item_Stat_Upgrade::Show_All(const Lines& lines, std::span<const std::string> texts) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->object().set_active(i < texts.size());
        if (i < texts.size()) lines[i]->Set_Data_String(texts[i]);
    }

    // Many stats share the room more tightly.
    const Item_Stat_Upgrade& first = *lines.front();
    // In a room 112 high, four texts get 112 / 4 = 28 each, or kRowPitch if that is smaller. The
    // floor of 1 avoids dividing by zero when there are no texts.
    const float pitch =
        std::min(first.m_Room.y / static_cast<float>(std::max<std::size_t>(texts.size(), 1)), kRowPitch);
    // Must follow the loop above, because Set_Data_String puts each row back to kRowPitch. A
    // description has its row hidden and keeps the whole room.
    for (const auto& line : lines) {
        if (line->m_Row->object().active_self()) Widget::of(line->object()).resize({first.m_Room.x, pitch});
    }
}

void Item_Stat_Upgrade::Set_Data_String(std::string content, float mdameBonus, bool startlevel, float m_Health_Bonus) {
    // The bonuses are added only when both are nonzero: "HP: 100" with a health bonus of 20
    // becomes "HP: 100(20)".
    if (!startlevel && mdameBonus != 0 && m_Health_Bonus != 0) {
        if (kDamage.Begins(content)) content += fmt::format("({})", mdameBonus);
        if (kHealth.Begins(content)) content += fmt::format("({})", m_Health_Bonus);
    }

    const Stat* stat = std::ranges::find_if(kStats, [&](const Stat& known) { return known.Begins(content); });
    const bool is_Stat = stat != std::end(kStats);
    m_Row->object().set_active(is_Stat);
    m_Txt_Description->object().set_active(!is_Stat);
    Widget::of(object()).resize(is_Stat ? Vec2{m_Room.x, kRowPitch} : m_Room);
    (is_Stat ? m_Txt_Stat : m_Txt_Description)->set_text(content);
    if (is_Stat) m_Icon->set_sprite(engine::sprite(stat->icon));
    // Lines are reused, so this clears the colours of an unmet condition shown before. It reads
    // the label, so the text must be set first.
    Set_Condition_Met(true);
}

void Item_Stat_Upgrade::Set_Condition_Met(bool is_Met) {
    const bool is_Condition = kCondition.Begins(m_Txt_Stat->text());
    const bool is_Unmet = is_Condition && !is_Met;
    m_Row->set_color(is_Unmet ? kUnmetRow : kit::kSand);
    m_Txt_Stat->set_color(is_Unmet ? kit::kCrimson : kit::kBrown);
    // Other stats keep the icon they were given; only a condition switches between its own icon
    // and the lock.
    if (is_Condition) m_Icon->set_sprite(engine::sprite(is_Met ? kCondition.icon : "icons/lock"));
}
