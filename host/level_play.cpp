// The runner's level commands: `play` (one level to its end) and `autoplay N`.
#include <istream>
#include <map>
#include <ostream>

#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/level/auto_player.h"
#include "host_commands.h"

namespace host {

namespace {
std::map<std::string, HostCommand>& commands() {
    static std::map<std::string, HostCommand> c;
    return c;
}

void playOne(std::ostream& out) {
    const game::AutoplayResult r = game::autoplayLevel();
    out << r.text() << "\n";
    engine::Settings::instance().commit();
    engine::LocalClock::advance(r.moves * 3.0 + 30.0);  // the level's play time, and back home
}

const bool kRegistered = [] {
    registerHostCommand("play", [](std::istream&, std::ostream& out) { playOne(out); });
    registerHostCommand("autoplay", [](std::istream& args, std::ostream& out) {
        int n = 0;
        if (!(args >> n) || n < 1 || n > 4600) {
            out << "error: autoplay wants a count 1..4600\n";
            return;
        }
        for (int i = 0; i < n; ++i) playOne(out);
    });
    return true;
}();
}  // namespace

bool registerHostCommand(const std::string& name, HostCommand fn) {
    commands()[name] = std::move(fn);
    return true;
}

bool runHostCommand(const std::string& name, std::istream& args, std::ostream& out) {
    auto it = commands().find(name);
    if (it == commands().end()) return false;
    it->second(args, out);
    return true;
}

}  // namespace host
