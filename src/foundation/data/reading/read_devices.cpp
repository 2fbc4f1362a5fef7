/*
 * Reads the tables of devices, build tabs, gifts and computer players into Content, and checks the
 * rules that the match, the tutorial and the computer owners rely on. The Read_ functions at the
 * end are the entry points; the helpers above them each turn one row or list into a model and
 * report a broken rule against the node it came from. Read_Devices must run before
 * Read_Build_Tabs, because tab entries point at the device definitions. The other readers do not
 * use those definitions, but they check levels against the same Level_Count.
 */
#include <fmt/format.h>

#include <limits>
#include <map>

#include "foundation/data/reading/table_readers.h"

namespace {

using enum Type_Turret;

constexpr int kTutorialCrossPower = 64;
constexpr int kMiningMachineMostBeds = 29;  // the largest multiple of the bed's income that the machine pays

// Decides which kinds must give damage, range and interval in Read_Numbers.
bool Shoots(Type_Turret type) {
    return type == Turret || type == Turret_Bed || type == Turret_Pierce;
}

// Users count levels differently: requirements and phase conditions count from 1 and may equal
// this number, while gift levels count from 0 and must stay below it. Turret therefore allows 20
// in a requirement but at most 19 in a gift.
int Level_Count(Type_Turret type) {
    switch (type) {
        case Bed:
        case Door:
        case Turret:
        case Turret_Bed:
        case Energy_Tower:
            return 20;
        case Turret_Pierce:
            return 4;
        case Temp_Door:
            return 2;
        default:
            return 1;
    }
}

Model_Skill Read_Numbers(const Table_Node& level, Type_Turret type) {
    Model_Skill numbers;
    // The comparison relies on the four mines standing next to each other in Type_Turret, from
    // bronze to platinum.
    if (type == Bed || (type >= Mine_Bronze && type <= Mine_Platinum)) numbers.coin = level["gold"].Positive<int>();
    if (type == Door || type == Temp_Door) numbers.HP = level["health"].Positive<int>();
    if (type == Energy_Tower) numbers.energy = level["power"].Positive<int>();
    if (Shoots(type)) {
        numbers.damage = level["damage"].Positive<float>();
        numbers.range = level["range"].Positive<float>();
        numbers.speed = level["interval"].Positive<float>();
    }
    if (type == Turret_Pierce) level["penetration"].Read(numbers.damage_Penetration);
    level.Require(numbers.damage_Penetration <= 1, "penetration is a fraction from 0 to 1");
    // Dividing the limit avoids overflowing in the check itself. With a 32-bit int the most gold
    // allowed is 2147483647 / 29 = 74051160.
    level.Require(numbers.coin <= std::numeric_limits<int>::max() / kMiningMachineMostBeds,
                  "gold is too large: the mining machine's multiple of it must fit 32 bits");
    return numbers;
}

Model_Price Read_Price(const Table_Node& row, Type_Turret type, bool is_Upgrade) {
    const Model_Price price{row.Or("gold", 0), row.Or("power", 0)};
    // The first level's price is what building costs, so it matters only for kinds that can be
    // placed on a tile. Later prices are upgrades, which must cost something for every kind but
    // Temp_Door.
    const bool is_Bought = is_Upgrade ? type != Temp_Door : Is_Placeable(type);
    row.Require(!is_Bought || price.price_Coin > 0 || price.price_Energy > 0,
                "must ask for gold or power, or its card has no button");
    // The cross has one level, so this fixes its only price: 64 power with even 1 gold added is
    // refused.
    row.Require(type != Cross || (price.price_Coin == 0 && price.price_Energy == kTutorialCrossPower),
                "must be 64 power, at which the tutorial asks for the cross");
    return price;
}

Model_Requirement Read_Requirement(const Table_Node& level) {
    if (!level.Has("needs")) return {};
    const Model_Requirement requirement{level["needs"].As<Type_Turret>(), level["needs_level"].Positive<int>()};
    // Must come before the level check: Level_Count answers 1 for Coin or None too, so those would
    // pass at level 1.
    if (!Contains(kAllDevices, requirement.type_Turret)) level["needs"].Fail("must be a device");
    level.Require(requirement.level <= Level_Count(requirement.type_Turret), "needs a level that does not exist");
    return requirement;
}

Data_Info_Turret Read_Device(const Table_Node& row, Type_Turret type) {
    Data_Info_Turret device;
    device.type_Turret = type;
    row["description"].Read(device.description_EN, device.description_VI);
    // Only these three kinds are asked for sami_power; for the others the field keeps its initial
    // value.
    if (type == Bed || type == Turret || type == Turret_Bed) row["sami_power"].Read(device.m_Data_Energy);
    // Each pass adds one entry to all four lists, so position 0 describes level 1 in each of them.
    // Keep the pushes together, or names, numbers, prices and requirements drift apart.
    for (const Table_Node& level : row["levels"].Rows(Level_Count(type))) {
        // Taken before the name is pushed, since the empty list is what marks the first level.
        const bool is_Upgrade = !device.model_Names.empty();
        // An upgrade without a name repeats the one before it, so a name given at level 5 lasts
        // until a later level gives another. The first level has nothing to repeat and must be
        // named.
        device.model_Names.push_back(is_Upgrade ? level.Or("name", device.model_Names.back())
                                                : level["name"].As<Model_Name>());
        device.model_Skills.push_back(Read_Numbers(level, type));
        device.m_All_Price_Upgrades.push_back(Read_Price(level["price"], type, is_Upgrade));
        device.m_Requirement_Upgrades.push_back(Read_Requirement(level));
    }
    return device;
}

// A computer owner follows requirements from kind to kind, so a ring of them would never let it settle.
bool Requires_Itself(const Data_Info_Turret_Manager& devices, Type_Turret type) {
    // Holds the kinds found so far and serves as the queue too. It grows during the loop, hence
    // the index instead of iterators. If Turret needs Bed and Bed needs Turret, the list becomes
    // Turret, Bed, and Bed's requirement then answers true. Levels play no part: a Bed level that
    // needs an earlier Bed level also counts as a ring.
    std::vector<Type_Turret> reached{type};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Model_Requirement& requirement : devices.Get_Definition(reached[next]).m_Requirement_Upgrades) {
            const Type_Turret needed = requirement.type_Turret;
            if (needed == type) return true;
            // Adding a kind once ends the search even when it meets a ring that leaves out the
            // starting kind. Read_Devices finds such a ring when it starts from one of its
            // members.
            if (needed != None && !Contains(reached, needed)) reached.push_back(needed);
        }
    }
    return false;
}

