// The runner's screen and store readers: `buttons`, `status`, `events`, `record`, and `event start|end`.
#include <algorithm>
#include <cctype>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/packed_record.h"
#include "game/app/player_level.h"
#include "game/progress/items/coins.h"
#include "game/progress/lives/lives_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "host_commands.h"
#include "screen_report.h"
#include "screen.h"

namespace host {

// Prints the game's state as text and lets the command line start or end an event of the rotation.
// The commands share small lookups: activityNames turns the slot list into numbers and names,
// kindNamed reads a user's word against it, and slotMeaning gives a record's slot its name and
// range. eventCommand sets the end times and run counts that eventsCommand and whenNext read back.
// The constant at the end registers the commands, while statusLine stays outside the unnamed
// namespace so that other code can call it.
std::string statusLine() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    std::ostringstream line;
    line << "status: level " << game::playerLevel() << " coins " << game::getCoins() << " lives " << game::livesCount();
    if (game::isUnlimitedLives()) line << " (unlimited " << game::unlimitedLivesLeft() << "s)";
    line << " screen " << (scene ? scene->typeName() : "none");
    // topPopup accepts a null scene, so without one the line ends at "screen none".
    if (engine::Node* popup = topPopup(scene)) line << " popup " << screenPath(popup);
    return line.str();
}

