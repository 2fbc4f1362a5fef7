/*
 * Draws a character's stars from its growth table: the rank sets how many show, and the table's
 * codes pick the colours.
 */
#include "screens/home/characters/star_skill_unlocl.h"

#include "foundation/data/content.h"
#include "screens/home/characters/character_growth.h"
#include "screens/widgets/kit.h"

namespace {

std::size_t Star_Count(Type_Rank_Character rank) {
    return rank == Type_Rank_Character::Common ? 3 : rank == Type_Rank_Character::Uncommon ? 4 : 5;
}

}  // namespace

StarSkillUnlocl& StarSkillUnlocl::Add(Object& parent, std::string name, float side) {
    const auto row = kit::Box(parent, std::move(name)).Size(0, side).Row(0);
    auto& self = row.object().add<StarSkillUnlocl>();
    self.star_White = engine::sprite("icons/star-white");
    self.Star_Yellow = engine::sprite("icons/star-yellow");
    self.Star_Purple = engine::sprite("icons/star-purple");
    for (Ref<Image>& star : self.m_Star) star = kit::Icon(row, "Star", self.star_White, side);
    return self;
}

// A common character with the codes 1, 1, 0 shows two yellow stars and a white one, and the last
// two are hidden. A star beyond the end of the codes keeps its former picture, and a code outside
// 0 to 2 makes at throw.
void StarSkillUnlocl::Update_Star(int index, Type_Character character) {
    const Character_Growth growth(character);
    const std::vector<int>& codes = growth.Row(growth.Star() + index).star;
    const std::size_t count = Star_Count(content().characters.Get_Type_Rank(character));
    const std::array sprites{star_White, Star_Yellow, Star_Purple};
    for (std::size_t i = 0; i < m_Star.size(); ++i) {
        m_Star[i]->object().set_active(i < count);
        if (i < codes.size()) m_Star[i]->set_sprite(sprites.at(codes[i]));
    }
}
