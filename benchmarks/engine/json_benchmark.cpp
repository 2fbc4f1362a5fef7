// The cost of reading the widest JSON objects within the bounds, as every reader of a file from outside reads them: the
// settings into sorted objects, and the profile, the tables, the reminders and the level import's replies into
// objects kept in the order of the text.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/json_reading.h"

namespace {

constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";

// As many members as fit in the largest text, with names of three letters, all different, or all one name.
std::string Widest_Object(bool is_One_Name) {
    const std::size_t members = (engine::JsonBounds{}.largest_bytes - 2) / (is_One_Name ? 6 : 8);
    std::string text = "{";
    for (std::size_t i = 0; i < members; ++i) {
        if (is_One_Name) {
            text += R"("a":0,)";
        } else {
            text += fmt::format(R"("{}{}{}":0,)", kLetters[i / 4096], kLetters[i / 64 % 64], kLetters[i % 64]);
        }
    }
    text.back() = '}';
    return text;
}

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
