/*
 * Fills the scene with small images and moves them on every update. Each kind of mover has a
 * method that adds its images, storing with each a function that sets its place, size or opacity
 * from the time. on_update takes one reading of the clock and passes it to all of them. Random
 * periods and offsets are drawn once, while adding, and captured, so a mover keeps its rhythm.
 */
#include "screens/home/hub/home_scenery.h"

#include <numbers>

#include "engine/core/random.h"
#include "screens/widgets/kit.h"

namespace {

constexpr Color kLamplight = Color::rgb(0xFFC868);

// From -1 to 1 and back, once a period.
float Wave(float seconds, float period) {
    // Starts at 0 and rises: a quarter of the period gives 1, three quarters give -1.
    return std::sin(seconds / period * 2 * std::numbers::pi_v<float>);
}

// From 0 to 1, again and again.
float Cycle(float seconds, float period) {
    // The jump from 1 back to 0 is sudden, so users have to hide it. With a period of 5, second 7
    // gives 0.4.
    return std::fmod(seconds / period, 1.f);
}

float Any(float min, float max) {
    return engine::cosmetic_random().range(min, max);
}

}  // namespace

Home_Scenery& Home_Scenery::Build(Object& object) {
    auto& self = object.add<Home_Scenery>();
    kit::Screen(object, "Scenery", "home/scene");
    return self;
}

void Home_Scenery::on_create() {
    Add_Stars();
    Add_Smoke();
    Add_Lamplight();
    Add_Bats();
    Add_Fireflies();
    // Some images are added at {} and get their real place from their function, so it runs once
    // here before they are shown.
    on_update();
}

void Home_Scenery::on_update() {
    const float seconds = engine::clock().real_time();
    for (const Mover& mover : m_Movers) mover.move(*mover.image, seconds);
}

Image& Home_Scenery::Add(const char* art, float side, Vec2 place, Move move) {
    Image& image = *kit::Icon(object(), "Mover", art, side).At(place.x, place.y);
    m_Movers.push_back({image, std::move(move)});
    return image;
}

void Home_Scenery::Add_Stars() {
    for (const Vec2& place : {Spot(70, 430), Spot(200, 500), Spot(620, 270), Spot(800, 300), Spot(900, 400),
                              Spot(1010, 450), Spot(440, 560)}) {
        Add("icons/sparkle", 36, place, [period = Any(2.5f, 4.5f)](Image& star, float seconds) {
            // The lower half of the wave is cut to 0, so a star is gone for half of each period.
            star.object().set_scale(std::max(Wave(seconds, period), 0.f));
        });
    }
}

void Home_Scenery::Add_Smoke() {
    constexpr int kPuffs = 4;
    constexpr float kLife = 5;
    for (int i = 0; i < kPuffs; ++i) {
        // Spreads the puffs evenly over one life: the four run 0, 1.25, 2.5 and 3.75 seconds
        // ahead.
        Add("home/smoke", 96, {}, [head_Start = kLife * static_cast<float>(i) / kPuffs](Image& puff, float seconds) {
            const float age = Cycle(seconds + head_Start, kLife);
            // The sideways part grows with the square of the age, so the path bends over to the
            // left. At age 0.5 a puff is 75 up but just 32.5 across.
            puff.object().set_local_position(Spot(322, 516) + Vec2{-130 * age * age, 150 * age});
            puff.object().set_scale(0.45f + 0.8f * age);
            // Fades in quickly until age 1/9, then slowly out. The opacity is 0 at both ends of a
            // life, which hides the jump back to the chimney.
            puff.set_alpha(0.8f * std::min(age * 8, 1 - age));
        });
    }
}

void Home_Scenery::Add_Lamplight() {
    const struct {
        Vec2 place;
        float side;
    } lamps[]{{Spot(540, 712), 300},  {Spot(300, 985), 320},  {Spot(780, 985), 320},
              {Spot(540, 1080), 860}, {Spot(286, 1226), 220}, {Spot(800, 1226), 190}};
    for (const auto& [place, side] : lamps) {
        Image& glow = Add("controls/glow", side, place, [period = Any(1.7f, 2.9f)](Image& light, float seconds) {
            // The slow and the fast wave together keep the opacity between 0.1 and 0.3, so a lamp
            // flickers without going out.
            light.set_alpha(0.2f + 0.07f * Wave(seconds, period) + 0.03f * Wave(seconds, period / 6.3f));
        });
        glow.set_color(kLamplight);
        glow.set_blend(engine::Blend::Additive);
    }
}

void Home_Scenery::Add_Bats() {
    struct Flight {
        Vec2 centre;
        Vec2 reach;
        float period;
        float side;
    };
    constexpr float kBeatSeconds = 0.36f;
    const std::array wings{engine::sprite("home/bat-up"), engine::sprite("home/bat-down")};
    for (const Flight& flight : {Flight{Spot(750, 590), {80, 26}, 9, 140}, Flight{Spot(890, 440), {70, 34}, 7, 84},
                                 Flight{Spot(170, 470), {90, 24}, 11, 70}}) {
        // A figure of eight.
        Add("home/bat-up", flight.side, {}, [flight, wings](Image& bat, float seconds) {
            // Two waves with the vertical one twice as fast make the crossing path.
            const Vec2 swing{Wave(seconds, flight.period), Wave(seconds, flight.period / 2)};
            bat.object().set_local_position(flight.centre + flight.reach * swing);
            // A quarter period ahead, the wave follows the sideways speed: the tilt is greatest as
            // the bat passes the centre and 0 where it turns round.
            bat.object().set_rotation(-10 * Wave(seconds + flight.period / 4, flight.period));
            // The flight's period doubles as a time offset, so the three bats are at different
            // points of the wing beat.
            bat.set_sprite(wings[Cycle(seconds + flight.period, kBeatSeconds) < 0.5f]);
        });
    }
}

void Home_Scenery::Add_Fireflies() {
    constexpr int kFireflies = 14;
    for (int i = 0; i < kFireflies; ++i) {
        const float across = Any(230, 500);
        // Even ones go left and odd ones right. Even with the sway of 44, a firefly's centre stays
        // at least 186 from the middle line.
        const Vec2 centre = Spot(540 + (i % 2 ? across : -across), Any(1000, 1340));
        const Vec2 periods{Any(6, 11), Any(4, 8)};
        const float head_Start = Any(0, 60);
        Add("home/firefly", Any(44, 70), centre, [=](Image& firefly, float now) {
            const float seconds = now + head_Start;
            firefly.object().set_local_position(centre +
                                                44.f * Vec2{Wave(seconds, periods.x), Wave(seconds, periods.y)});
            // Ranges from 0.1 to 1, so a firefly dims but does not vanish.
            firefly.set_alpha(0.55f + 0.45f * Wave(seconds, periods.y / 2.3f));
        });
    }
}
