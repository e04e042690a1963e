// The small base of level play's popups: scene file, centring, named buttons with a first-tap guard.
#pragma once
#include <functional>
#include <string>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace engine::ui {
class Button;
}

namespace game {

class LevelPopup : public engine::Node {
public:
    engine::Node* root() const { return root_.get(); }
    engine::Timeline* timeline() const { return timeline_.get(); }
    // Removes the popup; a second close does nothing.
    void close();
    bool isClosing() const { return closing_; }
    // The popup's button by path under its root; the handler runs on release, once per popup
    // unless `repeat` (a claim or buy flow takes its first tap only).
    engine::ui::Button* onButton(const std::string& path, std::function<void()> fn, bool repeat = false);

protected:
    LevelPopup() = default;
    // Loads the file, places its 1280-wide root centred on the screen and plays the open frames.
    bool initPopup(const std::string& file);

private:
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
    bool tapped_ = false;
};

// new T, then init(args...): null when init fails.
template <class T, class... Args>
engine::RefPtr<T> createPopup(Args&&... args) {
    engine::RefPtr<T> p(new T());
    if (!p->init(std::forward<Args>(args)...)) return nullptr;
    return p;
}

}  // namespace game
