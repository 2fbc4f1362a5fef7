// Fetches one tab of the designers' level sheet and writes it as a level table. The table is written only when the
// game's content checks accept it, into a folder of its own from which it can be copied over assets/data/.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/data/named_enum.h"

// The generations of the sheet.
NAMED_ENUM(Type_Mode_Build, Normal, V_0_1_9, V_0_2_0);

class Load_Data_Level_From_GG_Sheet {
public:
    Type_Mode_Build m_Type_Mode_Build = Type_Mode_Build::Normal;
    std::string m_Uri_Normal_10_Minutes_Normal = "Normal_10p";
    std::string m_Uri_Hard_10_Minutes_Normal = "H_10p";
    std::string m_Uri_Normal_10_Minutes_V_0_1_9 = "Normal_V_0_1_9";
    std::string m_Uri_Hard_10_Minutes_V_0_1_9 = "Hard_V_0_1_9";
    std::string m_Uri_Normal_V_0_2_0 = "Normal_V_0_2_0";
    std::string m_Uri_Very_Hard_V_0_2_0 = "Very_Hard_V_0_2_0";
    std::string m_Uri_Challenge = "Challenge Level";
    std::string m_URI_ORIGINAL;  // the tab's name is appended to it

    std::filesystem::path m_Asset_Folder;
    std::filesystem::path m_Output_Folder;
    int m_Timeout_Seconds = 30;

    // Each returns the file that it wrote, or throws and changes nothing.
    std::filesystem::path _Btn_Load_Data_Normal_On_Click() const;
    std::filesystem::path _Btn_Load_Data_Very_Hard_On_Click() const;
    std::filesystem::path _Btn_Load_Data_Challenge_On_Click() const;

private:
    std::string Get_Forder() const;
    std::string Get_Name_File() const;
    std::string Get_Uri_Normal() const;
    std::string Get_Uri_Very_Hard() const;
    std::string By_Generation(std::string normal, std::string v_0_1_9, std::string v_0_2_0) const;

    std::filesystem::path Load_Data(const std::string& tab, std::string_view track, bool is_Challenge_Mode) const;
    void Require_Accepted(std::string_view file_Name, const std::string& table) const;
};
