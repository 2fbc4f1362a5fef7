/*
 * Tries out the assets that the game asks for by name and records what is wrong as problems, so
 * that one run can report many. The rig passes put together a list of needed clips for each rig
 * and hand it to Check_Rig, which loads the rig and lets Check_Clip test the entries one by one.
 * Effects are tested by loading them, sounds and pictures by looking them up. Much of what is
 * needed is read from content(), so the tables decide which rigs and clips are asked for.
 */
#include "foundation/data/check_assets.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "engine/animation/rig_data.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/graphics/effect.h"
#include "engine/graphics/sprite.h"
#include "foundation/data/content.h"
#include "foundation/data/sound_types.h"
#include "foundation/my_extensions.h"

namespace {

// What is expected of one clip. With only a name given, it is enough that the clip exists.
struct Needed_Clip {
    std::string_view name;
    std::string_view event = {};  // the game acts on it, so it must come exactly once
    float longest = 0;            // seconds; 0 is any length
};
using Needed_Clips = std::vector<Needed_Clip>;

constexpr Needed_Clip kDie{.name = "die", .longest = 3};  // the body is removed after that

void Check_Clip(const engine::RigData& rig, const Needed_Clip& needed, const std::string& file,
                Content_Problems& problems) {
    const auto complain = [&](std::string rule) {
        problems.Add_Missing_Asset(file, fmt::format("clips.{}", needed.name), std::move(rule));
    };
    const engine::RigClip* clip = rig.find_clip(needed.name);
    // A missing clip gets this one problem, as there is nothing left to measure. A clip that
    // exists can get two, one for its events and one for its length.
    if (!clip) return complain("the game plays this clip, but there is none");
    if (!needed.event.empty() && clip->count_events(needed.event) != 1) {
        complain(fmt::format("must have exactly one \"{}\" event", needed.event));
    }
    // The limit itself is allowed: a "die" clip of 3 s passes and one of 3.1 s does not.
    if (needed.longest > 0 && clip->duration > needed.longest)
        complain(fmt::format("must last {} s at most", needed.longest));
}

void Check_Rig(std::string_view name, const Needed_Clips& clips, Content_Problems& problems) {
    const std::string file = fmt::format("rigs/{}.json", name);
    try {
        const engine::RigData& rig = engine::rig_data(name);
        for (const Needed_Clip& clip : clips) Check_Clip(rig, clip, file, problems);
    } catch (const std::exception& error) {
        // A rig that cannot be loaded gives one problem without a clip name, and the rigs after it
        // are still checked.
        problems.Add_Missing_Asset(file, "", error.what());
    }
}

void Check_Character_Rigs(Content_Problems& problems) {
    for (const Type_Character character : kAllCharacters) {
        Needed_Clips clips{{"idle"}, {"run"}, {"shop"}};
        if (character == Type_Character::Raven) clips.push_back({"Idle"});
        const std::string& first = content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(false, character);
        const std::string& second = content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(true, character);
        Check_Rig(first, clips, problems);
        // Both flags may lead to the same rig; a second check would only report its problems
        // twice.
        if (second != first) Check_Rig(second, clips, problems);
    }
}

void Check_Monster_Rigs(Content_Problems& problems) {
    for (const Data_Info_Boss& monster : content().monsters.m_All_Info_Boss) {
        const bool is_Medusa = monster.type_Boss == Type_Player::Boss_Medusa;
        // Leans on the order of Type_Player: kinds 100 to 107 need a "run" clip, and those from
        // Goblin_Armor_Normal_Boss (108) on need "move".
        const bool runs = monster.type_Boss < Type_Player::Goblin_Armor_Normal_Boss;
        Needed_Clips clips{{"idle"}, {runs ? "run" : "move"}, {"attack", "attack"}, kDie};
        // Only these three skills ask for a clip of their own. With Skill_C, Boss_Medusa needs
        // "attack-1" and any other monster "attack-2", each with exactly one "attack" event.
        for (const Type_Skill_Boss skill : monster.m_Pool_Skill) {
            if (skill == Type_Skill_Boss::Skill_C) clips.push_back({is_Medusa ? "attack-1" : "attack-2", "attack"});
            if (skill == Type_Skill_Boss::Skill_N) clips.push_back({is_Medusa ? "attack2-1" : "attack2", "attack"});
            if (skill == Type_Skill_Boss::Skill_P) clips.push_back({"summon", "summon"});
        }
        Check_Rig(content().skeletons.Get_Skeleton_Asset_Boss(monster.type_Boss), clips, problems);
    }
}

void Check_Golem_Rigs(Content_Problems& problems) {
    // Walks the enum itself, so a golem added to Type_Golem is checked without a change here.
    for (const auto& [golem, name] : kEnumMembers<Type_Golem>) {
        Needed_Clips clips{{"idle"}, {"run"}, {"attack", "attack"}, kDie};
        if (golem == Type_Golem::Golem_Fire) clips.push_back({"attack-3", "attack"});
        Check_Rig(content().skeletons.Get_Skeleton_Asset_Reference_Asset_Golem(golem), clips, problems);
    }
}

void Check_Device_Rigs(Content_Problems& problems) {
    // No table names these rigs, so a renamed rig or clip has to be changed here by hand. No entry
    // sets an event or a length.
    const std::pair<std::string_view, Needed_Clips> rigs[] = {
        {"cross", {{"start"}, {"idle"}, {"end"}}},
        {"pierce-turret", {{"u2"}, {"u3"}, {"u4"}}},
        {"vines-door", {{"raise"}, {"idle"}}},
        {"vines-monster", {{"raise"}, {"idle"}}},
        {"shield", {{"loop"}}},
        {"fire-explosion", {{"explode"}}},
        {"door-repair", {{"loop"}}},
        {"door-attack", {{"attack"}}},
        {"garlic", {{"loop"}}},
        {"aura-fire", {{"loop"}}},
        {"aura-tree", {{"loop"}}},
    };
    for (const auto& [name, clips] : rigs) Check_Rig(name, clips, problems);
    for (const std::string& tower : content().tower_Rigs.m_Anim_Energy_Tower) Check_Rig(tower, {{"spin"}}, problems);
}

// Those that the table names must exist, and every file of the folder must load.
void Check_Effects(Content_Problems& problems) {
    // A set, so an effect that is both in the table and in the folder is loaded once.
    std::set<std::string> names(content().effects.m_All_Effects.begin(), content().effects.m_All_Effects.end());
    // With an error code the iterator does not throw when the folder cannot be opened; the loop
    // then runs zero times and the table's names are still checked.
    std::error_code no_Folder;
    for (const auto& entry : std::filesystem::directory_iterator(engine::app().asset_path("effects"), no_Folder)) {
        names.insert(entry.path().stem());
    }
    for (const std::string& name : names) {
        // The try stands inside the loop, so one broken effect does not hide the next.
        try {
            engine::effect(name);
        } catch (const std::exception& error) {
            problems.Add_Missing_Asset(fmt::format("effects/{}.json", name), "", error.what());
        }
    }
}

void Check_Sounds(Content_Problems& problems) {
    for (const auto& [sound, member] : kEnumMembers<Type_Sound>) {
        // A sound's file name is its enum member in lower case, so renaming a member means
        // renaming its file.
        const std::string name = MyExtensions::To_Lower(member);
        if (!engine::find_audio_clip(name))
            problems.Add_Missing_Asset(fmt::format("audio/{}.wav", name), "",
                                       "the game plays this sound, but there is none");
    }
}

// The build lists every picture that the code names itself; tables and rigs are checked where they are read.
void Check_Pictures_Named_In_Code(Content_Problems& problems) {
    constexpr std::string_view kList = "art/named-in-code.txt";
    std::ifstream list(engine::app().asset_path(kList));
    if (!list)
        problems.Add_Missing_Asset(std::string(kList), "", "the list of pictures that the code draws is missing");
    // If the list could not be opened, the first getline fails and the missing list stays the only
    // problem. Blank lines are skipped.
    for (std::string name; std::getline(list, name);) {
        if (!name.empty() && !engine::find_sprite(name))
            problems.Add_Missing_Asset(std::string(kList), name, "the code draws this picture, but there is none");
    }
}

}  // namespace

// No pass needs the result of another; their order only sets the order in which problems are
// found.
void Check_Assets(Content_Problems& problems) {
    Check_Character_Rigs(problems);
    Check_Monster_Rigs(problems);
    Check_Golem_Rigs(problems);
    Check_Device_Rigs(problems);
    Check_Effects(problems);
    Check_Sounds(problems);
    Check_Pictures_Named_In_Code(problems);
}
