// SQL run on a save while the game is not running, as a script or a damaged disk might.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// The first column of every row that the statements answer, one after the other, NULL as "NULL". Throws when the file
// cannot be opened or a statement fails.
inline std::string Run_Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    std::string answer, failure;
    if (opened == SQLITE_OK) {
        const auto take = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) += values[0] ? values[0] : "NULL";
            return 0;
        };
        if (sqlite3_exec(database, sql.c_str(), take, &answer, nullptr) != SQLITE_OK)
            failure = sqlite3_errmsg(database);
    } else {
        failure = sqlite3_errstr(opened);
    }
    sqlite3_close(database);
    if (!failure.empty()) throw std::runtime_error(file.string() + ": " + failure);
    return answer;
}
