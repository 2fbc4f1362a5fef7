/*
 * Both Add methods append to the one list `all`, so report order is kept, and the kind they set is
 * what Has_Broken_Rule later counts; missing assets alone leave it false.
 */
#include "foundation/data/content_problems.h"

#include <algorithm>
#include <utility>

void Content_Problems::Add_Broken_Rule(std::string file, std::string row, std::string rule) {
    all.push_back({Content_Problem::Kind::Broken_Rule, std::move(file), std::move(row), std::move(rule)});
}

void Content_Problems::Add_Missing_Asset(std::string file, std::string row, std::string rule) {
    all.push_back({Content_Problem::Kind::Missing_Asset, std::move(file), std::move(row), std::move(rule)});
}

bool Content_Problems::Has_Broken_Rule() const {
    return std::ranges::count(all, Content_Problem::Kind::Broken_Rule, &Content_Problem::kind) > 0;
}
