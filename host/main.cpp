// game-host: boots the game on the stand-in engine and runs a script or commands from stdin.
#include <iostream>

#include "host_runner.h"

int main(int argc, char** argv) {
    host::Options options;
    std::string error;
    if (!host::parseOptions(argc, argv, options, error)) {
        std::cerr << "game-host: " << error << "\n(game-host --help lists the options and commands)\n";
        return 2;
    }
    if (options.help) {
        std::cout << host::helpText();
        return 0;
    }
    host::Runner runner(options, std::cout);
    if (!runner.boot()) return 3;
    if (options.autoplay > 0) {
        runner.command("autoplay " + std::to_string(options.autoplay));
        return runner.finish();
    }
    return runner.run();
}
