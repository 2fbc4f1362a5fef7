// The interface's colours and type sizes.
#pragma once

#include <string_view>

#include "engine/graphics/paint.h"
#include "engine/graphics/sprite.h"

namespace kit {

/// Green is for the main action, blue for the second, red for danger, violet for videos, gold for what is selected,
/// teal for experience, plum for the head-up display and grey for what cannot be used.
enum class Hue { Green, Blue, Red, Gold, Violet, Teal, Wood, Plum, Paper, Grey };

/// The kit's "button", "round", "plate" or "fill" in a hue.
engine::Sprite Hued_Sprite(std::string_view shape, Hue hue);

inline constexpr engine::Color kWhite{};
inline constexpr engine::Color kInk = engine::kInk;
inline constexpr engine::Color kNight = engine::Color::rgb(0x1B1230);
inline constexpr engine::Color kSand = engine::Color::rgb(0xF7E3C0);

// For text on dark grounds.
inline constexpr engine::Color kGold = engine::Color::rgb(0xFFD75E);
inline constexpr engine::Color kLime = engine::Color::rgb(0xC6F57A);
inline constexpr engine::Color kCoral = engine::Color::rgb(0xFF8F80);
inline constexpr engine::Color kSky = engine::Color::rgb(0x9AD8FF);
inline constexpr engine::Color kLilac = engine::Color::rgb(0xE6DDF7);

// For text on paper.
inline constexpr engine::Color kBrown = engine::Color::rgb(0x87482F);
inline constexpr engine::Color kLeaf = engine::Color::rgb(0x2A8440);
inline constexpr engine::Color kCrimson = engine::Color::rgb(0xB32B4E);

inline constexpr float kHeroType = 100;
inline constexpr float kTitleType = 56;
inline constexpr float kButtonType = 46;
inline constexpr float kCounterType = 40;
inline constexpr float kBodyType = 34;
inline constexpr float kSmallType = 28;

/// The side of the smallest thing that a finger should have to hit.
inline constexpr float kTouchSize = 108;

}  // namespace kit
