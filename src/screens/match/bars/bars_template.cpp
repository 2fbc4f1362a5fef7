/*
 * Builds the bars and level labels that the door, the monsters and the golems wear in the match.
 * The three kinds of Health_Bar_UI come from Build_Bars and differ in size, offset, colour and a
 * setting made afterwards, while the door's Health_Bar has a second gauge for its shield and no
 * experience bar. Health_Bar_Canvas supplies separate parents for bars and labels.
 */
#include "engine/ui/canvas.h"
#include "foundation/save/data_saved.h"
#include "match/layers.h"
#include "screens/match/bars/exp_bar.h"
#include "screens/match/bars/gauge.h"
#include "screens/match/bars/health_bar.h"
#include "screens/match/bars/health_bar_canvas.h"
#include "screens/match/bars/health_bar_ui.h"
#include "screens/widgets/kit.h"

namespace {

constexpr Color kHealthy = Color::rgb(0x72CF45);
constexpr Color kDanger = Color::rgb(0xEE4B55);
constexpr Color kShield = Color::rgb(0x6CC0FF);
constexpr Color kExperience = Color::rgb(0x2FC4B8);

// A level label and a full-size bar, side by side, are centred on their owner.
constexpr Vec2 kLabelSize{92, 40};
constexpr float kLabelRight = -16;
constexpr Vec2 kBarSize{132, 26};
// The label spans -108 to -16 and the bar -24 to 108, so the pair is centred on 0 and overlaps by
// 8. Change one of these numbers and the others must follow.
constexpr float kBarX = 42;
// A bat's is narrower, and starts where the full one does.
constexpr Vec2 kSmallBarSize{88, 22};
// This gives 42 - (132 - 88) / 2 = 20, so the small bar runs from -24 to 64 and keeps the full
// one's left end.
constexpr float kSmallBarX = kBarX - (kBarSize.x - kSmallBarSize.x) / 2;

// How the door stands must show through the thickest hail of numbers.
constexpr int kDoorBarOrder = Order::kNumber + 10;

}  // namespace

Health_Bar& Health_Bar::Build(Object& object) {
    object.set_name("Health_Bar");
    auto& self = object.add<Health_Bar>();
    self.m_Progress_Health = Gauge::Build(object, {112, 26}, kHealthy, kDoorBarOrder);
    self.m_Progress_Health->Set_Low_Color(kDanger);
    self.m_Progress_Health_Fake =
        Gauge::Build(object.add_child("Shield", {0, 0.19f}), {112, 20}, kShield, kDoorBarOrder);
    // The door's bars start hidden. This call goes through m_Progress_Health, so the gauge must be
    // built before it.
    self.Set_Force_Show_Progress(false);
    self.Set_Force_Show_Progress_Fake(false);
    return self;
}

Health_Bar_UI& Health_Bar_UI::Build_Bars(Object& object, Vec2 size, float x, Color color) {
    object.set_name("Health_Bar_UI");
    auto& self = object.add<Health_Bar_UI>();
    // The mode is read once, as the bar is built; a later change of mode does not reach bars that
    // already exist.
    self.m_Is_Auto_Hide_Health_Bar = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;

    // Under a bar 26 high this gauge is centred at -16.12 and is 14 high, so its top, at -9.12,
    // tucks in behind the health gauge's lower edge at -13.
    Object& experience = object.add_child("Experience", {x, -size.y * 0.62f});
    self.m_Exp_Bar = object.add<Exp_Bar_UI>(Gauge::Build(experience, {size.x - 24, 14}, kExperience, Order::kBar));
    self.m_Progress_Health = Gauge::Build(object.add_child("Health", {x, 0}), size, color, Order::kBar);
    return self;
}

Health_Bar_UI& Health_Bar_UI::Build(Object& object) {
    return Build_Bars(object, kBarSize, kBarX, kDanger);
}

Health_Bar_UI& Health_Bar_UI::Build_Small(Object& object) {
    Health_Bar_UI& self = Build_Bars(object, kSmallBarSize, kSmallBarX, kDanger);
    // The experience bar is built all the same and then forced out of sight, so code that uses
    // m_Exp_Bar needs no special case for the small kind.
    self.m_Exp_Bar->Set_Force_Hide();
    return self;
}

Health_Bar_UI& Health_Bar_UI::Build_Golem(Object& object) {
    Health_Bar_UI& self = Build_Bars(object, kBarSize, kBarX, kHealthy);
    self.m_Is_Monster = false;
    return self;
}

Label& Health_Bar_UI::Build_Level_Label(Object& object) {
    object.set_name("Txt_Level");
    Widget& widget = Widget::of(object);
    widget.set_size(kLabelSize);
    // The pivot is 1 + 16 / 92, about 1.17, which lies outside the label. Placed at its owner's
    // position, the label therefore ends 16 to the left of it.
    widget.set_pivot({1 - kLabelRight / kLabelSize.x, 0.5f});
    object.add<Image>(engine::sprite("hud/level-pill"), Image::Mode::Stretch);
    return object.add<Label>(engine::TextStyle{.size = 26, .min_size = 18, .wrap = false});
}

Health_Bar_Canvas& Health_Bar_Canvas::Build(Object& object) {
    object.set_name("Health_Bar_Canvas");
    Canvas::build(object, Order::kBar + 1, Canvas::Space::World);
    auto& self = object.add<Health_Bar_Canvas>();
    // The parents are made with golems before monsters and bars before labels, which sets their
    // order as siblings.
    self.m_Parent_Progress_Bar_Golem = object.add_child("Golem_Bars");
    self.m_Parent_Txt_Level_Golem = object.add_child("Golem_Levels");
    self.m_Parent_Progress_Bar = object.add_child("Monster_Bars");
    self.m_Parent_Txt_Level = object.add_child("Monster_Levels");
    return self;
}
