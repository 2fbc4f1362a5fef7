/*
 * Builds the object tree of one character tile and connects its touches. The tile itself carries
 * the button, while a "Face" inside it carries nearly all that is visible, so the face can shrink
 * under a finger on its own. The price and the card count are laid out in the same strip and are
 * switched by different states. Portrait, prices and texts are left blank here and filled when the
 * tile is drawn.
 */
#include "screens/home/characters/item_shop_home.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/widgets/kit.h"

namespace {

constexpr Vec2 kSize{168, 220};
// The face shrinks to 85 percent while pressed and returns to 1 on release.
constexpr float kPressedScale = 0.85f;

// The dark strip at the foot of the rank's frame.
kit::Box_Node Band(Object& tile, std::string name) {
    // Used for both price and card count, which therefore cover the same spot. The strip takes up
    // the lowest 12 + 38 = 50 units of the tile.
    return kit::Box(tile, std::move(name)).Size(140, 38).Bottom(12).Row(2);
}

}  // namespace

Item_Shop_Home& Item_Shop_Home::Build(Object& object) {
    auto& self = object.add<Item_Shop_Home>();
    const auto tile = kit::Edit(object).Size(kSize.x, kSize.y);
    auto& button = object.add<Button>();
    button.clicked.connect(self, &Item_Shop_Home::_On_Item_Click);
    button.pressed.connect(self, [&self] { self.Squeeze(kPressedScale); });
    button.released.connect(self, [&self] { self.Squeeze(1); });

    const auto face = kit::Box(tile, "Face").Fill();
    self.m_Face = face;
    self.mLayoutIcon = kit::Picture(face, "Frame", "ranks/frame-default").Fill();
    // The window ends 50 above the foot, just where the strip begins. It is 168 - 2 x 13 = 142
    // wide, so the portrait of 158 is trimmed at the sides by the clipping.
    self.m_Icon = kit::Icon(kit::Box(face, "Window").Fill(13, 0, 13, 50).Clipped(), "Portrait", "", 158).Bottom(-2);

    // Only a locked tile shows its price.
    const auto lock = kit::Box(face, "Lock").Fill();
    kit::Inset(lock, "Shade", kit::kNight.with_alpha(0.42f)).Fill(6, 7, 6, 5);
    kit::Icon(lock, "Padlock", "icons/lock", 50).Top_Left(8, 10);
    // Shade, padlock and price all hang on this one object, so a single switch hides them
    // together.
    self.m_Layout_Lock = lock;
    const auto price = Band(lock, "Price");
    self.m_Icon_Price = kit::Icon(price, "Currency", "", 34);
    self.m_Txt_Price = kit::Text(price, "Txt_Price", "", kit::kSmallType);

    self.m_Layout_Star = StarSkillUnlocl::Add(face, "Stars", 28);
    kit::Edit(self.m_Layout_Star->object()).Bottom(48);

    // Stays hidden until Label_Chest_True gives it a number to show.
    const auto cards = Band(face, "Cards").Hidden();
    self.m_Label_Chest = cards;
    self.imgCard = kit::Picture(cards, "Card").Size(27, 34);
    self.m_Txt_Value_Card = kit::Text(cards, "Txt_Cards", "", 26).Width(80);
    // Has its own click handler, which goes to the shop instead of the character's details.
    kit::Icon(cards, "Btn_More_Cards", "kit/plus", 32).On_Click(self, &Item_Shop_Home::Button_Shop_Pack);

    // Added after the portrait and the strips so that it is drawn over them; the negative margins
    // let it reach a little beyond the face.
    self.m_BG_Highlight = kit::Highlight(face, "Highlight").Fill(-4, -2, -4, -4).Hidden();
    self.m_Label_ADS = kit::Icon(face, "Trial", "icons/video", 52).Top_Right(8, 8).Hidden();
    self.m_Label_New = kit::Icon(face, "New", "icons/alert", 52).Top_Right(0, 0).Hidden();
    // A child of the tile and not of the face, so it keeps its size while the face is squeezed.
    self.m_Obj_Tut_Hand = kit::Hand(tile).At(14, -8).Scale(0.75f).Hidden();
    return self;
}
