// The cost of a map within the reader's bounds: reading its text, baking its navigation mesh, and checking its rules
// (which bakes its own). Each shape is one of the slowest for its size; none may take more than a quarter of a second.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/application.h"
#include "foundation/data/content_problems.h"
#include "match/map/check_maps.h"
#include "match/map/map_layout.h"
#include "support/map_shapes.h"

namespace {

using namespace map_shapes;

struct Shape {
    const char* name;
    std::string text;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> kShapes = [] {
        std::vector<Shape> shapes;
        for (const auto& [name, lines] : Slowest_Shapes()) shapes.push_back({name.data(), Grid(lines)});
        return shapes;
    }();
    return kShapes;
}

Map_Layout Read(const Shape& shape, Content_Problems& problems) {
    return Read_Map_Layout("benchmark", shape.text, problems);
}

void Report_Corners(benchmark::State& state, const Map_Layout& map) {
    state.SetLabel(Shapes()[state.range()].name);
    int corners = 0;
    map.For_Each_Floor_Corner([&](Cell) { return ++corners > 0; });
    state.counters["corners"] = corners;
}

void read_map(benchmark::State& state) {
    const Shape& shape = Shapes()[state.range()];
    Content_Problems problems;
    for (auto _ : state) benchmark::DoNotOptimize(Read(shape, problems));
    Report_Corners(state, Read(shape, problems));
}

void bake_map(benchmark::State& state) {
    Content_Problems problems;
    const Map_Layout map = Read(Shapes()[state.range()], problems);
    const engine::WalkGrid grid = map.Walk_Grid();
    for (auto _ : state) engine::NavMesh mesh(grid);
    Report_Corners(state, map);
}

void read_and_check_map(benchmark::State& state) {
    const engine::Application application({.asset_dir = NIGHTLATCH_ASSET_DIR});
    const Shape& shape = Shapes()[state.range()];
    for (auto _ : state) {
        Content_Problems problems;
        Check_Map(Read(shape, problems), problems);
    }
    Content_Problems problems;
    Report_Corners(state, Read(shape, problems));
}

// With repetitions, the slowest of them too: the bound is on every run, not on the typical one.
void Each_Shape(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t i = 0; i < Shapes().size(); ++i) benchmark->Arg(static_cast<std::int64_t>(i));
    benchmark->Unit(benchmark::kMillisecond);
    benchmark->ComputeStatistics("max", [](const std::vector<double>& runs) { return std::ranges::max(runs); });
}

BENCHMARK(read_map)->Apply(Each_Shape);
BENCHMARK(bake_map)->Apply(Each_Shape);
BENCHMARK(read_and_check_map)->Apply(Each_Shape);

}  // namespace
