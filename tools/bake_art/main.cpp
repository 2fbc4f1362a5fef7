// bake_art: turns the SVG sheets under assets/art into atlas pages and their index. See docs/art.md.
#include <CLI/CLI.hpp>

#include "baker.h"
#include "preview.h"

int main(int argc, char** argv) {
    std::string input, output, cache, only;
    bool preview = false;
    double zoom = 1;

    CLI::App command("Bakes SVG sheets into atlas pages.");
    command.add_option("input", input, "The art folder, or one sheet with --preview")
        ->required()
        ->check(CLI::ExistingPath);
    command.add_option("output", output, "The folder for the pages, or a PNG file with --preview")->required();
    command.add_option("--cache", cache, "Where drawn sheets are kept between runs (default: OUTPUT/cache)");
    CLI::Option* previewing = command.add_flag("--preview", preview, "Write a labelled contact sheet instead");
    // needs() makes the parser refuse --zoom or --only without --preview, and PositiveNumber keeps
    // out a zero or negative zoom, which would leave the symbols without a size.
    command.add_option("--zoom", zoom, "Magnify the preview")->check(CLI::PositiveNumber)->needs(previewing);
    command.add_option("--only", only, "Preview only the ids that contain this text")->needs(previewing);
    // The macro returns from main by itself on --help or a bad argument, so the code below sees
    // only options that passed their checks.
    CLI11_PARSE(command, argc, argv);

    try {
        if (preview) {
            bake::write_preview(input, output, zoom, only);
        } else {
            // An empty cache means that --cache was not given: with the output `pages`, drawn
            // sheets go to pages/cache.
            bake::bake_all(input, output, cache.empty() ? bake::Path(output) / "cache" : bake::Path(cache));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_art: {}\n", error.what());
        return 1;
    }
    return 0;
}
