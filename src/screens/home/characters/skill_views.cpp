/*
 * Answers what a character's skill costs, looks like and needs, and draws the answers as a badge
 * or a row. Character_Skill holds just a character and an index, and looks up the character table
 * and the save at each call. Skill_Badge and Skill_Row are sets of references to widgets: Build
 * makes these once, while Show refills them and has to run again after the save changes.
 */
#include "screens/home/characters/skill_views.h"

#include "foundation/data/content.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/kit.h"

namespace {

constexpr float kLockedAlpha = 0.5f;
constexpr Color kLockedText = Color::rgb(0x6F6887);

const Data_Info_Character& Definition(Type_Character character) {
    return content().characters.Get_Data_Info_Character(character);
}

}  // namespace

// The icon list decides how many skills a character has. Icon indexes the same list with at, which
// throws past its end, so ask this first, as both Show methods do.
bool Character_Skill::Exists() const {
    return index < std::ssize(Definition(character).mTypeSkillIcons);
}

bool Character_Skill::Is_Unlocked() const {
    if (index == 0) return true;
    return index == 1 ? DataSaved::Get_Is_Unlock_Skill_2(character) : DataSaved::Get_Is_Unlock_Skill_3(character);
}

// For index 0 neither test holds and nothing is written, as the first skill needs no flag.
void Character_Skill::Unlock() const {
    if (index == 1) DataSaved::Set_Is_Unlock_Skill_2(character, true);
    if (index == 2) DataSaved::Set_Is_Unlock_Skill_3(character, true);
}

// The leading 0 keeps the index in step with the skills: index 1 gives price_Skill_2. An index
// above 2 makes at throw.
Model_Type_Money Character_Skill::Price() const {
    const Data_Info_Character& definition = Definition(character);
    return {std::array{0, definition.price_Skill_2, definition.price_Skill_3}.at(index), Type_Money::Coin};
}

Sprite Character_Skill::Icon() const {
    return DataHomeGame::Get_Data_Icon_Skill_Character(Definition(character).mTypeSkillIcons.at(index));
}

const Model_Name& Character_Skill::Description() const {
    const Data_Info_Character& definition = Definition(character);
    if (index == 0) return definition.descriptions_Skill_1;
    return index == 1 ? definition.descriptions_Skill_2 : definition.descriptions_Skill_3;
}

Skill_Badge Skill_Badge::Build(Object& parent, std::string name, float side) {
    const auto badge = kit::Box(parent, std::move(name)).Size(side);
    kit::Inset(badge, "Ground", kit::kNight).Fill(side / 24);
    const auto picture = kit::Picture(badge, "Icon").Fill();
    return {badge, kit::Icon(badge, "Lock", "icons/lock", side * 0.45f).Bottom_Right(-10, -8), picture};
}

// The lock comes off only if the character is owned too. Is_Unlocked is true for the first skill
// of a character not yet bought, but its badge still shows the lock and a half-faded picture.
void Skill_Badge::Show(const Character_Skill& skill) const {
    root->set_active(skill.Exists());
    if (!skill.Exists()) return;
    SetIconSkill(skill.Icon());
    LockSkillActive(DataSaved::Get_Skin_Character_Bought(skill.character) && skill.Is_Unlocked());
}

void Skill_Badge::SetIconSkill(Sprite picture) const {
    icon->set_sprite(picture);
}

void Skill_Badge::LockSkillActive(bool isUnLock) const {
    lock->set_active(!isUnLock);
    SkillsIconActiveUnlock(isUnLock);
}

void Skill_Badge::SkillsIconActiveUnlock(bool isUnLock) const {
    icon->set_alpha(isUnLock ? 1 : kLockedAlpha);
}

Skill_Row Skill_Row::Build(Object& parent, std::string name) {
    Skill_Row row;
    const auto card = kit::Card(parent, std::move(name)).Size(920, 166);
    row.root = card;
    row.badge = Skill_Badge::Build(card, "Badge", 124);
    kit::Edit(*row.badge.root).Left(20, 3);

    const auto words = kit::Box(card, "Words").Size(510, 146).Left(166, 3).Column(0).Gather(0, 0.5f);
    row.description = kit::Text(words, "Txt_Description", "", kit::kSmallType).Size(510, 100).Align_Left().Ink();
    const auto hint = kit::Box(words, "Star_Hint").Size(510, 36).Row(10).Gather(0, 0.5f);
    row.star_Hint = hint;
    kit::Text(hint, "Caption", {"Comes with", "Tự mở ở"}, 26).Ink(kit::kBrown);
    row.stars = StarSkillUnlocl::Add(hint, "Stars", 36);

    row.unlocked = kit::Icon(card, "Unlocked", "icons/complete", 92).Right(80, 3);
    const auto button = kit::Button(card, "Btn_Buy_Skill", "", kit::Hue::Blue).Size(214, 116).Right(18);
    row.buy = button.Icon("icons/gem", 54).Type(kit::kCounterType);
    row.buy_Inactive = button.Cover("Too_Dear");
    row.price = button.caption;
    return row;
}

// Unlike the badge, the row's text, tick and button go by the skill alone, not by who owns the
// character. Once the skill is unlocked the button is hidden, so its price and cover are left as
// they were.
void Skill_Row::Show(const Character_Skill& skill) const {
    root->set_active(skill.Exists());
    if (!skill.Exists()) return;
    const bool is_Unlocked = skill.Is_Unlocked();
    badge.Show(skill);
    kit::Set_Words(*description, skill.Description());
    description->set_color(is_Unlocked ? kit::kInk : kLockedText);
    unlocked->set_active(is_Unlocked);
    UpdateStarFuture(skill);
    buy->set_active(!is_Unlocked);
    if (is_Unlocked) return;
    price->set_text(Wallet::Price_Text(skill.Price()));
    buy_Inactive->set_active(!Wallet::Can_Pay(skill.Price()));
}

void Skill_Row::UpdateStarFuture(const Character_Skill& skill) const {
    star_Hint->set_active(!skill.Is_Unlocked());
    if (!skill.Is_Unlocked()) stars->Update_Star(skill.index, skill.character);
}
