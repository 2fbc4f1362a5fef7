// The `playtest` program: the game without a window, for developers.

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <ctime>

#include "playtest/commands/commands.h"

namespace {

// strptime returns null on a mismatch, or else the first character that it did not use. Testing
// both refuses a bare "2027-01-05" as well as "2027-01-05T09:00:00Z", where the Z is left over.
engine::LocalTime Parse_Time(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end) throw CLI::ValidationError("--now", text + " is not a time like 2027-01-05T09:00:00");
    // timegm takes the fields as they stand, so the time zone of the machine does not shift the
    // clock.
    return engine::LocalTime(std::chrono::seconds(timegm(&time)));
}

}  // namespace

int main(int argc, char** argv) {
    // The commands keep a reference to this and read it while parsing, so it must outlive `parse`.
    Playtest::Options options;
    CLI::App program("Plays Nightlatch without a window, as fast as it will go.", "playtest");
    // Subcommands inherit the fallthrough setting when they are added, so it is set before the
    // commands are.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--seed", options.seed, "The same seed, clock and input give the same game")->type_name("N");
    program.add_option("--data-dir", options.data_dir, "Keep the saves here instead of in a fresh temporary folder")
        ->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { options.now = Parse_Time(text); },
            "The wall clock at launch (default 2027-01-05T09:00:00)")
        ->type_name("TIME");

    Add_Script_Command(program, options);
    Add_Monkey_Command(program, options);
    Add_Gallery_Command(program, options);
    Add_Nights_Command(program, options);
    Add_Campaign_Command(program, options);
    Add_Check_Content_Command(program, options);

    try {
        // The chosen command runs inside this call, so its failures end up in the handlers below.
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
