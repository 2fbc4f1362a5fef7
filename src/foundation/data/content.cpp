/*
 * Fills the game's tables from their files in a fixed order. The constructor walks kTableFiles,
 * and each reader writes into the Content under construction, while problems gather in one member,
 * so a bad file stops only those that lean on it. content() keeps one instance in the
 * application's state.
 */
#include "foundation/data/content.h"

#include <set>

#include "engine/application.h"
#include "foundation/data/reading/table_readers.h"

namespace {

// A file named as another's `after` must stand above it, or the dependent one is passed over every
// time. Such links chain: if ranks.json fails, characters.json is skipped, and so is chests.json.
constexpr Table_File kTableFiles[] = {
    {"devices.json", Read_Devices},
    {"build_tabs.json", Read_Build_Tabs, "devices.json"},
    {"gifts.json", Read_Gifts},
    {"computer_players.json", Read_Computer_Players},
    {"umbrith_names.json", Read_Player_Names},
    {"ranks.json", Read_Ranks},
    {"characters.json", Read_Characters, "ranks.json"},
    {"monster_skills.json", Read_Monster_Skills},
    {"monsters.json", Read_Monsters},
    {"levels_main.json", Read_Main_Levels},
    {"levels_challenge.json", Read_Challenge_Levels},
    {"levels_story.json", Read_Story_Levels},
    {"story_missions.json", Read_Story_Missions},
    {"story_dialogue.json", Read_Story_Dialogue, "levels_story.json"},
    {"match_texts.json", Read_Match_Texts},
    {"quests.json", Read_Quests},
    {"perks.json", Read_Perks, "levels_main.json"},
    {"avatars.json", Read_Avatars},
    {"titles.json", Read_Titles},
    {"chests.json", Read_Chests, "characters.json"},
    {"shop.json", Read_Shop},
    {"free_rewards.json", Read_Free_Rewards},
    {"home_sprites.json", Read_Home_Sprites},
    {"match_sprites.json", Read_Match_Sprites},
    {"effects.json", Read_Effects},
};

}  // namespace

std::span<const Table_File> Get_Table_Files() {
    return kTableFiles;
}

Content::Content() : Content(engine::app().asset_path("data")) {}

Content::Content(const std::filesystem::path& folder) {
    // A file that leans on a half-read one is passed over: its complaints would only be echoes.
    std::set<std::string_view> read_Whole;
    for (const Table_File& file : kTableFiles) {
        if (!file.after.empty() && !read_Whole.contains(file.after)) continue;
        Table_Node::Read_File(folder / file.name, problems, [&](const Table_Node& root) {
            file.read(root, *this);
            // Comes after the read, so a reader that throws leaves its file out of the set.
            read_Whole.insert(file.name);
        });
    }
}

// Any mode other than Challenge and Story_Level gets the main levels.
const Data_Info_Level_Manager& Content::Get_Levels(Type_Mode_Gameplay mode) const {
    if (mode == Type_Mode_Gameplay::Challenge) return challenge_Levels;
    return mode == Type_Mode_Gameplay::Story_Level ? story_Levels : main_Levels;
}

const Content& content() {
    return engine::app().state<Content>();
}
