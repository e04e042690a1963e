// The runner's checks on the store: `remember KEY`, `expect KEY VALUE|same|more|less`.
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/platform/settings.h"
#include "host_commands.h"

namespace host {
namespace {

// Remembered values live beside the store in the data folder, so they outlive a kill or restart.
std::filesystem::path rememberedFile() {
    // The folder is taken from the path of the store itself, so each data folder has its own
    // remembered values.
    return std::filesystem::path(engine::Settings::instance().path()).parent_path() / "host-remembered.txt";
}

// A missing file just fails the stream: the loop reads nothing and the map comes back empty, which
// expectCommand reports as nothing remembered.
std::map<std::string, std::string> loadRemembered() {
    std::map<std::string, std::string> out;
    std::ifstream in(rememberedFile());
    std::string key, value;
    while (in >> key >> value) out[key] = value;
    return out;
}

// The file is rewritten whole, so a caller must start from loadRemembered() or the other keys are
// lost.
void saveRemembered(const std::map<std::string, std::string>& values) {
    std::ofstream out(rememberedFile(), std::ios::trunc);
    for (const auto& [k, v] : values) out << k << ' ' << v << '\n';
}

// A key that is absent reads as the single word "(none)", so a script can check for absence with
// `expect KEY (none)`.
std::string storedText(const std::string& key) {
    auto& s = engine::Settings::instance();
    return s.has(key) ? s.getString(key) : std::string("(none)");
}

bool asInt(const std::string& text, long long& out) {
    std::istringstream in(text);
    return readInt(in, out);
}

void rememberCommand(std::istream& args, std::ostream& out) {
    std::string key;
    if (!(args >> key)) {
        out << "error: remember KEY\n";
        return;
    }
    auto values = loadRemembered();
    values[key] = storedText(key);
    saveRemembered(values);
    out << "remember: " << key << " = " << values[key] << "\n";
}

void expectCommand(std::istream& args, std::ostream& out) {
    std::string key, want;
    if (!(args >> key >> want)) {
        out << "error: expect KEY VALUE|same|more|less\n";
        return;
    }
    const std::string now = storedText(key);
    // Stays false when more or less meets a value that is no integer, "(none)" included; such a
    // comparison ends as an error and is not counted as 0.
    bool ok = false;
    std::string what = want;
    if (want == "same" || want == "more" || want == "less") {
        const auto values = loadRemembered();
        const auto it = values.find(key);
        if (it == values.end()) {
            out << "error: expect " << key << " " << want << ": nothing remembered\n";
            return;
        }
        // Text for the error line only. With 5 remembered and 7 stored, `expect KEY more` passes,
        // while `expect KEY less` prints "KEY is 7, expected less than 5".
        what = want + " than " + it->second;
        long long a = 0, b = 0;
        if (want == "same") {
            ok = now == it->second;
            what = it->second;
        } else if (asInt(now, a) && asInt(it->second, b)) {
            ok = want == "more" ? a > b : a < b;
        }
    } else {
        ok = now == want;
    }
    if (ok) {
        out << "expect: " << key << " = " << now << "\n";
    } else {
        out << "error: " << key << " is " << now << ", expected " << what << "\n";
    }
}

// Initialising this constant is what registers both commands. registerHostCommand() returns true,
// so the && goes on to the second one.
const bool kRegistered =
    registerHostCommand("remember", rememberCommand, "KEY   keeps the stored value for a later `expect KEY same`", "checks") &&
    registerHostCommand("expect", expectCommand,
                        "KEY VALUE|same|more|less   an error unless the stored value is that (or, against the "
                        "remembered one, the same, more or less)",
                        "checks");

}  // namespace
}  // namespace host
