/*
 * Puts one booster button together and hands the parts that change during play to the Item_Support
 * it adds. The face and the icon are not kept, as nothing alters them later.
 */
#include "foundation/data/content.h"
#include "match/boosters/item_support.h"
#include "screens/widgets/kit.h"

Item_Support& Item_Support::Build(Object& object, Type_Item_Support type) {
    object.set_name("Btn_" + Enum_Name(type));
    auto& self = object.add<Item_Support>();
    // Has to be in place before the button is enabled, since on_enable chooses its stock and its
    // channels by the type.
    self.m_Type_Item_Support = type;
    kit::Edit(object).Size(kSize).On_Click(self, &Item_Support::_Btn_Item_OnClick);

    kit::Plate(object, "Face", kit::Hue::Paper).Fill();
    kit::Icon(object, "Icon", content().match_Sprites.Get_Icon_Item_Support(type), 104).At(0, 5);
    // Starts hidden and is changed only by Loop_Time, so it never shows on the money booster,
    // which watches no channel.
    self.m_Bg_Not_Click =
        kit::Plate(object, "Bg_Not_Click", kit::Hue::Grey).Fill().Tint(Color::rgb(0x9088B0, 0.66f)).Hidden();
    self.m_Progress = kit::Plate(object, "Progress", kit::Hue::Gold).Fill().Tint(kit::kWhite.with_alpha(0.62f));
    // Makes the falling fill a circular sweep: 1 covers the button, 0 leaves it clear.
    self.m_Progress->set_fill_method(Image::Fill::CounterClockwise);

    const auto stock = kit::Picture(object, "Layout_Number", kit::Hued_Sprite("round", kit::Hue::Plum))
                           .Size(62)
                           .Bottom_Right(-10, -10);
    self.m_Layout_Number = stock;
    self.m_Txt_Value = kit::Text(stock, "Txt_Value").Width(46).At(0, 3);
    self.m_Layout_Plus = kit::Icon(object, "Layout_Plus", "icons/plus", 68).Bottom_Right(-13, -13);
    return self;
}
