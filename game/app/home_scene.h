// HomeScene: the home screen that features fill through their hooks; routes popups and the queue.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/app/base_game_scene.h"

namespace game {

class HomeScene : public BaseGameScene {
public:
    static engine::RefPtr<HomeScene> create();
    // The running home scene (the static instance), or null.
    static HomeScene* current();
    // How the home scene was entered (0 from start-up; other kinds back from levels and games).
    static int entryKind();
    static void setEntryKind(int kind);

    bool init() override;
    ~HomeScene() override;
    const char* typeName() const override { return "HomeScene"; }

    // The layout root (pool entry 61's scene file when the pack has it) and the icon holders.
    engine::Node* layout() const { return layout_.get(); }
    engine::Node* eventIconColumn() const { return eventColumn_.get(); }
    engine::Node* rightIconColumn() const { return rightColumn_.get(); }
    engine::Node* bottomBar() const { return bottomBar_.get(); }

    // Event and right-side icons keep clear of this widget's box (its own and its touchable widgets', as placed now).
    void keepIconsClearOf(const engine::Node* widget);
    void updateEventIcons();
    void buildRightIcons();
    void refreshBottomIcons();
    // One popup per run: the first queue candidate that may show.
    std::string runPopupQueue();
    void onVideoWatched();
    void onShowLayer();
    void refreshLanguage();

    bool isIdle() const;
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool hasShownQueuedPopup() const { return shownQueued_; }

private:
    HomeScene() = default;
    void layoutColumn(engine::Node* column, bool vertical);
    void placeIconsInSlots(engine::Node* column, int slots, const char* what,
                           const std::function<void(engine::Node*, int)>& place);
    void layoutEventColumn();
    void layoutRightColumn();

    engine::RefPtr<engine::Node> layout_;
    engine::RefPtr<engine::Node> eventColumn_, rightColumn_, bottomBar_;
    engine::RefPtr<engine::Node> blocker_;  // takes every touch while the home touches are off
    bool touchEnabled_ = true;
    bool shownQueued_ = false;
    std::vector<engine::Rect> iconFreeAreas_;
};

// A new home scene with the stored entry kind.
engine::RefPtr<HomeScene> createHomeScene();
// Sets the entry kind and replaces the running scene with a new home scene through the 0.6 s fade.
void enterLevelScene(int entryKind);
void runFirstScene();  // level 1: the level screen; else the home scene with entry kind 0

// The running home scene's operations (nothing when none runs).
bool isHomeSceneIdle();
void setHomeTouchEnabled(bool on);
void updateEventIcons();
void buildRightIcons();
void refreshBottomIcons();
void runPopupQueue();
// The play popup that starts the next level (layer 5), unless it is already open.
void showPlayTemplateLayer();

// The home scene's touches on its background go to these (the villa's or the farm map's), one call per
// finger with its touch id; a cancelled touch ends.
struct HomeTouchHandlers {
    std::function<bool(int id, engine::Vec2)> began;
    std::function<void(int id, engine::Vec2)> moved;
    std::function<void(int id, engine::Vec2)> ended;
};
void setHomeTouchHandlers(HomeTouchHandlers handlers);

}  // namespace game
