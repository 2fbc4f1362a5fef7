// The everyday engine names, so that game code reads without `engine::`. Components are only forward-declared here:
// include a component's own header to use it. `engine::log`, `engine::wait`, `engine::random` and `engine::clock` keep
// their prefix, because the C library has taken those names.
#pragma once

#include "engine/application.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Collider;
class Group;
class Image;
class Label;
class NavAgent;
class Particles;
class Rig;
class ScrollView;
class Slider;
class SpriteRenderer;
class Widget;
class WorldText;
}  // namespace engine

using engine::Action;
using engine::Animator;
using engine::app;
using engine::AudioSource;
using engine::Button;
using engine::Camera;
using engine::Canvas;
using engine::Collider;
using engine::Color;
using engine::Component;
using engine::Ease;
using engine::Group;
using engine::Image;
using engine::Label;
using engine::NavAgent;
using engine::Object;
using engine::Owner;
using engine::Particles;
using engine::Ref;
using engine::Rig;
using engine::Routine;
using engine::RoutineHandle;
using engine::ScrollView;
using engine::Signal;
using engine::Slider;
using engine::spawn;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Tween;
using engine::Vec2;
using engine::Widget;
using engine::WorldText;

namespace tween = engine::tween;
