/*
 * Sets an icon above a one-line caption in a box of fixed size.
 */
#include "screens/widgets/stamp.h"

namespace kit {

Box_Node Stamp(Object& parent, std::string name, Art icon, Words words, Color ink) {
    const Box_Node stamp = Box(parent, std::move(name)).Size(190, 124);
    Icon(stamp, "Icon", icon, 84).Top(0);
    // The icon's 84 and the caption's 28 * 1.4 = 39.2 come to 123.2, just within the box's 124.
    Text(stamp, "Caption", std::move(words), kSmallType).Ink(ink).Width(190).Bottom(0);
    return stamp;
}

Box_Node Complete_Stamp(Object& parent, std::string name, Words words) {
    return Stamp(parent, std::move(name), "icons/complete", std::move(words), kLeaf).Animate(Motion::Pop);
}

}  // namespace kit
