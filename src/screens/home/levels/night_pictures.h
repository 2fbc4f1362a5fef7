// How a night is pictured on its cell.
#pragma once

#include "foundation/prelude.h"

struct Data_Info_Level;

inline constexpr Color kLockedPictureTint = Color::rgb(0x6F6890);

// A view of the place where a normal night is spent.
Sprite Get_Night_Picture(const Data_Info_Level& night);
// The gold rim, with its twinkle, of a cell that is waiting to be played.
Object& Next_Night_Rim(Object& cell);
// The monster of a locked night is only a shadow.
void Show_Night_Monster(Image& icon, const Data_Info_Level& night, bool is_Locked);
