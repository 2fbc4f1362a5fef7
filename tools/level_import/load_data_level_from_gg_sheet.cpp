/*
 * Turns one tab of the sheet into a level table file. The three button methods differ only in the
 * tab, the folder label and the challenge flag that they hand to Load_Data, which reads the
 * current table, downloads the tab, converts its rows, has the result checked and then writes it.
 * The chosen generation selects both the tab and the output folder, though the challenge tab is
 * the same for all generations.
 */
#include "load_data_level_from_gg_sheet.h"

#include <nlohmann/json.hpp>

#include "app/check_content.h"
#include "engine/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json_reading.h"
#include "http_get.h"
#include "level_rows.h"

namespace fs = std::filesystem;

fs::path Load_Data_Level_From_GG_Sheet::_Btn_Load_Data_Normal_On_Click() const {
    return Load_Data(Get_Uri_Normal(), "Normal", false);
}

fs::path Load_Data_Level_From_GG_Sheet::_Btn_Load_Data_Very_Hard_On_Click() const {
    return Load_Data(Get_Uri_Very_Hard(), "Very_Hard", false);
}

fs::path Load_Data_Level_From_GG_Sheet::_Btn_Load_Data_Challenge_On_Click() const {
    return Load_Data(m_Uri_Challenge, "Challenge", true);
}

std::string Load_Data_Level_From_GG_Sheet::Get_Forder() const {
    return By_Generation("Load_Data_From_Json", "Load_Data_V_0_1_9", "Load_Data_V_0_2_0");
}

std::string Load_Data_Level_From_GG_Sheet::Get_Name_File() const {
    return By_Generation("Level", "LV_V_0_1_9", "LV_V_0_2_0");
}

std::string Load_Data_Level_From_GG_Sheet::Get_Uri_Normal() const {
    return By_Generation(m_Uri_Normal_10_Minutes_Normal, m_Uri_Normal_10_Minutes_V_0_1_9, m_Uri_Normal_V_0_2_0);
}

std::string Load_Data_Level_From_GG_Sheet::Get_Uri_Very_Hard() const {
    return By_Generation(m_Uri_Hard_10_Minutes_Normal, m_Uri_Hard_10_Minutes_V_0_1_9, m_Uri_Very_Hard_V_0_2_0);
}

// The last branch is the fallback, so any value other than the two tested ones gives `normal`.
std::string Load_Data_Level_From_GG_Sheet::By_Generation(std::string normal, std::string v_0_1_9,
                                                         std::string v_0_2_0) const {
    return m_Type_Mode_Build == Type_Mode_Build::V_0_1_9   ? v_0_1_9
           : m_Type_Mode_Build == Type_Mode_Build::V_0_2_0 ? v_0_2_0
                                                           : normal;
}

fs::path Load_Data_Level_From_GG_Sheet::Load_Data(const std::string& tab, std::string_view track,
                                                  bool is_Challenge_Mode) const {
    const std::string_view file_Name = is_Challenge_Mode ? "levels_challenge.json" : "levels_main.json";
    const auto current =
        engine::parse_json<nlohmann::ordered_json>(engine::read_json_file(m_Asset_Folder / "data" / file_Name));
    const std::string reply = Http_Get(m_URI_ORIGINAL + Escape_For_Address(tab), m_Timeout_Seconds);
    const std::string table = Make_Level_Table(Read_Level_Rows(reply), is_Challenge_Mode, current).dump(2) + "\n";
    // This throws on a refused table, so it has to come before the output folder is made or an
    // earlier result is replaced.
    Require_Accepted(file_Name, table);

    // The track keeps apart two tables that are both named levels_main.json. For V_0_2_0 and
    // Very_Hard the path is Load_Data_V_0_2_0/Data_LV_V_0_2_0_Very_Hard/levels_main.json.
    const fs::path folder = m_Output_Folder / Get_Forder() / fmt::format("Data_{}_{}", Get_Name_File(), track);
    fs::create_directories(folder);
    engine::replace_file(folder / file_Name, table);
    return folder / file_Name;
}

// Runs the content checks on a mirror of the game's assets in which the new table stands in for the old.
void Load_Data_Level_From_GG_Sheet::Require_Accepted(std::string_view file_Name, const std::string& table) const {
    const engine::TemporaryFolder mirror;
    // The data folder is copied, not linked, because a table in it is replaced below, and through
    // a link that would change the real assets.
    fs::copy(m_Asset_Folder / "data", mirror.path() / "data", fs::copy_options::recursive);
    // The paths are made absolute because a relative link target is resolved from the folder that
    // holds the link.
    for (const fs::path& entry : fs::directory_iterator(fs::absolute(m_Asset_Folder))) {
        if (entry.filename() != "data") fs::create_symlink(entry, mirror.path() / entry.filename());
    }
    engine::replace_file(mirror.path() / "data" / file_Name, table);

    const engine::Application application({.asset_dir = mirror.path()});
    // All problems are gathered before throwing, so one run names every one of them.
    std::string complaints;
    for (const Content_Problem& problem : Check_Content(Content_Check::Quick).all)
        complaints += "\n  " + problem.Describe();
    if (!complaints.empty()) throw std::runtime_error("the game would not accept these levels:" + complaints);
}
