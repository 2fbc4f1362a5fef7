/*
 * Prepares the game at its start and then decides when ads may open. The constructor loads the
 * settings, on_create brings the saved login day up to date, and on_start hands out test gifts and
 * applies the test mode. Check_Time later reads that login day and a saved time stamp to open the
 * ad flags at once or by a timer. The Update_Data functions change settings during the run, except
 * in test mode, where the configured values stay.
 */
#include "foundation/root_manager.h"

#include "engine/storage/preferences.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"

namespace {

constexpr Saved<int> KEY_Index_Login_Daily{"KEY_Index_Login_Daily"};
constexpr Saved<bool> KEY_Show_Inter{"KEY_Show_Inter"};
constexpr Saved<bool> kTestEnergyGranted{"Test_Energy"};

constexpr int kFirstDay = 0;
constexpr int kSecondDay = 1;
constexpr int kTestGems = 10'000;
constexpr int kTestBlood = 10'000'000;

// Stores the present moment as the start of the grace period, which Seconds_Of_Grace_Used measures
// from.
void Start_Grace_Now() {
    app().preferences().set_int(UtilGame::Time_INITIALIZED, MyExtensions::Get_TimeStamp(MyExtensions::Now()));
}

int Seconds_Of_Grace_Used() {
    const DateTime now = MyExtensions::Now();
    // Without a saved stamp the present moment stands in for it, so no grace counts as used.
    const int start = app().preferences().get_int(UtilGame::Time_INITIALIZED, MyExtensions::Get_TimeStamp(now));
    return MyExtensions::Get_Sub_Second(now, MyExtensions::TimeStamp_To_Date(start));
}

// Winning every level before the last of the first `count` is what opens them.
void Open_Levels(int count, void (*complete)(int level)) {
    // A count of 3 completes levels 0 and 1, which opens level 2. A count of 1 or less completes
    // nothing.
    for (int level = 0; level < count - 1; ++level) complete(level);
}

}  // namespace

// The test switches are taken from the settings only in test mode. Otherwise they keep their
// defaults, so leftover test values have no effect.
RootManager::RootManager()
    : Root_Settings(settings().root),
      Test_Switches(settings().root.is_Test_Level ? settings().test : Test_Switches{}) {}

void RootManager::on_create() {
    Singleton::on_create();
    app().logger().set_enabled(!DisEnableLog);
    VERSION = std::to_string(settings().version_Code);
    DataSaved::Set_On_Start_Root_Manager(true);
    // An equipped character whose trial is not ready loses its trial mark before the home screen
    // can use it.
    if (!DataSaved::Get_Is_Ready_Try_Skin_Character(DataSaved::Get_Skin_Character_Equipped())) {
        DataSaved::Set_Try_Skin_Character_Equipped_Home(Type_Character::None);
    }
    Check_Tut();
    Update_Login_Day();
}

void RootManager::on_start() {
    object().keep_across_scenes();
    DataSaved::Set_Is_Show_UI_Daily_Gift(false);
    DataSaved::Set_Is_Show_UI_Spin(false);
    Grant_Test_Gifts();
    if (is_Test_Level) Apply_Test_Mode();
}

void RootManager::Check_Tut() const {
    if (isTutorialByPendrulo) DataSaved::Set_Complete_Tut_Use_Item(true);
}

// Moves the login index on by at most one per start, and only when more full days have passed
// since the first launch than it has counted. A player at index 1 who returns on day 6 gets 2, not
// 6. If no first date can be read, this start becomes the first launch, with index 0.
void RootManager::Update_Login_Day() {
    engine::Preferences& store = app().preferences();
    const DateTime now = MyExtensions::Now();
    if (const auto first_Launch = MyExtensions::Text_To_Date(store.get_string(UtilGame::DATE_INITIALIZED))) {
        const auto dayActive = std::chrono::duration_cast<std::chrono::days>(now - *first_Launch).count();
        curDate = Get_Index_Login_Daily();
        // The day is already counted, so neither the grace stamp nor the saved flag is touched by
        // a second start.
        if (curDate >= dayActive) return;
        ++curDate;
    } else {
        store.set_string(UtilGame::DATE_INITIALIZED, MyExtensions::Date_To_Text(now));
        curDate = kFirstDay;
    }
    // The index must be saved first, because Config_Time_Minutes reads it back from the store to
    // decide whether a new grace period begins.
    Set_Index_Login_Daily(curDate);
    Config_Time_Minutes();
    Set_Show_Inter(false);
}

