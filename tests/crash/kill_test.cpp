// Kills the game at random moments while it claims and buys, and checks what the next launch finds.
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/check_content.h"
#include "app/game.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "playtest/target.h"
#include "screens/home/perks/perk.h"

namespace {

constexpr int kKills = 500;
constexpr int kKillsPerSave = 4;  // then there is little left to claim, and a new installation begins
constexpr int kRoundsPerLaunch = 3;
constexpr int kFortune = 10'000'000;

// What the deals below change, in both stores.
struct Ledger {
    // The preferences
    int gems = DataSaved::Get_Sum_Coin();
    int blood = DataSaved::Get_Sum_Money();
    int keys = DataSaved::Get_Sum_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest);
    int characters = static_cast<int>(std::ranges::count_if(kAllCharacters, DataSaved::Get_Skin_Character_Bought));
    int perks = Perk::Get_Progress(Type_Money::Money);
    // The profile
    int unclaimed_missions = Database::instance->GetIndexStoryClaimNext();
    int characters_counted = Database::instance->GetCharacterUnlock();
    int next_perk_price = Database::instance->GetMoneyNext();

    bool operator==(const Ledger&) const = default;
};

// The killed side. It reports its ledger on loading, and then before and after every frame that saves a deal.
class Spender {
public:
    Spender(int pipe, bool in_background) : pipe_(pipe), in_background_(in_background) {}

    [[noreturn]] void run() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        engine::guarded("", [this] {
            Start_Game(app());
            if (in_background_) app().preferences().allow_background_writes();
            app().update();
            report();
            if (DataSaved::Get_Sum_Coin() == 0) deal(get_rich);
            open_shop_and_missions();
            for (int round = 0; round < kRoundsPerLaunch; ++round) play_round();
        });
        if (app().logger().failure_count() == 0) pause();
        fmt::print(stderr, "{}\n", app().logger().first_failure());
        _exit(EXIT_FAILURE);
    }

private:
    static void get_rich() {
        DataSaved::Set_Coin(kFortune, true);
        DataSaved::Set_Money(kFortune, true);
        DataSaved::Set_Max_Level_Unlocked(2);
        for (int level = 0; level < GameData::kStoryLevels; ++level) {
            Database::instance->Increase_Unlock_Level_Story();
            for (int mission = 0; mission < KeyValuePair::kMissions; ++mission) {
                Database::instance->Select_Mission_Complete(level, mission, false);
            }
        }
    }

    static void open_shop_and_missions() {
        app().scenes().load(Enum_Name(Type_Scene::Home));
        run_until_shown("Btn_Story_Mission");
        press("Btn_Story_Mission");
        run_until_shown("Story_Level_1");
        press("Tab_Shop");
        run_until_shown("Rare_Chest");
    }

    void play_round() {
        deal([] { press("UIStoryMission/Btn_Claim"); });
        deal([] { Perk::Get_Track(Type_Money::Money).at(Perk::Get_Progress(Type_Money::Money)).Buy(); });
        deal([] { press("Rare_Chest/Btn_Buy_Key"); });
        deal([] { press("Rare_Chest/Btn_Open_Chest"); });
    }

    static void run_until_shown(std::string_view target) {
        for (int frames = 0; Find_Targets(target).empty(); ++frames) {
            if (frames > engine::kUpdatesPerSecond) throw std::runtime_error(fmt::format("{} never showed", target));
            app().update();
        }
    }

    // The button's own handler, if it is showing, without waiting for whatever covers it to go.
    static void press(std::string_view target) {
        const std::vector<Ref<Object>> buttons = Find_Targets(target);
        if (!buttons.empty()) buttons.front()->get<Button>()->clicked.emit();
    }

    void deal(void (*make)()) {
        make();
        report();
        app().update();
        report();
    }

    void report() const {
        const Ledger ledger;
        if (write(pipe_, &ledger, sizeof ledger) != sizeof ledger) _exit(EXIT_FAILURE);
    }

    int pipe_;
    bool in_background_;
};

// Launches the game on the save, kills it some time after its `reports`th report, and returns all that it reported.
std::vector<Ledger> launch_and_kill(std::size_t reports, std::chrono::microseconds delay, bool in_background) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) Spender(ends[1], in_background).run();
    close(ends[1]);

    std::vector<Ledger> ledgers;
    const auto read_report = [&] {
        std::array<char, sizeof(Ledger)> bytes;
        const bool whole = read(ends[0], bytes.data(), bytes.size()) == std::ssize(bytes);
        if (whole) ledgers.push_back(std::bit_cast<Ledger>(bytes));
        return whole;
    };
    while (ledgers.size() < reports && read_report()) continue;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    while (read_report()) continue;
    close(ends[0]);
    return ledgers;
}

// The save must be as some whole frame left it: the last or the unfinished one, or any when it is written behind the
// game.
using Kill = testing::TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(InBackground, Kill, testing::Bool());

TEST_P(Kill, NoDealIsEverHalfSaved) {
    const bool in_background = GetParam();
    const engine::TemporaryFolder folder;
    const std::filesystem::path saves = folder.path() / "saves";
    const std::filesystem::path profile = saves / "GameData.json";
    // Loaded once here, so that each launch begins with the opening of the save.
    engine::Application application({.asset_dir = NIGHTLATCH_ASSET_DIR, .data_dir = saves});
    Check_Content(Content_Check::Quick);
    engine::Random& random = application.random();

    std::vector<Ledger> possible;
    const auto launch = [&](int reports, int microseconds) {
        const std::vector<Ledger> ledgers =
            launch_and_kill(reports, std::chrono::microseconds(microseconds), in_background);
        if (ledgers.empty()) return;
        if (!possible.empty()) {
            EXPECT_THAT(possible, testing::Contains(ledgers.front()));
        }
        possible.assign(in_background || ledgers.size() < 2 ? ledgers.begin() : ledgers.end() - 2, ledgers.end());
    };

    int kills_in_mid_save = 0;
    for (int kills = 1; kills <= kKills && !HasFailure(); ++kills) {
        const int reports = random.range(0, 16);
        launch(reports, random.range(0, reports == 0 || in_background ? 20'000 : 2'000));
        kills_in_mid_save += exists(engine::staged_path(profile));
        if (kills % kKillsPerSave != 0) continue;

        launch(1, 0);
        EXPECT_FALSE(exists(saves / "GameData.json.bad") || exists(saves / "preferences.db.bad"));
        remove_all(saves);
        possible.clear();
    }
    fmt::print("{} of {} kills left a save unfinished\n", kills_in_mid_save, kKills);
    EXPECT_GT(kills_in_mid_save, 0) << "no kill came at a moment that matters";
}

}  // namespace
