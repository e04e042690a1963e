// game-host: boots the game on the stand-in engine and runs a script or commands from stdin.
#include <fstream>
#include <iostream>

#include "host_runner.h"

int main(int argc, char** argv) {
    host::Options options;
    options.assetsDir = GAME_DEFAULT_ASSETS;
    std::string error;
    if (!host::parseOptions(argc, argv, options, error)) {
        std::cerr << "game-host: " << error << "\n"
                  << "usage: game-host [--data DIR] [--assets DIR] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"] "
                     "[--script FILE] [--autoplay N]\n";
        return 2;
    }
    host::Runner runner(options, std::cout);
    if (!runner.boot()) {
        std::cerr << "game-host: cannot start\n";
        return 1;
    }
    if (options.autoplay > 0) {
        runner.command("autoplay " + std::to_string(options.autoplay));
        return 0;
    }
    if (options.script.empty()) return runner.runScript(std::cin);
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "game-host: cannot read " << options.script << "\n";
        return 2;
    }
    return runner.runScript(script);
}
