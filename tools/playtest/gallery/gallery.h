#pragma once

#include "playtest/playtest.h"

class Gallery;

// A set of pages: a function that brings up each in turn and calls `Shoot`.
struct Gallery_Area {
    std::string_view name;
    void (*pages)(Gallery&);
    bool in_each_language = true;
};

// Takes pictures of screens and notes every label that does not fit. An area is toured once in each language, each time
// on a fresh save, so it should find things by their names rather than by their texts.
class Gallery {
public:
    Gallery(Playtest::Options options, std::filesystem::path folder, int width);

    void Tour(const Gallery_Area& area);
    const std::vector<std::string>& Problems() const { return m_Problems; }

    // Just launched when the area begins.
    Playtest& Game() { return *m_Game; }
    // Lets the opening animations finish, and writes "<area>-<page>-en.png" or "-vi.png".
    void Shoot(std::string_view page, float settle_seconds = 0.5f);
    // Writes one picture of twelve moments, `frames_apart`, of what goes on round a place of the world.
    void Film(std::string_view page, Vec2 place, int frames_apart);

private:
    std::string File_Name(std::string_view page) const;

    Playtest::Options m_Options;
    std::filesystem::path m_Folder;
    int m_Width;
    std::optional<Playtest> m_Game;
    std::string_view m_Area;
    std::string_view m_Language_Code;
    std::vector<std::string> m_Problems;
};
