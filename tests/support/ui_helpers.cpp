// Test helpers: taps by path, gestures and recorders.
#include "ui_helpers.h"

#include <gtest/gtest.h>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/node_tap.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/platform/audio.h"

namespace testsupport {

namespace {
// A static inside a function is built on first use, so it is ready whenever the initialiser below
// or another file's start-up code asks for it.
RequestSource& requestSource() {
    static RequestSource source;
    return source;
}
// The initialiser runs once at program start and is there for its side effect. From then on each
// process reset empties the source, so one test's requests do not reach the next; a fixture that
// resets in mid-test has to set its source again.
const bool kResetRegistered = [] {
    engine::addResetHook("test request source", [] { requestSource() = nullptr; });
    return true;
}();

const char* levelText(engine::LogLevel l) {
    switch (l) {
    case engine::LogLevel::Debug: return "DEBUG";
    case engine::LogLevel::Info: return "INFO";
    case engine::LogLevel::Warn: return "WARN";
    case engine::LogLevel::Error: return "ERROR";
    }
    return "?";
}
}  // namespace

// A null root stands for the running scene. The result is null when no scene runs.
engine::Node* nodeAt(std::string_view path, engine::Node* root) {
    if (!root) root = engine::Director::instance().getRunningScene();
    return root ? root->getChildByPath(path) : nullptr;
}

// Looks at direct children and keeps the one with the highest z. The >= lets a later child win a
// tie: with z 0, 5, 5 the third is returned.
engine::Node* frontChildNamed(engine::Node* parent, std::string_view name) {
    engine::Node* front = nullptr;
    if (!parent) return nullptr;
    // Later arrivals of the same z are drawn over earlier ones.
    for (const auto& c : parent->getChildren())
        if (c->getName() == name && (!front || c->getLocalZOrder() >= front->getLocalZOrder())) front = c.get();
    return front;
}

// Takes the middle in the node's own space, (50, 30) for a 100x60 node, and converts it, so the
// position and scale of the node and its parents are counted in.
engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// Finds the node and leaves the tap to the overload below. Failures are reported at the place
// given by where, so the test's own line is named and not this helper's.
bool tapNode(std::string_view path, engine::Node* root, std::source_location where) {
    engine::Node* node = nodeAt(path, root);
    if (!node) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapNode: no node at '" << path << "'";
        return false;
    }
    return tapNode(node, where);
}

bool tapNode(const engine::Node* node, std::source_location where) {
    if (!node) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapNode: null node";
        return false;
    }
    // The dispatcher hands the node to listeners, which may change it; the caller's pointer is not const there.
    auto* target = const_cast<engine::Node*>(node);
    // The path is read before the tap, because a handler may remove the node from the tree or
    // destroy it, and the message below still needs the name.
    const std::string name = engine::nodePath(target);
    const engine::NodeTouch tapped = engine::tapNodeCentre(target);
    using Result = engine::NodeTouch::Result;
    if (tapped.result == Result::Reached) return true;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapNode: " << name << " " << tapped.problem();
    return false;
}

bool tapRefusedNode(std::string_view path, engine::Node* root, std::source_location where) {
    engine::Node* node = nodeAt(path, root);
    if (!node) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapRefusedNode: no node at '" << path << "'";
        return false;
    }
    return tapRefusedNode(node, where);
}

bool tapRefusedNode(const engine::Node* node, std::source_location where) {
    if (!node) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapRefusedNode: null node";
        return false;
    }
    auto* target = const_cast<engine::Node*>(node);
    const std::string name = engine::nodePath(target);
    const engine::NodeTouch tapped = engine::tapNodeCentre(target);
    // Untaken is the one passing result. A covered node fails as well, so the test cannot pass
    // just because something else lay in front of the node.
    if (tapped.result == engine::NodeTouch::Result::Untaken) return true;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapRefusedNode: " << name << " was meant to refuse the tap, but "
                  << (tapped.reached() ? "took it" : tapped.problem());
    return false;
}

