// The gallery's areas. Each has a file of its own in this folder.
#pragma once

#include "playtest/gallery/gallery.h"

void Art_Pages(Gallery& gallery);
void Battle_Pages(Gallery& gallery);
void Hud_Pages(Gallery& gallery);
void Kit_Pages(Gallery& gallery);
void Service_Pages(Gallery& gallery);
void Night_Pages(Gallery& gallery);
void Home_Pages(Gallery& gallery);
void Progress_Pages(Gallery& gallery);
void Lobby_Pages(Gallery& gallery);
void Popup_Pages(Gallery& gallery);
void Character_Pages(Gallery& gallery);
void Shop_Pages(Gallery& gallery);

// The two notices of the saves, over whatever shows: "<prefix>-not-saving" and "<prefix>-saving-again".
void Shoot_Save_Notices(Gallery& gallery, std::string_view prefix);

inline constexpr Gallery_Area kGalleryAreas[]{
    {.name = "art", .pages = Art_Pages, .in_each_language = false},
    {.name = "battles", .pages = Battle_Pages, .in_each_language = false},
    {"hud", Hud_Pages},
    {"kit", Kit_Pages},
    {"services", Service_Pages},
    {"night", Night_Pages},
    {"home", Home_Pages},
    {"progress", Progress_Pages},
    {"lobby", Lobby_Pages},
    {"popups", Popup_Pages},
    {"characters", Character_Pages},
    {"shop", Shop_Pages},
};