Model_Tab_Buy_Turret Read_Tab_Entry(const Table_Node& row, const Data_Info_Turret_Manager& devices) {
    Model_Tab_Buy_Turret entry;
    row["device"].Read(entry.type_Turret);
    row.Require(Is_Placeable(entry.type_Turret), "this cannot be built on a tile");
    // Stores a pointer into the device list, not a copy, so that list must not grow or move after
    // the tabs are read.
    entry.data_Info_Turret = &devices.Get_Definition(entry.type_Turret);
    if (row.Has("limit")) {
        entry.type_Buy_Turret = Type_Buy_Turret::Limited;
        entry.number_Limited = row["limit"].Positive<int>();
        row.Require(Contains(std::array{Turret, Repair_Station, Turret_Pierce}, entry.type_Turret),
                    "only Turret, Repair_Station and Turret_Pierce can have a limit");
    }
    return entry;
}

// Says whether a gift table may hand out Coin and Energy besides devices.
enum class Gifts { Devices_Only, Also_Gold_And_Power };

Data_Reward_Gift_in_Game Read_Gift_Table(const Table_Node& list, Gifts allowed) {
    Data_Reward_Gift_in_Game table;
    for (const Table_Node& row : list.Rows()) {
        const auto type = row["gift"].As<Type_Turret>();
        const int level = row.Or("level", 0);
        table.m_All_Item.push_back({type, level, row["rate"].Positive<int>(), row.Or("then", None)});
        const bool is_Currency = type == Coin || type == Energy;
        row.Require(Is_Placeable(type) || (is_Currency && allowed == Gifts::Also_Gold_And_Power),
                    "this cannot be given here");
        // Levels count from 0 here: a Turret may be given at 0 to 19, and other kinds only at 0.
        row.Require(level < (type == Turret || type == Energy_Tower ? Level_Count(type) : 1),
                    "only a Turret or an Energy_Tower can be given at a level, and only at one it has");
    }
    // A second pass, because an heir may stand further down the table than the gift that names it.
    for (const Model_Rate_Reward& gift : table.m_All_Item) {
        const Type_Turret heir = gift.type_Turret_Transfer;
        list.Require(heir == None || (heir != gift.type_Turret &&
                                      std::ranges::count(table.m_All_Item, heir, &Model_Rate_Reward::type_Turret) > 0),
                     fmt::format("{}'s \"then\" must be another gift of this table", Enum_Name(gift.type_Turret)));
    }
    list.Require(Sum_Of(table.m_All_Item, &Model_Rate_Reward::rate) == 100, "the rates must add up to 100");
    return table;
}

