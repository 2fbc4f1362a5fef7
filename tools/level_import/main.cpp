// The `level_import` program: brings a tab of the level sheet into the game's tables.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "load_data_level_from_gg_sheet.h"

// The options write straight into `importer`, and the callback of the chosen subcommand then calls
// one of its load methods, all inside `program.parse`.
int main(int argc, char** argv) {
    using Importer = Load_Data_Level_From_GG_Sheet;
    Importer importer;
    importer.m_Asset_Folder = NIGHTLATCH_ASSET_DIR;

    // The accepted names come from the enum itself, so a new generation needs no change here.
    std::vector<std::string> generations;
    for (const auto& member : kEnumMembers<Type_Mode_Build>) generations.emplace_back(member.name);

    CLI::App program("Fetches a tab of the level sheet as JSON and writes it as a level table.", "level_import");
    // With fallthrough, the shared options may also follow the subcommand's name, as in `normal
    // --out DIR`.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--base-address", importer.m_URI_ORIGINAL, "The tab's name is appended to this")->required();
    program.add_option("--out", importer.m_Output_Folder, "Where to write")->required();
    program.add_option("--timeout", importer.m_Timeout_Seconds, "Seconds")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // The membership check runs before this function does, so the name is known to be in the enum
    // when the lookup is dereferenced.
    program
        .add_option_function<std::string>(
            "--generation",
            [&](const std::string& name) { importer.m_Type_Mode_Build = *Enum_From_Name<Type_Mode_Build>(name); },
            "Which tabs to read (default Normal)")
        ->check(CLI::IsMember(generations));

    // `load` is captured by value because the callback runs after this lambda has returned.
    const auto add_Command = [&](const char* name, const char* about, std::filesystem::path (Importer::*load)() const) {
        program.add_subcommand(name, about)->callback([&importer, load] {
            fmt::print("Wrote {}\n", (importer.*load)().string());
        });
    };
    add_Command("normal", "The main nights", &Importer::_Btn_Load_Data_Normal_On_Click);
    add_Command("very-hard", "The very hard variant of the main nights", &Importer::_Btn_Load_Data_Very_Hard_On_Click);
    add_Command("challenge", "The challenge nights", &Importer::_Btn_Load_Data_Challenge_On_Click);

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, and `exit` prints the text and gives
        // the matching code. This handler must precede the one for std::exception, its base class.
        return program.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "level_import: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