void RootManager::Grant_Test_Gifts() const {
    // Both switches grant the gems, but the blood comes with is_Full_Coin alone.
    if (is_Full_Coin || is_Build_For_Marketing) DataSaved::Set_Coin(kTestGems, true);
    if (is_Full_Coin) DataSaved::Set_Money(kTestBlood, true);
    if (is_Build_For_Marketing) {
        DataSaved::Set_Is_Energy_Infinity(true);
        for (const Type_Character character : kAllCharacters) {
            DataSaved::Set_Skin_Character_Bought(character, true);
            DataSaved::Set_Is_Unlock_Skill_2(character, true);
            DataSaved::Set_Is_Unlock_Skill_3(character, true);
        }
    }
    if (isUnlockAllLevel) {
        Open_Levels(m_Total_Level, DataSaved::Set_Level_Complete);
        Open_Levels(m_Total_Level_Mode_Challenge, DataSaved::Set_Level_Complete_Mode_Challenge);
    }
    // Capped at the levels there are: a mistyped huge count would write a saved key per level and hang the start.
    if (is_Test_Unlock_Level)
        Open_Levels(std::min(m_Max_Level_Unlock, m_Total_Level + 1), DataSaved::Set_Level_Complete);
}

void RootManager::Apply_Test_Mode() {
    m_Type_Level_Play = m_Type_Level_Play_Test;
    if (m_Is_AB_Level_Very_Hard) {
        // Line_Up is kept when it was chosen for the test, and any other behaviour is replaced by
        // AI_ATK.
        if (m_Type_AI_Boss != Type_AI_Boss::Line_Up) m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
        Tag_Very_Hard_Variant();
    }
    // The saved flag makes this a single gift, so later starts do not add the energy again.
    if (!kTestEnergyGranted.Exists()) {
        kTestEnergyGranted.Set(true);
        DataSaved::Increase_Energy(m_Max_Energy, true);
    }
    DataSaved::Set_Is_Full_Time_KEY(false);
}

void RootManager::Tag_Very_Hard_Variant() {
    Key_Log_AB = std::string(Key_Log_AB_Level_Very_Hard) + Key_Log_AB_AI_ATK;
}

float RootManager::Get_Pencent_Config_Time() {
    // The setting is in tenths: 8 gives 0.8. Before the manager exists the factor is 1, which
    // changes nothing.
    return Instance ? Instance->m_Time_Full_Level_pencent / 10.f : 1;
}

int RootManager::Get_Max_Energy() {
    // Without a manager the default comes from a fresh Test_Switches, so the number is written in
    // one place.
    return Instance ? Instance->m_Max_Energy : Test_Switches{}.m_Max_Energy;
}

std::string RootManager::Get_Default_Data_Try_Skin() {
    return "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
}

void RootManager::Update_Data_AB_On_Tut_1101(bool is_On) {
    if (!is_Test_Level) m_Is_On_Tutorials = is_On;
}

void RootManager::Update_Data_AB_Level_Very_Hard(bool is_On) {
    // In test mode the variant was already set up by Apply_Test_Mode, and a later update must not
    // replace it.
    if (is_Test_Level) return;
    m_Is_AB_Level_Very_Hard = is_On;
    if (!is_On) return;
    m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
    Tag_Very_Hard_Variant();
}

void RootManager::Update_Data_Max_Energy(int max_Energy) {
    if (!is_Test_Level) m_Max_Energy = max_Energy;
}

