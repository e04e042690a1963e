// Level popup base.
#include "game/level/level_popup.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/screen_metrics.h"

namespace game {

// Gives popups a loaded scene and guarded buttons. initPopup has to succeed before onButton has a
// tree to search, and closing_ and tapped_ then decide whether a tap reaches its handler.
bool LevelPopup::initPopup(const std::string& file) {
    engine::LoadedScene scene = engine::loadSceneWithTimeline(file);
    if (!scene) return false;
    root_ = scene.root;
    timeline_ = scene.timeline;
    setContentSize(root_->getContentSize());
    root_->setPosition(static_cast<float>(layoutShiftX()), 0);
    addChild(root_.get());
    timeline_->gotoFrameAndPlay(0, 18, false);
    return true;
}

engine::ui::Button* LevelPopup::onButton(const std::string& path, std::function<void()> fn, bool repeat) {
    auto* b = engine::findChildAs<engine::ui::Button>(root_.get(), path);
    if (!b) return nullptr;
    // tapped_ is shared by the whole popup: one accepted tap blocks every other non-repeat button
    // too, while repeat buttons work until closing_ is set.
    b->addClickEventListener([this, fn = std::move(fn), repeat](engine::Ref*) {
        if (closing_ || (!repeat && tapped_)) return;
        if (!repeat) tapped_ = true;
        engine::RefPtr<LevelPopup> keep(this);  // the handler may close the popup under itself
        fn();
    });
    return b;
}

void LevelPopup::close() {
    if (closing_) return;
    closing_ = true;
    removeFromParent();
}

}  // namespace game
