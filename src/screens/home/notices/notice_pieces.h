// The shapes that the notices of the home scene are made of.
#pragma once

#include "screens/home/notices/anim_notice_done.h"
#include "screens/widgets/kit.h"

// A hidden toast with an icon. It plays when it is shown, and then hides itself.
inline kit::Captioned_Node Icon_Toast(Object& parent, std::string name, const char* icon, kit::Words words) {
    const auto plate = kit::Plate(parent, std::move(name)).Size(0, 136).Row(16).Padding(44, 0).Hidden();
    plate.Animate(kit::Motion::Toast).object().add<Anim_Notice_Done>();
    kit::Icon(plate, "Icon", icon, 80);
    return {plate, kit::Text(plate, "Caption", std::move(words), kit::kButtonType)};
}

// A dark band across the canvas, with a ribbon on its upper edge, for a reward to be shown on.
inline kit::Picture_Node Reward_Band(Object& parent, kit::Words title) {
    const auto band = kit::Solid(parent, "Band", Color::rgb(0x120A24, 0.88f)).Size(1080, 460).At(0, 40);
    band.Animate(kit::Motion::Fade_In);
    kit::Rays(kit::Box(band, "Light").Fill().Clipped(), "Rays", 1100, Color::rgb(0xFFD75E, 0.3f));
    for (const float y : {-230.f, 230.f}) kit::Solid(band, "Rim", kit::kGold).Size(1080, 6).At(0, y);
    kit::Ribbon(band, "Title", std::move(title)).Top(-70).Animate(kit::Motion::Pop);
    return band;
}