namespace {

std::map<int, std::string> activityNames() {
    std::map<int, std::string> out;
    for (const std::string& slot : game::activitySlots()) {
        // A slot is the kind's number, a space and the name, split at the first space so that the
        // name may hold more: "3 Lucky Day" gives 3 and "Lucky Day". Entries without a space are
        // skipped. stoi throws on text that does not begin with a number, so the number has to
        // come first.
        const std::size_t space = slot.find(' ');
        if (space == std::string::npos) continue;
        out[std::stoi(slot.substr(0, space))] = slot.substr(space + 1);
    }
    return out;
}

std::string lower(std::string s) {
    // Underscores become spaces, so "lucky_day" matches "Lucky Day" as a single word. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    for (char& c : s) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The kind a word names: its number, or its name (spaces or underscores); -1 when none.
int kindNamed(const std::string& word) {
    std::istringstream number(word);
    long long k = -1;
    // A word that reads as a number is settled here: out of range it gives -1 and is not tried as
    // a name.
    if (readInt(number, k)) return k >= 0 && k < game::kActivityCount ? static_cast<int>(k) : -1;
    for (const auto& [kind, name] : activityNames())
        if (lower(name) == lower(word)) return kind;
    return -1;
}

// When the rotation may start the idle kind next, in its own terms.
std::string whenNext(const game::ActivitySpec& spec) {
    const std::int64_t now = game::gameClockSeconds();
    const std::int64_t end = game::getActivityEndTime(spec.kind);
    // A kind with its own start function decides for itself, so level and gap say nothing about
    // it.
    if (spec.start) return "by its own test";
    if (game::playerLevel() < spec.minLevel) return "at level " + std::to_string(spec.minLevel);
    std::string when = "now";
    // With a gap of 600, an end at 1000 and now at 1200, 200 seconds have passed and the answer is
    // "in 400s". An end further ahead than the gap, such as 2000 at the same time, counts as no
    // wait, and neither does an end of 0.
    if (end != 0 && now - end < spec.gap && !(end - now > spec.gap))
        when = "in " + std::to_string(end + spec.gap - now) + "s";
    // One run ahead of the lowest count is allowed: with the lowest at 3, a kind at 4 may start
    // and one at 5 has to wait.
    if (game::activityRunCount(spec.kind) - game::lowestActivityRunCount() > 1) when += ", once the others catch up";
    return when;
}

void eventsCommand(std::istream&, std::ostream& out) {
    const auto names = activityNames();
    const std::vector<int>& running = game::runningActivities();
    out << "events: " << running.size() << " of " << game::kMaxRunningActivities << " running at the last home build\n";
    for (int k = 0; k < game::kActivityCount; ++k) {
        const game::ActivitySpec* spec = game::activitySpec(k);
        const auto name = names.find(k);
        out << k << " " << (name == names.end() ? std::string("(no feature)") : name->second);
        // This test has to come before whenNext, which takes the spec by reference and so needs
        // one that exists.
        if (!spec || !spec->timeLeft) {
            out << ": not built\n";
            continue;
        }
        const int left = game::activitySecondsLeft(k);
        out << ": runs " << game::activityRunCount(k);
        if (left > 0) out << ", running, " << left << "s left\n";
        else out << ", idle, next " << whenNext(*spec) << "\n";
    }
}

void eventCommand(std::istream& args, std::ostream& out) {
    std::string how, word;
    args >> how;
    std::vector<std::string> words;
    while (args >> word) words.push_back(word);
    // A last number after the name is the seconds the window has left (at most the whole window).
    long long seconds = -1;
    // At least two words are needed, so a lone number stays the kind: "start 4" means kind 4,
    // while "start 4 60" means kind 4 with 60 seconds left.
    if (words.size() > 1) {
        std::istringstream last(words.back());
        if (readInt(last, seconds)) words.pop_back();
        else seconds = -1;
    }
    std::string name;
    // The remaining words are joined with single spaces, so a name of several words needs no
    // quotes.
    for (const auto& w : words) name += (name.empty() ? "" : " ") + w;
    const int kind = kindNamed(name);
    const game::ActivitySpec* spec = kind < 0 ? nullptr : game::activitySpec(kind);
    // -1 stands for no number given. "end" takes no seconds, and for "start" both 0 and more than
    // the window are refused. A missing spec passes here on purpose, so that the next test can
    // give its own message.
    if ((how != "start" && how != "end") || kind < 0 || (how == "end" && seconds >= 0) ||
        (spec && seconds > spec->window) || (seconds >= 0 && seconds < 1)) {
        out << "error: event start NAME|KIND [SECONDS up to its window] | event end NAME|KIND (`events` lists them)\n";
        return;
    }
    // The map's operator[] adds an empty name for a kind without a slot, so the label is then the
    // number alone.
    const std::string label = std::to_string(kind) + " " + activityNames()[kind];
    if (!spec || !spec->timeLeft) {
        out << "error: event " << label << " has no feature\n";
        return;
    }
    const std::int64_t now = game::gameClockSeconds();
    if (how == "end") {
        // Ended now: the rotation keeps it off for its gap, whether it ran or not.
        const bool was = game::activitySecondsLeft(kind) > 0;
        game::setActivityEndTime(kind, now);
        out << "event: " << label << (was ? " ended" : " was not running; kept off") << " for its gap of " << spec->gap
            << "s; the home drops it at its next build\n";
        return;
    }
    // A running event is left as it is: no second run is counted and its progress is not reset.
    if (game::activitySecondsLeft(kind) > 0) {
        out << "event: " << label << " already runs, " << game::activitySecondsLeft(kind) << "s left\n";
        return;
    }
    // The rotation's own start, without its gates: the window from now, a run counted, the reset.
    if (spec->start) {
        // A refusal returns before the run is counted, the kind is marked as running or the reset
        // is called.
        if (!spec->start()) {
            out << "error: event " << label << ": its own start test refuses now\n";
            return;
        }
    } else {
        // The end time alone sets the time left: with a window of 3600 and 60 seconds asked for,
        // the event ends 60 seconds from now as if most of its window had passed.
        game::setActivityEndTime(kind, now + (seconds > 0 ? seconds : spec->window));
    }
    game::addActivityRun(kind);
    game::markActivityRunning(kind);
    if (spec->reset) spec->reset();
    // Read back from the game instead of assumed, so success is reported just when the event
    // itself has time left.
    const int left = game::activitySecondsLeft(kind);
    if (left <= 0) {
        out << "error: event " << label << " did not start (its time left is " << left << ")\n";
        return;
    }
    out << "event: " << label << " started, " << left << "s left";
    // The level is mentioned but does not stop the start, unlike in whenNext.
    if (game::playerLevel() < spec->minLevel) out << " (below its level " << spec->minLevel << ")";
    out << "; the home shows it from its next build\n";
}

// A slot's meaning and range, from the slot table its record's owner registered.
struct SlotMeaning {
    std::string name;
    long long min = 0, max = 0;
};
bool slotMeaning(const std::string& key, int slot, SlotMeaning& out) {
    const game::RecordSlotTable* table = game::recordSlotTable(key);
    // The sign is tested before the cast, since a negative slot would turn into a huge index. On
    // false, `out` is left as it was.
    if (!table || slot < 0) return false;
    const game::RecordSlot& s = table->slot(static_cast<std::size_t>(slot));
    // A null name becomes an empty string, because building a std::string from a null pointer is
    // undefined. The slot still counts as having a meaning, so its range is printed.
    out = {s.name ? s.name : "", s.min, s.max};
    return true;
}

void recordCommand(std::istream& args, std::ostream& out) {
    std::string key;
    const auto live = game::PackedRecord::liveKeys();
    if (!(args >> key)) {
        out << "record: " << live.size() << " records\n";
        for (const auto& [k, length] : live) out << k << " (" << length << " slots)\n";
        return;
    }
    auto& store = engine::Settings::instance();
    const auto known = std::find_if(live.begin(), live.end(), [&](const auto& e) { return e.first == key; });
    // Either source is enough: a stored key without a live record can be read, and so can a live
    // record that was not stored yet.
    if (!store.has(key) && known == live.end()) {
        out << "error: record " << key << ": no such record (`record` lists them)\n";
        return;
    }
    std::vector<std::int32_t> values = game::PackedRecord::parse(store.has(key) ? store.getString(key) : "");
    const int length = known == live.end() ? 0 : known->second;
    // The list is padded to the live length and not cut. Five stored values for a live record of
    // eight slots show three zeros at the end, while ten stored values all stay visible.
    if (values.size() < static_cast<std::size_t>(length)) values.resize(static_cast<std::size_t>(length), 0);
    out << "record: " << key << ", " << values.size() << " slots" << (store.has(key) ? "" : " (not stored yet)")
        << (known == live.end() ? " (no live record of this key)" : "") << "\n";
    // The loop has no step of its own; i moves past the printed run at the end of the body.
    for (std::size_t i = 0; i < values.size();) {
        SlotMeaning m;
        const bool meant = slotMeaning(key, static_cast<int>(i), m);
        // A run of zeros without meanings is one line.
        std::size_t j = i;
        // With zeros in slots 3 to 5 and a 7 in slot 6, none with a meaning, j stops at 5, "3..5 =
        // 0" is printed and the loop goes on at 6. A zero slot with a meaning ends the run, so
        // that it gets its own line with name and range.
        if (!meant && values[i] == 0) {
            SlotMeaning none;
            while (j + 1 < values.size() && values[j + 1] == 0 && !slotMeaning(key, static_cast<int>(j + 1), none)) ++j;
        }
        if (j > i) out << "  " << i << ".." << j << " = 0\n";
        else {
            out << "  " << i << " = " << values[i];
            if (meant) {
                out << "  " << m.name << " [" << m.min << ".." << m.max << "]";
                // The value is printed as stored and just marked, so a bad slot can be seen as it
                // is.
                if (values[i] < m.min || values[i] > m.max) out << " out of range";
            }
            out << "\n";
        }
        i = j + 1;
    }
}

void buttonsCommand(std::istream&, std::ostream& out) {
    const auto tappable = tappableNodes(engine::Director::instance().getRunningScene());
    // Each path can go back through findByPath, so a line printed here names the node for a later
    // tap.
    for (const Tappable& t : tappable) out << t.path << "\n";
    if (tappable.empty()) out << "(nothing takes a tap)\n";
}

// The lambda is called at once, so initialising this constant performs the registrations.
const bool kRegistered = [] {
    registerHostCommand("buttons", buttonsCommand,
                        "          every node a tap reaches now (visible, enabled, not covered), top of the screen "
                        "first",
                        "inspect");
    registerHostCommand("status", [](std::istream&, std::ostream& out) { out << statusLine() << "\n"; },
                        "           level, coins, lives and the open screen in one line", "inspect");
    registerHostCommand("events", eventsCommand,
                        "           the event rotation: each kind, its name, running and time left, or when it may "
                        "come next",
                        "inspect");
    registerHostCommand("record", recordCommand,
                        "[KEY]      a packed record slot by slot (no KEY: every live record)", "inspect");
    registerHostCommand("event", eventCommand,
                        "start NAME|KIND [SECONDS] | end NAME|KIND   starts one through the rotation's own start "
                        "(its reset; its window, or SECONDS of it left), or ends it now (then it keeps off for its gap)",
                        "shortcuts");
    return true;
}();

}  // namespace
}  // namespace host
