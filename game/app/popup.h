// The shared popup base: scene file and timeline, shift, backdrop, open and close, tag buttons.
#pragma once
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/ref.h"
#include "engine/nodes/layer.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// How a popup opens and closes; the defaults are the house style.
struct PopupFrame {
    std::string openSound = "glassIsLan_ano_northern";
    std::string closeSound = "glassIsLan_cop_parser";
    int openFrom = 0, openTo = 20;
    int closeFrom = 80, closeTo = 100;
    int backdropAlpha = 170;  // black layer over the root's child entry 2, scaled 1.2; <0: none
    bool shift = true;        // root moved right by (design width - 1280) / 2
    float removeDelay = 1.0f / 3.0f;  // from the close to the removal
};

constexpr float kPopupRemoveDelay = 1.0f / 3.0f;
constexpr const char* kClickSound = "glassIsLan_bro_wine";

class Popup : public engine::Layer {
public:
    // Builds T and runs its init(args…); null when init returns false.
    template <class T, class... Args>
    static engine::RefPtr<T> create(Args&&... args) {
        engine::RefPtr<T> p(new T());
        if (!p->init(std::forward<Args>(args)...)) return nullptr;
        return p;
    }

    engine::Node* root() const { return root_.get(); }
    engine::Timeline* timeline() const { return timeline_; }
    const PopupFrame& frame() const { return frame_; }

    // Close sound and frames; removed kPopupRemoveDelay later. A queued popup then posts
    // "check_show_layer". Later calls do nothing.
    virtual void close();
    bool isClosing() const { return closing_; }
    // Popups opened by the home queue ask for the next one when they close.
    void setQueued(bool queued) { queued_ = queued; }
    bool isQueued() const { return queued_; }
    // Runs after the popup left its parent.
    void setOnClosed(std::function<void()> fn) { onClosed_ = std::move(fn); }

    const char* typeName() const override { return "Popup"; }

protected:
    Popup();
    // Loads the file and its timeline, adds them, shifts, dims, plays the opening; binds tag-0
    // buttons to close. False (and a log line) when the file does not load.
    bool init(const std::string& sceneFile, const PopupFrame& frame = {});

    // A node under the root by path ("A/B"), or null and "missing child …".
    engine::Node* child(std::string_view path) const;
    template <class T>
    T* childAs(std::string_view path) const { return dynamic_cast<T*>(child(path)); }
    // The first node of that name anywhere under the root, or null (silent).
    engine::Node* find(std::string_view name) const;

    // Binds every button under the root whose tag is one of tags: press feedback (0.95 and grey),
    // the handler on release. A closing popup ignores taps.
    void onTags(std::initializer_list<int> tags, std::function<void(int tag)> handler);
    void bindButton(engine::ui::Button* button, std::function<void(int tag)> handler);
    // A claim, delivery or buy tap counts once until its flow ends (releaseTap).
    bool takeFirstTap(int tag);
    void releaseTap(int tag) { taken_.erase(tag); }

    // Called once the opening frames have played.
    virtual void onOpened() {}

private:
    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    PopupFrame frame_;
    bool closing_ = false;
    bool queued_ = false;
    std::set<int> taken_;
    std::function<void()> onClosed_;
};

// Adds popup to parent under name at z, unless parent already has a child of that name.
bool addPopupOnce(engine::Node* parent, engine::Node* popup, const std::string& name, int z = 0);

}  // namespace game
