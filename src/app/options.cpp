/*
 * Binds each command-line option to a field of Options, whose starting values stand for whatever
 * the user leaves out. A parse that ends early yields an exit code instead of options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace vq {

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.engine = {.dataFolder = DefaultDataFolder()}};
    // The parser needs a vector to fill with two numbers. It starts with the default size, so
    // copying it back after parsing is right without --size too.
    std::vector<int> size{options.engine.size.x, options.engine.size.y};

    CLI::App line("Vosqueth: ride, fly and swim a winged horse.");
    line.add_option("--data-dir", options.engine.dataFolder, "Where progress and settings are kept")->type_name("DIR");
    line.add_option("--server", options.server, "A shared server to play on")->type_name("URL");
    line.add_option("--server-certificate", options.serverCertificate, "A PEM file to trust that server by")
        ->type_name("FILE");
    line.add_option("--scene", options.scene, "The scene to open")->type_name("NAME");
    // The delimiter splits 1280x720 into 1280 and 720, and the range is checked for each.
    line.add_option("--size", size, "The window's size")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    line.add_flag("--headless", options.engine.headless, "Draw without a display");
    line.add_option("--frames", options.frames, "Step N frames of 1/60 s, then exit")
        ->type_name("N")
        ->check(CLI::Range(1, 100'000'000));
    line.add_flag("--house-ads", options.houseAds, "Show the game's own card where an advertisement would be");
    line.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives here as an exception too; exit prints the text and returns 0 for it, and a
        // nonzero code for a real error.
        return line.exit(error);
    }
    options.engine.size = {size[0], size[1]};
    return options;
}

}  // namespace vq
