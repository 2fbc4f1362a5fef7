// The object tags that collision code compares against.
#pragma once

namespace Tags {

// Each text repeats its constant's name. These are char arrays, so == between two of them compares
// addresses, not letters; at least one side has to be a string type.
inline constexpr char Bullet_Player[] = "Bullet_Player";
inline constexpr char Map[] = "Map";
inline constexpr char Bed[] = "Bed";
inline constexpr char Door[] = "Door";
inline constexpr char Character[] = "Character";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Untagged[] = "Untagged";
inline constexpr char Collider_Lock_Player_Move[] = "Collider_Lock_Player_Move";
inline constexpr char Collider_Line_Up[] = "Collider_Line_Up";
inline constexpr char Golem[] = "Golem";
inline constexpr char Boss[] = "Boss";

}  // namespace Tags
