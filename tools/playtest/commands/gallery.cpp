/*
 * Adds the command that tours the gallery's areas, or just the one given with --only, and throws
 * at the end if the gallery has noted problems.
 */
#include "playtest/gallery/gallery.h"

#include "playtest/commands/commands.h"
#include "playtest/gallery/areas.h"

void Add_Gallery_Command(CLI::App& program, const Playtest::Options& options) {
    CLI::App* command = program.add_subcommand("gallery", "Shoot every screen, in both languages, as PNG");
    const CLI::Option* folder = command->add_option("DIR", "Where the pictures go")->required();
    std::vector<std::string> names;
    for (const Gallery_Area& area : kGalleryAreas) names.emplace_back(area.name);
    const CLI::Option* only = command->add_option("--only", "Shoot one area")->check(CLI::IsMember(names));
    const CLI::Option* width =
        command->add_option("--width", "Of a picture, in pixels")->default_val(Playtest::kShotWidth);

    // Copies the option pointers, which belong to the command, and reads their values only when
    // the callback runs, after parsing. The default width is therefore also available through
    // `as`.
    command->callback([=, &options] {
        Gallery gallery(options, folder->as<std::string>(), width->as<int>());
        for (const Gallery_Area& area : kGalleryAreas) {
            if (only->empty() || only->as<std::string>() == area.name) gallery.Tour(area);
        }
        // Problems are printed after the last tour, so those of one area do not hide another's.
        for (const std::string& problem : gallery.Problems()) fmt::print("{}\n", problem);
        if (!gallery.Problems().empty()) {
            throw Playtest_Failure(fmt::format("problems in the gallery: {}", gallery.Problems().size()));
        }
    });
}