// Passes when the tap was stopped by something in front of the node and that cover's description
// contains coveredBy. Part of the name is enough: "Panel" matches "Panel_Cover". The two failures
// have separate messages, so a wrong cover is not mistaken for no cover.
bool tapCoveredNode(const engine::Node* node, std::string_view coveredBy, std::source_location where) {
    if (!node) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapCoveredNode: null node";
        return false;
    }
    auto* target = const_cast<engine::Node*>(node);
    const std::string name = engine::nodePath(target);
    const engine::NodeTouch tapped = engine::tapNodeCentre(target);
    if (tapped.result != engine::NodeTouch::Result::Covered) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapCoveredNode: " << name << " is not covered: "
                      << (tapped.reached() ? "taken by " + tapped.takenBy : tapped.problem());
        return false;
    }
    if (tapped.coveredBy.find(coveredBy) == std::string::npos) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "tapCoveredNode: " << name << " is covered by " << tapped.coveredBy << ", not by "
                      << coveredBy;
        return false;
    }
    return true;
}

void tapAt(engine::Vec2 world) { engine::tapAtWorld(world); }

void touchDown(engine::Vec2 world, int id) { engine::TouchDispatcher::instance().beganAt(id, world); }
void touchMove(engine::Vec2 world, int id) { engine::TouchDispatcher::instance().movedTo(id, world); }
void touchUp(engine::Vec2 world, int id) { engine::TouchDispatcher::instance().endedAt(id, world); }

void touchCancel(engine::Vec2 world, int id) {
    auto& d = engine::TouchDispatcher::instance();
    engine::View* view = engine::Director::instance().getView();
    // Unlike the calls above, which hand over world points, this one passes a point in the view's
    // frame, so the world point is converted first. Without a view it is passed as it is.
    d.touchCancelled(id, view ? view->designToFrame(world) : world);
}

// Makes a whole gesture under one touch id: down at from, the moves, then up at to. A step count
// below 1 is raised to 1, so there is at least one move between down and up.
void drag(engine::Vec2 from, engine::Vec2 to, int steps, int id) {
    touchDown(from, id);
    if (steps < 1) steps = 1;
    // Starts at 1 because the touch down already gave the starting point. From (0, 0) to (100, 0)
    // in 4 steps the moves land at x 25, 50, 75 and 100, so the last one is at the end before the
    // finger lifts. The cast keeps i / steps from being cut to 0 by integer division.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

// The hook captures this, so the recorder must stay where it is while it listens. It notes each
// post in order, from its construction on.
NotificationRecorder::NotificationRecorder() {
    engine::Notifications::instance().setPostHook(
        [this](std::string_view name, engine::Ref* object) { posted_.push_back({std::string(name), object}); });
}

// Clears the hook, so that a later post does not write into a destroyed recorder.
NotificationRecorder::~NotificationRecorder() { engine::Notifications::instance().setPostHook(nullptr); }

std::vector<std::string> NotificationRecorder::names() const {
    std::vector<std::string> out;
    out.reserve(posted_.size());
    for (auto& p : posted_) out.push_back(p.name);
    return out;
}

std::size_t NotificationRecorder::count(std::string_view name) const {
    std::size_t n = 0;
    // The comparison counts as 1 or 0. The whole name has to match, not a part of it as in the log
    // searches.
    for (auto& p : posted_) n += p.name == name;
    return n;
}

// Picks the sound effects out of all the audio calls and keeps them in the order they were made.
std::vector<std::string> playedEffects() {
    std::vector<std::string> out;
    for (auto& c : engine::Audio::instance().calls())
        if (c.what == "effect") out.push_back(c.path);
    return out;
}

std::vector<std::string> audioCalls() {
    std::vector<std::string> out;
    for (auto& c : engine::Audio::instance().calls()) out.push_back(c.what + " " + c.path);
    return out;
}

void setRequestSource(RequestSource source) { requestSource() = std::move(source); }

// Asks the source anew on each call, so the list is as current as the source makes it. With no
// source set, or after a reset, it is empty.
std::vector<std::string> requested() {
    auto& source = requestSource();
    return source ? source() : std::vector<std::string>{};
}

// Has a sink of its own beside the fixture's and writes lines in the same form, such as "WARN
// message", but holds just those logged during its lifetime. The sink captures this, so the
// destructor has to remove it.
LogRecorder::LogRecorder() {
    sink_ = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(std::string(levelText(level)) + " " + line);
    });
}

LogRecorder::~LogRecorder() { engine::removeLogSink(sink_); }

// Searches the level prefix together with the message, so "ERROR" finds a line logged at that
// level as well as one that has the word in its text.
bool LogRecorder::logged(std::string_view part) const {
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
