// The panda maze build screen: 30 builds bought with candies, the gift bar and the gift chain's popups.
#pragma once
#include <array>
#include <vector>

#include "game/app/popup.h"
#include "game/sidegames/maze/panda_maze_play.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// Declares the screen where builds are bought and the popups that follow a purchase. Constructors
// are private and Popup is a friend, so outside code cannot make these objects directly; a new
// popup here needs the same friend line. The popups' init() functions take no arguments, so the
// shown build index and the stage's rewards are shared through this panel's two public statics.
// Those statics outlive any single panel, so they must be set before a popup that reads them is
// built.
class PandaMazeBuildPanel : public Popup {
public:
    // The build index the screen and its chain show (30 during the last chain).
    static int pandaMazeShownBuildIndex;
    // The rewards of the stage the last build completed (stored with that build).
    static std::vector<PandaMazeReward> stageGifts;

    const char* typeName() const override { return "PandaMazeBuildPanel"; }
    bool init();
    void close() override;
    void refreshPandaMazeBuildPanel();
    void refreshPandaMazeGiftBar();
    void closePandaMazeBuildPanel() { close(); }
    void pandaMazeBuildShowGuide();

    bool touchEnabled() const { return touchEnabled_; }
    engine::ui::Button* buildButton() const { return buildButton_; }
    engine::Node* buildGroup() const { return buildGroup_; }
    // Valid positions in the build array are 0 to kMazeBuilds - 1. With 30 builds the last is 29,
    // so the value 30 that pandaMazeShownBuildIndex takes during the last chain is not a position
    // in it.
    engine::Node* build(int i) const;
    engine::Node* costText() const { return cost_; }
    engine::Node* buildsText() const { return builds_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* giftIcon(int k) const;

private:
    friend class Popup;
    PandaMazeBuildPanel() = default;
    void onBuild();
    void land();

    // Starts false, so touchEnabled() reports no touch until other code of the panel turns it on.
    bool touchEnabled_ = false;
    // The empty braces set each slot to null until a node is stored. This array holds the build
    // nodes, while the similarly named builds_ is the single node behind buildsText().
    std::array<engine::Node*, kMazeBuilds> builds_n{};
    engine::Node* area_ = nullptr;
    engine::Node* buildGroup_ = nullptr;
    engine::ui::Button* buildButton_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::Node* cost_ = nullptr;
    engine::Node* builds_ = nullptr;
    engine::Node* candies_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* stageTitle_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* guideButton_ = nullptr;
    engine::Node* guideLight_ = nullptr;
    std::array<engine::Node*, 6> gifts_{};
};

// The returned RefPtr holds a reference; a caller that keeps only the raw pointer needs another
// owner, such as a parent node.
engine::RefPtr<PandaMazeBuildPanel> createPandaMazeBuildPanel();

// The gift chain: chest box, reward list, all-builds, final congratulation, restart notice.
class PandaMazeChestRewardPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeChestRewardPopup"; }
    bool init();

private:
    friend class Popup;
    PandaMazeChestRewardPopup() = default;
};

class PandaMazeBuildCompletePopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeBuildCompletePopup"; }
    bool init();
    engine::ui::Button* claimButton() const { return claim_; }
    engine::Node* layout() const { return layout_; }

private:
    friend class Popup;
    PandaMazeBuildCompletePopup() = default;
    void claim();
    // Null until assigned, so claimButton() can return null on a popup that is not fully set up.
    engine::ui::Button* claim_ = nullptr;
    engine::Node* layout_ = nullptr;
};

class PandaMazeBuildFoundAllPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeBuildFoundAllPopup"; }
    bool init();

private:
    friend class Popup;
    PandaMazeBuildFoundAllPopup() = default;
};

class PandaMazeBuildCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeBuildCongratsPopup"; }
    bool init();

private:
    friend class Popup;
    PandaMazeBuildCongratsPopup() = default;
};

class PandaMazeBuildInfoPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeBuildInfoPopup"; }
    bool init();

private:
    friend class Popup;
    PandaMazeBuildInfoPopup() = default;
};

}  // namespace game