Model_Condition_Phase Read_Phase_Condition(const Table_Node& row) {
    constexpr int kMostTurrets = 5;
    const Model_Condition_Phase condition{row.Or("device", None), row.Or("count", 0), row.Or("level", 0)};
    const Type_Turret type = condition.type_Turret;
    // The most a computer owner can have of the awaited kind; a higher count would hold it in this
    // phase for good.
    const int most = type == Turret ? kMostTurrets : type == Turret_Pierce || type == Repair_Station ? 1 : 99;
    // Comparing the two tests with != demands exactly one of them: giving both fails, and so does
    // giving neither.
    row.Require((condition.min_Number_Builded > 0) != (condition.min_Level > 0), "must give a count or a level");
    row.Require(condition.min_Number_Builded <= most && condition.min_Level <= Level_Count(type),
                "a computer owner can never reach this");
    return condition;
}

// A drawn weight is emptied in list order, so one that moves down the list is lost and its owner ends up idle.
void Check_Weight_Transfers(const Table_Node& row, const Model_Phase_Character& phase) {
    const std::vector<Model_Ratio_Turret>& weights = phase.m_All_Ratio_Turret;
    const auto find = [&](Type_Turret type) {
        return std::ranges::find(weights, type, &Model_Ratio_Turret::type_Turret);
    };
    // A receiver missing from the list fails as well, because find then returns the end, which is
    // before nothing.
    const auto require_Order = [&](Type_Turret giver, Type_Turret receiver) {
        row.Require(find(receiver) < find(giver),
                    fmt::format("{} takes the weight of {}, so it must be listed before it", Enum_Name(receiver),
                                Enum_Name(giver)));
    };
    for (const Model_Ratio_Turret& weight : weights) {
        if (weight.turret_Receive_Ratio != None) require_Order(weight.type_Turret, weight.turret_Receive_Ratio);
    }
    // Each awaited device must stand after the next awaited one in the build list, so waiting for
    // Door and then Bed needs Bed listed before Door. Two conditions in a row on the same device
    // fail, as nothing stands before itself.
    Type_Turret previous = None;
    for (const Model_Condition_Phase& condition : phase.m_All_Condition) {
        const Type_Turret type = condition.type_Turret;
        row.Require(type == None || find(type) != weights.end(), Enum_Name(type) + " is waited for but never built");
        if (previous != None) require_Order(previous, type);
        previous = type;
    }
}

Model_Phase_Character Read_Phase(const Table_Node& row) {
    Model_Phase_Character phase;
    row["name"].Read(phase.name_Phase);
    phase.description = row.Or<std::string>("description", "");
    for (const Table_Node& condition : row["until"].Rows_If_Any()) {
        phase.m_All_Condition.push_back(Read_Phase_Condition(condition));
    }
    for (const Table_Node& weight : row["build"].Rows()) {
        const auto type = weight["device"].As<Type_Turret>();
        // Bed and Door are named apart because they are upgraded rather than placed on a tile.
        weight.Require(type == Bed || type == Door || Is_Placeable(type), "this cannot be built or upgraded");
        phase.m_All_Ratio_Turret.push_back({type, weight["weight"].As<float>(), weight.Or("then", None)});
    }
    // The planner draws from 1 to 99: a total below 99 leaves draws with no device, and weight past 100 is written
    // in vain.
    const float total = Sum_Of(phase.m_All_Ratio_Turret, &Model_Ratio_Turret::ratio);
    // Clamping leaves a total from 99 to 100 unchanged, so Is_Percent gets two equal numbers; a
    // total of 97 gives it 99 and 97.
    row.Require(Is_Percent(std::clamp(total, 99.f, 100.f), total), "the weights must add up to 99 or 100");
    Check_Weight_Transfers(row, phase);
    return phase;
}

}  // namespace

