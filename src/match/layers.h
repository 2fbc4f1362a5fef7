// What can touch what in a match, and what is drawn over what.
#pragma once

#include "engine/scene/object.h"

// For Object::set_layer.
namespace Layer {
enum : int {
    Default,
    Wall,
    Device,   // all that stands in a room and can be tapped, turrets excepted
    Turret,   // apart, because monsters stun them
    Doorway,  // the zones that hold a character outside an owned door
    Character,
    Boss,
    Golem,
    Bullet,
    Sensor,  // colliders that only look for others
};
}  // namespace Layer

namespace Layer_Mask {
inline constexpr engine::LayerMask kWalls = engine::mask_of(Layer::Wall);
inline constexpr engine::LayerMask kTurrets = engine::mask_of(Layer::Turret);
inline constexpr engine::LayerMask kDevices = engine::mask_of(Layer::Device) | kTurrets;
inline constexpr engine::LayerMask kDoorways = engine::mask_of(Layer::Doorway);
inline constexpr engine::LayerMask kCharacters = engine::mask_of(Layer::Character);
inline constexpr engine::LayerMask kBosses = engine::mask_of(Layer::Boss);
inline constexpr engine::LayerMask kGolems = engine::mask_of(Layer::Golem);
inline constexpr engine::LayerMask kBullets = engine::mask_of(Layer::Bullet);
}  // namespace Layer_Mask

// Sorting orders, back to front. The parts of one thing take the numbers just above its own.
namespace Order {
// A shot is drawn under the whole scene, ground and all, until it is clear of what fired it; a rocket stays there all
// its way, and only its trail is seen.
inline constexpr int kShotLaunch = -7;
inline constexpr int kOutside = 0;
inline constexpr int kFloor = 10;
inline constexpr int kLitFloor = 20;
inline constexpr int kFloorDecoration = 30;
inline constexpr int kFloorShadow = 40;
inline constexpr int kLamplight = 50;
inline constexpr int kBuildSlot = 60;
inline constexpr int kFloorEffect = 100;
inline constexpr int kWall = 200;
inline constexpr int kLitWall = 210;
inline constexpr int kDecoration = 220;
inline constexpr int kDevice = 300;
inline constexpr int kIdleBarrel = kDevice + 2;  // a turret that its owner cannot upgrade now lowers its barrel
inline constexpr int kBarrel = kDevice + 3;
inline constexpr int kFallen = kDevice + 50;  // a golem as it falls: over the devices, under every door and figure
inline constexpr int kDoor = 400;
inline constexpr int kFigure = 500;
// Over every figure: a golem dealing its blows, and in a challenge a monster that is being hit.
inline constexpr int kLifted = 700;
inline constexpr int kBullet = 900;
inline constexpr int kEffect = 1000;
inline constexpr int kMarker = 1100;
inline constexpr int kBar = 1200;
// A device's level label: over every figure, and over the bars and labels that follow the figures.
inline constexpr int kDeviceLevel = kBar + 5;
inline constexpr int kNumber = 1500;
inline constexpr int kTutorial = 1600;
}  // namespace Order

// Within one sorting order, what stands lower on the map is drawn in front.
constexpr float Depth_At(float y) {
    return y / 1000;
}
