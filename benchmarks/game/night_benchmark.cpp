// The cost of the busiest night: the last of the main mode, with eight rooms that are full of devices.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sdl_device.h"
#include "engine/storage/preferences.h"
#include "foundation/data/content.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/room/room_controller.h"
#include "playtest/night.h"
#include "playtest/playtest.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLastNight = 19;
constexpr int kRooms = 8;
constexpr int kDoorUpgrades = 19;  // so that every room stands, and is shot from, until dawn

double Milliseconds_Since(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Unlike the wall clock, this leaves out the time given to other programs.
double Thread_Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds become thousands and nanoseconds millionths: 2 s and 500,000 ns give 2000.5 ms. Work
    // done on other threads is not counted.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The first two fields of statm are the total and the resident size in pages, so 51,200 resident
// pages of 4,096 bytes give 200. If the file can't be read, the result is 0.
double Resident_Mebibytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

Night Last_Night_For_Eight() {
    const Data_Info_Level& level = content().main_Levels.Get_Data_Info_Level(kLastNight);
    Night night{.level = kLastNight, .players = kRooms, .seconds = level.m_Time_Complete.Total_Seconds()};
    // One iterator runs on through all the groups, because the times form a single flat list:
    // groups of 2 and 3 monsters take times 0 to 1 and 2 to 4. The list must hold at least as many
    // times as the amounts add up to.
    auto time = level.m_Time_Spawner_Boss.begin();
    for (const Model_Info_Level_Boss& group : level.m_All_Boss) {
        for (int i = 0; i < group.amount; ++i) night.monsters.emplace_back(group.type_Boss, time++->Total_Seconds());
    }
    return night;
}

// Builds a plain turret on every turret slot and a mixture of devices on the free grounds, then
// upgrades the door. The slots come first in the list, so an index below their number marks a
// slot.
void Fill(Room_Controller& room) {
    using enum Type_Turret;
    constexpr std::array kKinds{Turret, Energy_Tower,   Turret_Pierce, Mine_Gold,
                                Turret, Repair_Station, Garlic,        Mining_Machine};
    std::vector<Ref<Ground_Controller>> tiles = room.Get_Turret_Slots();
    const std::size_t slots = tiles.size();
    tiles.insert(tiles.end(), room.Get_Free_Grounds().begin(), room.Get_Free_Grounds().end());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The index is not restarted for the free grounds: with 6 slots, the first free ground
        // gets kKinds[6], Garlic, and the third starts over with Turret. An empty reference is
        // skipped but still uses up its kind.
        if (tiles[i]) tiles[i]->Start_Build_New_Turret(i < slots ? Turret : kKinds[i % kKinds.size()], 0, false);
    }
    for (int i = 0; i < kDoorUpgrades; ++i) room.Get_Door_Of_Room()->Upgrade_Item_Success();
}

// Leaves the game in a running night with every room occupied and filled. The order matters: the
// map is looked up once loading is over, and the rooms are filled only after all eight have a
// player, since Fill is applied to occupied rooms alone.
void Start_Busy_Night(Playtest& game) {
    app().preferences().allow_background_writes();  // as the window does
    Load_Night(Last_Night_For_Eight());
    game.Wait(1);
    game.Until_No("UI_Loading");
    game.Wait(3);
    Go_To_Bed(game);
    Level_Controller& map = *Level_Controller::Instance;
    if (!game.Wait_For([&] { return map.Get_Count_All_Room_Has_Player() == kRooms; }, 60))
        throw Playtest_Failure("a room stayed empty");
    game.Wait(2);
    for (const Ref<Room_Controller>& room : map.Get_All_Room_Has_Player()) Fill(*room);
}

bool Night_Is_On() {
    return !Game_Controller::Get_Is_End_Level();
}

// The single iteration plays the whole night. A second one would find the night over and measure
// nothing, hence Iterations(1) below.
void busy_night_headless(benchmark::State& state) {
    Playtest game;
    game.Until("UI_Home");
    Start_Busy_Night(game);
    std::vector<double> updates;
    const auto start = Stopwatch::now();
    for (auto _ : state) {
        while (Night_Is_On()) {
            const double before = Thread_Milliseconds();
            game.Step();
            updates.push_back(Thread_Milliseconds() - before);
        }
    }
    const double game_Seconds = static_cast<double>(updates.size()) / engine::kUpdatesPerSecond;
    state.counters["game_seconds"] = game_Seconds;
    // 600 seconds of game played in 20,000 ms give 30. This uses the wall clock, while the worst
    // update uses the thread's own time, so that a pause caused by another program doesn't pass
    // for a slow update.
    state.counters["times_real_time"] = 1000 * game_Seconds / Milliseconds_Since(start);
    // The maximum of an empty range is undefined, so the night must still be on when the loop
    // above begins.
    state.counters["worst_update_ms"] = std::ranges::max(updates);
    state.counters["rooms_left"] = Level_Controller::Instance->Get_Count_All_Room_Has_Player();
}
BENCHMARK(busy_night_headless)->Iterations(1)->Unit(benchmark::kMillisecond);