void Read_Devices(const Table_Node& file, Content& content) {
    const auto rows = file["devices"].Rows_By<Bed, Wall>();
    for (const auto& [type, row] : rows) {
        content.devices.m_All_Info_Turrets.push_back(Read_Device(row, type));
        content.match_Sprites.m_All_Icon_Turrets.push_back(row["icon"].As<engine::Sprite>());
    }
    // Waits until the first loop has stored every device, since a requirement may lead to a kind
    // further down the table.
    for (const auto& [type, row] : rows) {
        row.Require(!Requires_Itself(content.devices, type), "its requirements lead back to itself");
    }
}

void Read_Build_Tabs(const Table_Node& file, Content& content) {
    using enum Type_Tab_Buy_Turret;
    for (const auto& [type, list] : file["tabs"].Rows_By<Tab_Basic, Tab_Factory>()) {
        // The reference is taken anew for each tab, because adding the next tab may move the
        // earlier ones.
        auto& entries = content.build_Tabs.m_All_Tab.emplace_back().m_All_Data_In_Tab;
        for (const Table_Node& row : list.Rows()) entries.push_back(Read_Tab_Entry(row, content.devices));

        const auto sells = [&](Type_Turret device) {
            return std::ranges::count(entries, device, &Model_Tab_Buy_Turret::type_Turret) > 0;
        };
        list.Require(type != Tab_Basic || (sells(Turret) && sells(Energy_Tower)),
                     "the tutorial needs Turret and Energy_Tower here");
        list.Require(type != Tab_High_Tech || sells(Cross), "the tutorial needs Cross here");
    }
}

void Read_Gifts(const Table_Node& file, Content& content) {
    content.free_Device_Choice = Read_Gift_Table(file["free_choice"], Gifts::Devices_Only);
    content.video_Device_Choice = Read_Gift_Table(file["video_choice"], Gifts::Devices_Only);
    content.early_Gift = Read_Gift_Table(file["early"], Gifts::Also_Gold_And_Power);
    content.late_Gift = Read_Gift_Table(file["late"], Gifts::Also_Gold_And_Power);
    content.computer_Gift = Read_Gift_Table(file["computer"], Gifts::Devices_Only);

    const std::vector<Model_Rate_Reward>& videos = content.video_Device_Choice.m_All_Item;
    for (const Model_Rate_Reward& free : content.free_Device_Choice.m_All_Item) {
        // Counts the video gifts left once those of the free gift's kind are taken out: three
        // entries with one of that kind leave two, which is just enough.
        const auto others =
            std::ssize(videos) - std::ranges::count(videos, free.type_Turret, &Model_Rate_Reward::type_Turret);
        file["video_choice"].Require(others >= 2, "must offer two gifts besides " + Enum_Name(free.type_Turret));
    }
}

// An empty list is let through: a new profile is then called "User".
void Read_Player_Names(const Table_Node& file, Content& content) {
    content.player_Names = file["umbrith_names"].List_If_Any<std::string>();
}

void Read_Computer_Players(const Table_Node& file, Content& content) {
    constexpr std::size_t kMostPhases = 6;

    file["names"].Read(content.computer_Names);
    file["names"].Require(content.computer_Names.size() >= kAllPlayerSlots.size(),
                          "must have a name for each of 8 slots");

    for (const Table_Node& list : file["turret_caps"].Rows()) {
        auto& caps = content.turret_Caps.m_All_Case_Max_Turret.emplace_back().m_Case_Max_Turret;
        for (const Table_Node& row : list.Rows()) {
            caps.push_back({row["players"].Positive<int>(), row["turrets"].As<Type_Max_Turret>()});
        }
    }

    // Plans are collected by name first, so several characters can share one; each then receives
    // its own copy.
    std::map<std::string, std::vector<Model_Phase_Character>> plans;
    for (const auto& [name, list] : file["plans"].Members()) {
        for (const Table_Node& row : list.Rows()) plans[name].push_back(Read_Phase(row));
        list.Require(plans[name].size() <= kMostPhases, "a phase after the sixth is never reached");
    }
    for (const auto& [character, row] : file["characters"].Rows_By<kAllCharacters.front(), kAllCharacters.back()>()) {
        const auto plan = plans.find(row.As<std::string>());
        // Fail must not return here, as the next line would otherwise read through the map's end.
        if (plan == plans.end()) row.Fail("there is no plan of that name");
        content.build_Plans.m_All_AI_Character.push_back({character, plan->second});
    }
}