void RootManager::Set_Time_Full_Level_Pencent(int tenths) {
    if (!is_Test_Level) m_Time_Full_Level_pencent = tenths;
}

int RootManager::Get_Index_Login_Daily() {
    return KEY_Index_Login_Daily.Get();
}

void RootManager::Set_Index_Login_Daily(int index) {
    KEY_Index_Login_Daily.Set(index);
}

void RootManager::Increase_Index_Login_Daily() {
    KEY_Index_Login_Daily.Add(1);
}

void RootManager::Config_Time_Minutes() {
    // The grace period restarts on the first and the second day. From index 2 on, Check_Time opens
    // both kinds of ads without it.
    if (Get_Index_Login_Daily() <= kSecondDay) Start_Grace_Now();
}

// Day 0 starts with both flags closed and waits for inter_Ads_Open, day 1 has that one open and
// waits for banner_Ads_Open, and later days have both open. With is_AB_ADS both open on any day.
void RootManager::Check_Time(bool is_AB_ADS, int first_Day_Grace, int second_Day_Grace) {
    const int day = Get_Index_Login_Daily();
    banner_Ads_Open = is_AB_ADS || day > kSecondDay;
    inter_Ads_Open = is_AB_ADS || day > kFirstDay;
    // A repeated call starts from fresh flags, so the timer of the earlier call must not fire into
    // them.
    timeEslape.kill();
    // Banners stay closed for the whole first day.
    if (!inter_Ads_Open) {
        Open_After_Grace(&RootManager::inter_Ads_Open, first_Day_Grace);
    } else if (!banner_Ads_Open) {
        Open_After_Grace(&RootManager::banner_Ads_Open, second_Day_Grace);
    }
}

// The flag is passed as a pointer to a member, so one function serves both kinds of ads. With a
// grace of 300 seconds and 120 used, it opens after 180; once the grace is used up, it opens at
// once.
void RootManager::Open_After_Grace(bool RootManager::*flag, int grace) {
    const float remaining = static_cast<float>(grace) - Seconds_Of_Grace_Used();
    if (remaining <= 0) {
        this->*flag = true;
    } else {
        timeEslape = after(remaining, [this, flag] { this->*flag = true; });
    }
}

// Runs as a routine that logs once per frame and adds that frame's time, until the total is
// reached. A total of zero or less ends it without a log line.
Routine RootManager::TrackElapsedTime(float total) {
    for (float elapsed = 0; elapsed < total; elapsed += engine::clock().delta()) {
        engine::log::info("{} of {} s have passed", elapsed, total);
        co_await engine::wait::frame();
    }
}

bool RootManager::Inter_ADS_Open() {
    // On the second day a call opens the banners at once, even if their grace timer is still
    // running.
    if (Get_Index_Login_Daily() == kSecondDay) banner_Ads_Open = true;
    return true;
}

bool RootManager::Get_Show_Inter() {
    return KEY_Show_Inter.Get();
}

void RootManager::Set_Show_Inter(bool isShow) {
    KEY_Show_Inter.Set(isShow);
}

bool RootManager::Get_Show_Popup() const {
    // During the first two days it holds while indexLevelComplete is 0. After that the saved flag
    // decides alone.
    return (Get_Index_Login_Daily() <= kSecondDay && indexLevelComplete == 0) || Get_Show_Inter();
}

void RootManager::Add_Character(Type_Character character) {
    m_List_Add_Character.push_back(character);
    // The list is extended first, so that it already holds the new character when the database is
    // told. Without a database the character is still listed.
    if (Database::instance) Database::instance->SetCharacterUnlock();
}

void RootManager::Remove_Character(Type_Character character) {
    const auto first = std::ranges::find(m_List_Add_Character, character);
    // Removes one entry per call, so a character added twice stays in the list once. One that is
    // not listed changes nothing.
    if (first != m_List_Add_Character.end()) m_List_Add_Character.erase(first);
}

void RootManager::Sort_List_Add_Character() {
    // The order is that of the enum's values, not the order in which the characters were added.
    std::ranges::sort(m_List_Add_Character);
}
