// Small helpers for numbers, the grid, lists, texts and objects. Whatever takes a Ref does nothing when it is empty.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/date_time.h"
#include "foundation/plain_text.h"
#include "foundation/prelude.h"

namespace MyExtensions {

// Numbers and the grid

// Halves go away from zero.
int Round_To_Int_Neareast(float input);
glm::ivec2 To_Vector2Int(Vec2 point);
// Strictly inside; A is the low corner and B the high one.
bool Find_Point_In_Rectangle(Vec2 point_A, Vec2 point_B, Vec2 point_Check);
// Left or Right when the two are in different columns, else Top or Bottom.
Type_Direction Get_Type_Direction(Vec2 from, Vec2 target);
// A quarter turn clockwise, and counter-clockwise. Only the four straight directions turn.
Type_Direction Get_Corner_Direction_By_Clock(Type_Direction from);
Type_Direction Get_Corner_Direction_By_Reflect_Clock(Type_Direction from);
// One unit along a straight direction; zero for any other.
Vec2 Get_Step(Type_Direction direction);
// The centre of the neighbouring cell.
Vec2 Get_Straight_Pos(Vec2 from, Type_Direction direction);

// Unlike ==, false when both are gone.
template <class Room>
bool Equal_Id_Room(const Ref<Room>& room, const std::type_identity_t<Ref<Room>>& other_Room) {
    return room && room == other_Room;
}

// Lists

// The index of the first match, or -1.
int Check_Contain(std::span<const Type_Character> data, Type_Character character);

// The generator of every shuffle, made at its first use from the run's seed. It is a source of its own, so that
// shuffling a list leaves the draws of the rest of the game as they were.
engine::Random& Shuffle_Random();

template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle_Random().shuffle(list);
}

// Moves an element to just before the one that was at `newIndex`.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    if (newIndex < 0 || newIndex > std::ssize(list)) throw std::out_of_range("no such place in the list");
    T item = std::move(list.at(oldIndex));
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + (oldIndex < newIndex ? newIndex - 1 : newIndex), std::move(item));
}

template <class T>
void Move(std::vector<T>& list, const T& item, int newIndex) requires(!std::is_same_v<T, int>) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) Move(list, static_cast<int>(found - list.begin()), newIndex);
}

// Lists of numbers as they are saved: "1|0|2". A part that is no number is logged and skipped.
std::string Convert_ListInt_To_String(const std::vector<int>& list);
std::vector<int> Convert_String_To_ListInt(std::string_view input);
void Add_String_To_ListInt(std::vector<int>& list, std::string_view value);

// Texts

void Set_Text(Ref<Label> label, std::string_view value);
void Set_Text(Ref<Label> label, int value);
// An empty value leaves a text of the world as it is.
void Set_Text(Ref<WorldText> text, std::string_view value);

// "mm:ss", or "hh:mm:ss" from an hour on. Whole days are dropped.
void Set_Text_To_Time(Ref<Label> label, int seconds);
void Set_Text_To_Time_Hour(Ref<Label> label, int seconds);
// The same two, highlighted after a caption.
void Set_Text_To_Time_Free_Key(Ref<Label> label, int seconds, std::string_view caption);
void Set_Text_To_Time_Hour(Ref<Label> label, int seconds, std::string_view caption);

// Objects

void Set_Active(Ref<Object> object, bool isActive);
// Switches the component's whole object.
template <std::derived_from<Component> T>
void Set_Active(const Ref<T>& component, bool isActive) {
    if (component) component->object().set_active(isActive);
}
void Destroy_All_Children(Ref<Object> parent);

// The inset of one edge of a stretched widget.
void SetLeft(Ref<Widget> widget, float left);
void SetRight(Ref<Widget> widget, float right);
void SetTop(Ref<Widget> widget, float top);
void SetBottom(Ref<Widget> widget, float bottom);

bool Is_Pointer_Over_UI_Object();

// Tweens and particles

inline void Do_Kill(Tween running) {
    running.kill();
}
Tween Play_Anim_Scale(Ref<Object> object, float start, float end, float duration);
// The one-second pop of a collected reward: it rises, swells and vanishes. `action_Done` goes with the object.
Tween Play_Anim_Collect_Dotween(Ref<Object> object, Action action_Done);
// Shows and plays the effect, or hides it.
void PLay_Effect(Ref<Particles> effect, bool is_Active, bool is_Auto_Hide);
void Play_Effect(Ref<Particles> effect);

}  // namespace MyExtensions
