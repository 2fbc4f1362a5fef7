// What is wrong with the game's content, in words that a designer can act on.
#pragma once

#include <string>
#include <vector>

struct Content_Problem {
    enum class Kind {
        Broken_Rule,    // the game cannot run on it
        Missing_Asset,  // a picture, clip, effect or sound: the game runs without it
    };

    Kind kind = Kind::Broken_Rule;
    std::string file;
    std::string row;  // empty for the file as a whole
    std::string rule;

    // "devices.json, Door.levels[3].health: must be above 0"
    std::string Describe() const { return file + (row.empty() ? "" : ", " + row) + ": " + rule; }
};

struct Content_Problems {
    std::vector<Content_Problem> all;

    void Add_Broken_Rule(std::string file, std::string row, std::string rule);
    void Add_Missing_Asset(std::string file, std::string row, std::string rule);
    void Add(const Content_Problems& more) { all.insert(all.end(), more.all.begin(), more.all.end()); }
    bool Has_Broken_Rule() const;
};
