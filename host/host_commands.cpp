// The registry of the runner's feature commands and its strict number readers.
#include "host_commands.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>

namespace host {
namespace {
struct Entry {
    HostCommand fn;
    std::string usage;
    std::string group;
};
// The map is built on first use. Features register from static initialisers in other files, whose
// order is not fixed, so a plain global here might not exist yet when the first of them runs.
std::map<std::string, Entry>& commands() {
    static std::map<std::string, Entry> c;
    return c;
}
}  // namespace

// A second registration under the same name replaces the first. The result is always true, which
// lets callers register by initialising a constant.
bool registerHostCommand(const std::string& name, HostCommand fn, std::string usage, std::string group) {
    commands()[name] = {std::move(fn), std::move(usage), std::move(group)};
    return true;
}

bool runHostCommand(const std::string& name, std::istream& args, std::ostream& out) {
    auto it = commands().find(name);
    if (it == commands().end()) return false;
    it->second.fn(args, out);
    return true;
}

std::vector<std::pair<std::string, std::string>> hostCommandUsages(const std::string& group) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, e] : commands())
        if (e.group == group) out.emplace_back(name, e.usage);
    return out;
}

bool readInt(std::istream& args, long long& out) {
    std::string word;
    if (!(args >> word)) return false;
    const char* end = word.data() + word.size();
    // from_chars takes no leading '+', so it is stepped over: "+7" gives 7. "1.5" stops at the
    // dot, short of the end, and is refused.
    auto [at, ec] = std::from_chars(word.data() + (word[0] == '+' ? 1 : 0), end, out);
    return ec == std::errc() && at == end;
}

bool readNumber(std::istream& args, double& out) {
    std::string word;
    if (!(args >> word)) return false;
    const char* end = word.data() + word.size();
    auto [at, ec] = std::from_chars(word.data() + (word[0] == '+' ? 1 : 0), end, out);
    // from_chars accepts "inf" and "nan" as numbers; the last test refuses them.
    return ec == std::errc() && at == end && std::isfinite(out);
}

}  // namespace host
