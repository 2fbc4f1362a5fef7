#include "services/local/tips.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"

Tips::Tips() {
    const auto words = [](const nlohmann::json& json) { return Model_Name{json.at("en"), json.at("vi")}; };
    for (const auto& row : nlohmann::json::parse(engine::read_file(engine::app().asset_path("data/tips.json")))) {
        m_Tips.push_back({row.at("picture"), words(row.at("title")), words(row.at("text"))});
    }
    if (m_Tips.empty()) throw std::runtime_error("tips.json holds no tip");
    engine::cosmetic_random().shuffle(m_Tips);
}

const Tip& Tips::Next() {
    return m_Tips[m_Shown++ % m_Tips.size()];
}
