// Test helpers: reach and tap nodes by path through the real dispatcher; record posts, sounds,
// Java requests and log lines.
#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/platform/log.h"

namespace engine {
class Node;
}

namespace testsupport {

// The node at "A/B/C" under root (the running scene when null); null when missing, silently.
engine::Node* nodeAt(std::string_view path, engine::Node* root = nullptr);
// The front-most child of parent with that name (the one a finger meets first), or null.
engine::Node* frontChildNamed(engine::Node* parent, std::string_view name);
template <class T>
T* nodeAs(std::string_view path, engine::Node* root = nullptr) {
    return dynamic_cast<T*>(nodeAt(path, root));
}
// The world point at the centre of the node's content rect.
engine::Vec2 worldCentre(const engine::Node* node);

// Failures are reported at the caller's line.
// A tap (touch 0 down and up) at the node's world centre, through the touch dispatcher, as a
// finger would. A node a player cannot press (missing, hidden, off the screen, scrolled out of
// view, not in the running scene, covered by another node that swallows the touch, or there but
// taking nothing, as a disabled button) fails the test and returns false.
bool tapNode(std::string_view path, engine::Node* root = nullptr, std::source_location where = std::source_location::current());
bool tapNode(const engine::Node* node, std::source_location where = std::source_location::current());
// A tap meant to be refused: the node shows and nothing covers it, but it takes nothing (disabled,
// or a fade running). Fails the test when the node takes the tap or a player cannot reach it.
bool tapRefusedNode(std::string_view path, engine::Node* root = nullptr, std::source_location where = std::source_location::current());
bool tapRefusedNode(const engine::Node* node, std::source_location where = std::source_location::current());
// A finger on a node another node covers (a popup over a button): the cover gets the touch, as on
// a phone. Fails the test unless the node is covered, by a node whose path holds coveredBy when given.
bool tapCoveredNode(const engine::Node* node, std::string_view coveredBy = {}, std::source_location where = std::source_location::current());
void tapAt(engine::Vec2 world);
// A finger's steps in design units: down, moves, up (or cancelled).
void touchDown(engine::Vec2 world, int id = 0);
void touchMove(engine::Vec2 world, int id = 0);
void touchUp(engine::Vec2 world, int id = 0);
void touchCancel(engine::Vec2 world, int id = 0);
// Down at from, `steps` even moves to `to`, up there.
void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4, int id = 0);

// Every notification posted while it lives, in order.
class NotificationRecorder {
public:
    struct Posted {
        std::string name;
        engine::Ref* object = nullptr;
    };
    NotificationRecorder();
    ~NotificationRecorder();
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    const std::vector<Posted>& posted() const { return posted_; }
    std::vector<std::string> names() const;
    std::size_t count(std::string_view name) const;
    bool saw(std::string_view name) const { return count(name) > 0; }
    void clear() { posted_.clear(); }

private:
    std::vector<Posted> posted_;
};

// Paths of the sound effects played since the audio calls were last cleared, in order.
std::vector<std::string> playedEffects();
// Every audio call as "<what> <path>" ("effect flexibility/x.ogg", "stopAll ", …).
std::vector<std::string> audioCalls();

// What was asked of the Java part, one text per request; the game fixture installs the source.
using RequestSource = std::function<std::vector<std::string>()>;
void setRequestSource(RequestSource source);
std::vector<std::string> requested();

// Every log line while it lives, as "<LEVEL> message".
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool logged(std::string_view part) const;

private:
    std::vector<std::string> lines_;
    int sink_ = -1;
};

}  // namespace testsupport
