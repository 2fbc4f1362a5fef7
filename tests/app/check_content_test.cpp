/*
 * Runs the content checks on the shipped assets and on temporary folders with known faults, and
 * compares the text that Describe() gives for the problems found. A test prepares its files, makes
 * an Application with the asset folder to use, runs the check, and then looks at the lines. The
 * faulty asset folders link to the shipped ones wherever nothing is to be changed, so just the
 * faulty part is written anew. The Application has to exist while the check runs, but the lines
 * are plain strings and outlive it.
 */
#include "app/check_content.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "support/bytes_read.h"

namespace {

namespace fs = std::filesystem;

TEST(Check_Content, NothingIsMissingFromTheShippedContent) {
    const engine::Application app{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    // Binding the member `all` to the loop keeps the whole temporary result alive until the loop
    // ends. Each problem is a failure of its own, so one run lists them together.
    for (const Content_Problem& problem : Check_Content(Content_Check::Thorough).all)
        ADD_FAILURE() << problem.Describe();
}

// A map that a designer is making, checked before any mode lists it, beside one that could never be read, whose name is
// not UTF-8, one of two gigabytes, a pipe and a folder: each is named by its file as given, shown escaped, and its
// line. The pipe would block the check for ever.
TEST(Check_Content, ChecksTheMapFilesItIsGiven) {
    const engine::Application app{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    const engine::TemporaryFolder scratch;
    const fs::path shipped = fs::path(NIGHTLATCH_ASSET_DIR) / "maps/porch.txt";
    const fs::path draft = scratch.path() / "draft.txt", missing = scratch.path() / "miss\xE9.txt",
                   huge = scratch.path() / "huge.txt";
    std::ifstream in(shipped);
    std::ofstream out(draft);
    // The draft is the shipped map with one row changed: its B moves from column 15 to column 18,
    // the column named in the expected line, and the row keeps its 20 characters.
    for (std::string line; std::getline(in, line);)
        out << (line == "        #.=.#.B....#" ? "        #.=.#....B.#" : line) << "\n";
    // The stream lives to the end of the test, so without closing it here the check might read a
    // draft whose last rows are still in the buffer.
    out.close();
    std::ofstream(huge) << "theme inn\n";
    fs::resize_file(huge, std::uintmax_t{2} << 30);

    const std::uint64_t before = Bytes_Read();
    const fs::path pipe = scratch.path() / "pipe.txt", folder = scratch.path() / "folder.txt";
    ::mkfifo(pipe.c_str(), 0644);
    fs::create_directory(folder);
    const Content_Problems problems = Check_Map_Files({shipped, draft, missing, huge, pipe, folder});
    // The limit is 1,048,576 bytes for the six paths together, against 2,147,483,648 in the huge
    // file alone.
    EXPECT_LE(Bytes_Read() - before, std::uint64_t{1} << 20)
        << "the file of two gigabytes is read no further than a map";
    std::vector<std::string> lines;
    for (const Content_Problem& problem : problems.all) lines.push_back(problem.Describe());
    // ElementsAre also fixes the order, which is that of the paths given, and leaves no room for a
    // line about the shipped map. The byte E9 must come out as the four characters \xE9.
    EXPECT_THAT(lines, testing::ElementsAre(draft.string() + ", line 14, column 18: a bed must be within 2 columns of "
                                                             "its door, and at most 2 rows below it or 3 above",
                                            scratch.path().string() + "/miss\\xE9.txt: cannot be read",
                                            huge.string() + ", line 2: a map is at most 128 tiles wide",
                                            pipe.string() + ": not a file", folder.string() + ": not a file"));
}

// The shipped tables, maps and pictures beside no sounds, no effects and one faulty rig.
TEST(Check_Content, NamesEachMissingRigClipEventEffectAndSound) {
    const engine::TemporaryFolder scratch;
    const fs::path& assets = scratch.path();
    for (const char* folder : {"data", "maps", "art"})
        fs::create_symlink(fs::path(NIGHTLATCH_ASSET_DIR) / folder, assets / folder);
    fs::create_directory(assets / "rigs");
    // Three faults in one rig: there is no `run` clip, `attack` has no event, and `die` lasts 4 s
    // instead of 3. The `idle` clip is the control and must not be mentioned.
    std::ofstream(assets / "rigs/golem_tree.json")
        << R"({"parts": [], "clips": {"idle": {"duration": 1}, "attack": {"duration": 1}, "die": {"duration": 4}}})";

    std::vector<std::string> lines;
    {
        const engine::Application app{{.asset_dir = assets}};
        const Content_Problems problems = Check_Content(Content_Check::Quick);
        // The list is not empty here, yet missing or faulty assets of these kinds must not count
        // as a broken rule.
        EXPECT_FALSE(problems.Has_Broken_Rule());
        for (const Content_Problem& problem : problems.all) lines.push_back(problem.Describe());
    }

    // Beginnings are matched, and other lines are allowed, since the empty places for effects and
    // sounds bring more problems than these.
    for (const char* start :
         {"rigs/student.json: ", "rigs/golem_tree.json, clips.run: the game plays",
          "rigs/golem_tree.json, clips.attack: must have exactly one", "rigs/golem_tree.json, clips.die: must last 3 s",
          "effects/stun.json: ", "audio/boss_appear.wav: "}) {
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith(start)));
    }
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("golem_tree.json, clips.idle"))));
}

// The shipped content with a few pictures taken out of the art index: one named by a table, one by a figure and
// one by a rig's parts.
TEST(Check_Content, NamesEachMissingPicture) {
    const engine::TemporaryFolder scratch;
    const fs::path& assets = scratch.path();
    const fs::path shipped = NIGHTLATCH_ASSET_DIR;
    for (const char* entry : {"data", "maps", "rigs", "effects", "audio"})
        fs::create_symlink(shipped / entry, assets / entry);
    fs::create_directory(assets / "art");
    for (const fs::directory_entry& page : fs::directory_iterator(shipped / "art")) {
        // The index must not be linked: opening the link for writing below would overwrite the
        // shipped index itself.
        if (page.path().filename() != "index.json")
            fs::create_symlink(page.path(), assets / "art" / page.path().filename());
    }

    // The lines are compared whole, so `avatars[27]` depends on the order of the shipped
    // avatars.json. The last picture is one that the code draws by name.
    const std::pair<const char*, const char*> removed[] = {
        {"avatars/owl", R"(avatars.json, avatars[27].sprite: there is no picture "avatars/owl")"},
        {"busts/miner", R"(characters.json, characters.Miner.figure: there is no picture "busts/miner")"},
        {"student/head", R"(rigs/student.json: rigs/student.json: there is no sprite named "student/head")"},
        {"marks/owner", "art/named-in-code.txt, marks/owner: the code draws this picture, but there is none"},
    };
    auto index = nlohmann::json::parse(std::ifstream(shipped / "art/index.json"));
    // Fails at once, naming the picture, if the shipped index no longer has it; otherwise the test
    // would be removing nothing.
    for (const auto& [sprite, line] : removed) ASSERT_EQ(index.at("sprites").erase(sprite), 1u) << sprite;
    std::ofstream(assets / "art/index.json") << index;

    std::vector<std::string> lines;
    {
        const engine::Application app{{.asset_dir = assets}};
        for (const Content_Problem& problem : Check_Content(Content_Check::Quick).all)
            lines.push_back(problem.Describe());
    }
    for (const auto& [sprite, line] : removed) EXPECT_THAT(lines, testing::Contains(line)) << sprite;
}

}  // namespace