// Passes everything on to the window, and remembers the last frame's draw calls so that they can be made again.
class Recording_Device final : public engine::RenderDevice {
public:
    explicit Recording_Device(engine::RenderDevice& window) : m_Window(window) {}

    std::unique_ptr<engine::Texture> create_texture(engine::Bitmap bitmap) override {
        return m_Window.create_texture(std::move(bitmap));
    }
    void clear(engine::Rgba color) override {
        // A clear starts a new frame, so the recording is emptied here and Replay repeats only
        // what was drawn since the last clear.
        m_Window.clear(m_Background = color);
        m_Calls.clear();
        m_Quads.clear();
    }
    void draw(const engine::Texture& texture, engine::Blend blend, std::span<const engine::Quad> quads) override {
        m_Window.draw(texture, blend, quads);
        // The call keeps a position in m_Quads, not a pointer, because the insertion below may
        // move the quads in memory. It has to be noted before they are added: after calls of 4 and
        // 6 quads, the next one starts at 10.
        m_Calls.push_back({&texture, blend, m_Quads.size(), quads.size()});
        m_Quads.insert(m_Quads.end(), quads.begin(), quads.end());
    }

    // Draws straight on the window, so the recording stays as it is and can be replayed again. The
    // textures are not owned here and must still exist.
    void Replay() const {
        m_Window.clear(m_Background);
        for (const Call& call : m_Calls)
            m_Window.draw(*call.texture, call.blend, std::span(m_Quads).subspan(call.first, call.count));
    }

private:
    struct Call {
        const engine::Texture* texture;
        engine::Blend blend;
        std::size_t first, count;
    };

    engine::RenderDevice& m_Window;
    engine::Rgba m_Background{};
    std::vector<Call> m_Calls;
    std::vector<engine::Quad> m_Quads;
};

// Draws a frame of every fifth of a second, each followed by the same quads submitted with no game behind them.
void busy_night_drawn(benchmark::State& state) {
    constexpr int kUpdatesBetweenFrames = 11;
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display, such as that of xvfb-run");
    const engine::Display display;
    // With vsync on, presenting would wait for the screen, and both times would mostly measure
    // that wait. The hint only affects renderers created after it is set.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    engine::SdlDevice screen(*window);
    Recording_Device recorder(screen);

    Playtest game;
    game.Until("UI_Home");
    Start_Busy_Night(game);
    engine::Renderer renderer(recorder);
    double game_Time = 0, bare_Time = 0;
    int frames = 0, most_Calls = 0, most_Quads = 0;
    for (auto _ : state) {
        // The 11 updates between frames run in the loop's increment, outside both stopwatches.
        // With the timed one in the body, that makes 12 updates per frame drawn.
        for (; Night_Is_On(); ++frames, game.Step(kUpdatesBetweenFrames)) {
            auto start = Stopwatch::now();
            game.Step();
            const engine::Painter::Statistics drawn = renderer.draw_frame(screen.target_size());
            screen.present();
            game_Time += Milliseconds_Since(start);

            start = Stopwatch::now();
            // The replay follows at once, while the frame's textures are still there, and goes
            // through the same present, so the difference between the two times is the update and
            // the building of the frame.
            recorder.Replay();
            screen.present();
            bare_Time += Milliseconds_Since(start);
            most_Calls = std::max(most_Calls, drawn.draw_calls);
            most_Quads = std::max(most_Quads, drawn.quads);
        }
    }
    state.SetLabel(screen.name());
    state.counters["frame_ms"] = game_Time / frames;
    state.counters["bare_frame_ms"] = bare_Time / frames;
    // 6 ms for the game's frames against 4 ms for the bare ones gives 1.5.
    state.counters["ratio"] = game_Time / bare_Time;
    state.counters["most_draw_calls"] = most_Calls;
    state.counters["most_quads"] = most_Quads;
}
BENCHMARK(busy_night_drawn)->Iterations(1)->Unit(benchmark::kMillisecond);

// One game plays all thirty nights, so memory that a night does not give back adds up. The first
// reading waits for the third night, which keeps the growth of the first nights out of the
// comparison.
void thirty_nights_of_memory(benchmark::State& state) {
    Playtest game;
    game.Until("UI_Home");
    for (auto _ : state) {
        for (int night = 1; night <= 30; ++night) {
            Start_Busy_Night(game);
            // Each round ends where it began, at Home, so the next night starts from the same
            // state.
            game.Tap("UI_Win_Lose/Btn_Claim", 900);
            game.Until("UI_Home");
            game.Wait(5);
            if (night == 3) state.counters["MiB_after_3"] = Resident_Mebibytes();
        }
    }
    state.counters["MiB_after_30"] = Resident_Mebibytes();
}
BENCHMARK(thirty_nights_of_memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
