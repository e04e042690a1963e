// The shared popup base.
#include "game/app/popup.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"

namespace game {
namespace {
// Builds a popup from a scene file, plays its opening frames and later its closing frames, then
// removes the node and reports the closing. init loads the root first, because the backdrop lookup
// and the button binding search under it. Binding walks the tree depth first and gives each
// matching button a handler that receives its tag. The closing_ flag, set once by close, blocks
// both later taps and a second close.
void collectButtons(engine::Node* node, const std::set<int>& tags, std::vector<engine::ui::Button*>& out) {
    for (const auto& c : node->getChildren()) {
        // The tag first: most nodes carry none of the asked tags, and the cast is the dearer test.
        if (tags.count(c->getTag()))
            if (auto* b = dynamic_cast<engine::ui::Button*>(c.get())) out.push_back(b);
        collectButtons(c.get(), tags, out);
    }
}
}  // namespace

Popup::Popup() = default;

bool Popup::init(const std::string& sceneFile, const PopupFrame& frame) {
    frame_ = frame;
    auto loaded = engine::loadSceneWithTimeline(sceneFile);
    if (!loaded) {
        ENGINE_LOG_ERROR("popup not built: %s", sceneFile.c_str());
        return false;
    }
    root_ = loaded.root;
    timeline_ = loaded.timeline.get();
    // A design width of 1480 moves the root (1480 - 1280) / 2 = 100 units right; a width of 1080
    // gives -100, a move to the left.
    if (frame_.shift) root_->setPositionX(root_->getPositionX() + static_cast<float>(layoutShiftX()));
    addChild(root_);

    // Modal: a touch that no button of the popup takes stops here.
    auto blocker = engine::TouchListener::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](engine::Touch*) { return true; };
    engine::TouchDispatcher::instance().addListener(blocker, this);

    if (frame_.backdropAlpha >= 0) {
        if (engine::Node* bg = child(poolString(2))) {
            const auto& size = bg->getContentSize();
            // Takes the entry's size and centre, so the 1.2 scale spreads evenly past all four
            // edges; z -1 orders it before the entry's children of z 0 and above.
            auto dim = engine::LayerColor::create({0, 0, 0, static_cast<std::uint8_t>(frame_.backdropAlpha)},
                                                  size.width, size.height);
            dim->setName("PopupBackdrop");
            dim->setIgnoreAnchorPointForPosition(false);
            dim->setAnchorPoint({0.5f, 0.5f});
            dim->setPosition(size.width / 2, size.height / 2);
            dim->setScale(1.2f);
            bg->addChild(dim, -1);
        }
    }

    // Bound before the opening plays, so a close tap already works while the popup is still
    // opening.
    onTags({0}, [this](int) { close(); });
    if (!frame_.openSound.empty()) playSoundEffect(frame_.openSound);
    timeline_->setLastFrameCallFunc([this] {
        timeline_->clearLastFrameCallFunc();
        onOpened();
    });
    timeline_->gotoFrameAndPlay(frame_.openFrom, frame_.openTo, false);
    return true;
}

void Popup::close() {
    // The first call wins: the sound, the closing frames and the removal sequence start once per
    // popup.
    if (closing_) return;
    closing_ = true;
    if (!frame_.closeSound.empty()) playSoundEffect(frame_.closeSound);
    if (timeline_) {
        // Closing may begin while the opening frames still run; without this, onOpened would fire
        // at the end of the closing frames.
        timeline_->clearLastFrameCallFunc();
        timeline_->gotoFrameAndPlay(frame_.closeFrom, frame_.closeTo, false);
    }
    // Copied into locals because the task below runs once the popup may already be destroyed, so
    // it must not read members. It also means that setQueued or setOnClosed called after this
    // point has no effect.
    const bool queued = queued_;
    auto onClosed = onClosed_;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(frame_.removeDelay), engine::CallFunc::create([queued, onClosed] {
            // After this frame, when the popup has left its parent.
            engine::Director::instance().getScheduler().runOnMainThread([queued, onClosed] {
                // The callback runs before the post, so whatever it changes is in place when the
                // queue is asked for the next popup.
                if (onClosed) onClosed();
                if (queued) engine::Notifications::instance().post("check_show_layer");
            });
        }),
        engine::RemoveSelf::create()));
}

engine::Node* Popup::child(std::string_view path) const { return engine::findChild(root_.get(), path); }

engine::Node* Popup::find(std::string_view name) const {
    return root_ ? root_->findDescendantByName(name) : nullptr;
}

// Finds just the buttons that are under the root at the time of the call; one added later has to
// go through bindButton itself.
void Popup::onTags(std::initializer_list<int> tags, std::function<void(int)> handler) {
    if (!root_) return;
    std::vector<engine::ui::Button*> buttons;
    collectButtons(root_.get(), std::set<int>(tags), buttons);
    for (auto* b : buttons) bindButton(b, handler);
}

void Popup::bindButton(engine::ui::Button* button, std::function<void(int)> handler) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->setPressedColor({180, 180, 180});
    const int tag = button->getTag();
    // The tag is the one read at binding time, while closing_ is tested at each release: a press
    // begun before close and let go after it is dropped.
    button->addTouchEventListener([this, tag, handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::Ended || closing_) return;
        handler(tag);
    });
}

// insert reports whether the tag was new, so the first tap gives true and repeats give false until
// releaseTap erases the tag.
bool Popup::takeFirstTap(int tag) { return taken_.insert(tag).second; }

// False also for a null parent or popup; in each false case nothing was added.
bool addPopupOnce(engine::Node* parent, engine::Node* popup, const std::string& name, int z) {
    if (!parent || !popup || parent->getChildByName(name)) return false;
    parent->addChild(popup, z, name);
    return true;
}

}  // namespace game
