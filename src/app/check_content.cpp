/*
 * Gathers the problems noted while the content was read, then adds those found by checking it
 * against the assets and maps. Loose map files take a similar path of their own. Both hold back
 * the deeper checks once a rule is broken, and return the problems for the caller to act on.
 */
#include "app/check_content.h"

#include "foundation/data/check_assets.h"
#include "foundation/data/content.h"
#include "match/map/check_maps.h"
#include "match/map/map_layout.h"
#include "match/match_content.h"
#include "services/service_content.h"

Content_Problems Check_Content(Content_Check depth) {
    Content_Problems problems = content().problems;
    problems.Add(match_content().problems);
    problems.Add(service_content().problems);
    // The remaining checks look things up in what has been read.
    if (problems.Has_Broken_Rule()) return problems;

    Check_Assets(problems);
    Check_Maps_Fit_Levels(problems);
    if (depth == Content_Check::Thorough) Check_Maps(problems);
    return problems;
}

Content_Problems Check_Map_Files(const std::vector<std::filesystem::path>& files) {
    Content_Problems problems;
    for (const std::filesystem::path& file : files) {
        // Kept apart for each file, so that a broken rule in one does not stop the next from being
        // checked.
        Content_Problems of_File;
        const Map_Layout map = Read_Map_File(file, file.stem().string(), file.string(), of_File);
        // The rules lean on what has been read.
        if (!of_File.Has_Broken_Rule()) Check_Map(map, of_File);
        problems.Add(of_File);
    }
    return problems;
}
