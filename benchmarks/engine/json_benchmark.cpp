// The cost of reading the widest JSON objects within the bounds, as every reader of a file from outside reads them: the
// settings into sorted objects, and the profile, the tables, the reminders and the level import's replies into
// objects kept in the order of the text.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/json_reading.h"
#include "support/widest_object.h"

namespace {

template <class Json>
void Read(benchmark::State& state, bool is_One_Name) {
    const std::string text = Widest_Object(is_One_Name);
    engine::RepeatedMembers repeated;
    std::size_t members = 0;
    for (auto _ : state) {
        repeated.clear();
        const Json json = engine::parse_json<Json>(text, &repeated);
        members = json.size();
        benchmark::DoNotOptimize(json);
    }
    state.counters["text_KiB"] = static_cast<double>(text.size()) / 1024;
    state.counters["members_read"] = static_cast<double>(members);
}

void json_widest_object_in_order(benchmark::State& state) {
    Read<nlohmann::ordered_json>(state, false);
}
BENCHMARK(json_widest_object_in_order)->Unit(benchmark::kMillisecond);

void json_widest_object_of_one_name_in_order(benchmark::State& state) {
    Read<nlohmann::ordered_json>(state, true);
}
BENCHMARK(json_widest_object_of_one_name_in_order)->Unit(benchmark::kMillisecond);

void json_widest_object_sorted(benchmark::State& state) {
    Read<nlohmann::json>(state, false);
}
BENCHMARK(json_widest_object_sorted)->Unit(benchmark::kMillisecond);

void json_widest_object_of_one_name_sorted(benchmark::State& state) {
    Read<nlohmann::json>(state, true);
}
BENCHMARK(json_widest_object_of_one_name_sorted)->Unit(benchmark::kMillisecond);

}  // namespace
