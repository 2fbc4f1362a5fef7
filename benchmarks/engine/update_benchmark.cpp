// The cost of one update as the world grows.
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

/// Objects on a grid, a hundred to a row.
std::vector<Ref<Component>> populate(int count) {
    std::vector<Ref<Component>> components;
    for (int i = 0; i < count; ++i) {
        Object& object = create_object("object");
        object.set_position(Vec2(i % 100, i / 100));
        components.push_back(object.add<Component>());
    }
    return components;
}

void idle_objects(benchmark::State& state) {
    Application application({});
    populate(static_cast<int>(state.range()));
    for (auto _ : state) application.update();
}
BENCHMARK(idle_objects)->Arg(0)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

/// For every 5,000 objects: 500 tweens, 500 pending calls, and 200 triggers that the tweens keep moving.
void busy_objects(benchmark::State& state) {
    Application application({});
    const std::vector<Ref<Component>> components = populate(static_cast<int>(state.range()));
    for (std::size_t i = 0; i < components.size() / 10; ++i) {
        Component& component = *components[i];
        const Vec2 away = component.position() + direction_of(random().range(0.f, 360.f)) * 3.f;
        tween::move(component, component.object(), away, 1).loops(kForever, Loop::Yoyo);
        component.call_every("tick", random().range(0.f, 1.f), 1, [] {});
        if (i % 5 < 2) component.object().add<Collider>(Collider::Circle{0.5f}, kAllLayers);
    }
    for (auto _ : state) application.update();
}
BENCHMARK(busy_objects)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
