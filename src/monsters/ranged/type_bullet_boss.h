// What a monster shoots.
#pragma once

enum class Type_Bullet_Boss { None = -1, Default, Last = 1000 };
