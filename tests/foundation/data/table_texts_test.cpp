// What the tables say to the player, read as it is written.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/engine_test.h"

namespace {

namespace fs = std::filesystem;

class Table_Texts : public EngineTest {};

// Each text of the table that an ordinary space parts from its unit of time, by its place in the file.
void Find_Loose_Units(const nlohmann::json& value, const std::string& place, std::vector<std::string>& loose) {
    static const std::regex kLooseUnit{R"(\d (s|giây)([ .,;:!?)]|$))"};
    if (value.is_string() && std::regex_search(value.get<std::string>(), kLooseUnit)) loose.push_back(place);
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            Find_Loose_Units(value[i], place + "/" + std::to_string(i), loose);
    }
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) Find_Loose_Units(child, place + "/" + key, loose);
    }
}

// A wrapped line that ends at "for 3" and goes on with "s." reads as two sentences.
TEST_F(Table_Texts, ANumberKeepsItsUnitOfTimeOnItsLine) {
    std::vector<std::string> loose;
    for (const fs::directory_entry& file : fs::directory_iterator(app.asset_path("data"))) {
        if (file.path().extension() != ".json") continue;
        Find_Loose_Units(nlohmann::json::parse(std::ifstream(file.path())), file.path().filename().string(), loose);
    }
    EXPECT_THAT(loose, testing::IsEmpty());
}

}  // namespace
