// The adventure pass screen: tasks and rewards views, claims, collect-all, chest, the 1 s tick, the guide and the gain animation.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/events/adventurepass/adventure_pass_state.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace game {

// Indices into the string pool: poolString turns them into a node name or a scene to load, as with
// kPassRewardScene in the reward popup's init. A changed number silently selects another string.
// The enum is unscoped over int, so entries convert without a cast.
enum AdventurePassEntry : int {
    kPassScreenName = 96,
    kPassScreenScene = 726,
    kPassRewardPopupName = 826,
    kPassIconScene = 827,
    kPassIconTaskTimeline = 835,
    kPassRewardScene = 875,
    kPassHelpScene = 887,
};
constexpr const char* kPassHelpName = "LayerAdventurePassHelp";
// Goes to localizedFromCatalog together with a number that selects the text; the help popup asks
// for 5, 6, 7 and 45.
constexpr const char* kPassCatalog = "fat_adventure_pass.csv";
// The picture of a task type (0..12).
const char* taskTypePicture(int type);

// The reward popup looks for this screen by the name in pool entry 96 among the children of its
// own parent. The two must therefore share a parent, or the refresh after collecting is skipped.
class AdventurePassLayer : public Popup {
public:
    const char* typeName() const override { return "AdventurePassLayer"; }
    bool init();
    void close() override;

    void refreshPassScreen();
    void showTaskSlot(int slot);
    // Also called from outside: the reward popup runs this and the badge refresh when it has
    // closed, because its init has already used up claims or a chest.
    void refreshPassButtons();
    void refreshBonusChestBadge();
    void refreshPassTabs();
    // Reached through guide panel action 26, which first casts the screen it is given to this
    // class.
    void continueAdventurePassGuide();
    void openAdventurePassRewardPopup();
    void tick();

    // The gain animation.
    void animateTaskGain(int slot);
    void flushEarnedPoints();
    void addLevelPoints(int points);

    // Nodes of one task row. The pointers own nothing, and null means that no node has been bound,
    // so test before use.
    struct TaskRow {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* panel = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* description = nullptr;
        engine::Node* bar = nullptr;
        engine::Node* progress = nullptr;
        engine::Node* points = nullptr;
    };
    struct RewardSlot {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* background = nullptr;
        engine::ui::Button* claim = nullptr;
        engine::Node* count = nullptr;
        engine::Node* holder = nullptr;
    };
    struct RewardRow {
        RewardSlot normal, extra;
        engine::Node* number = nullptr;
    };
    // True just for view_ 1, which is also the initial value, so a new layer reports the tasks
    // view.
    bool showsTasks() const { return view_ == 1; }
    bool isPending() const { return pending_; }
    int earnedPoints() const { return earned_; }
    // Refers to the member itself: later changes to the gains show through it, and it must not be
    // kept beyond the layer's life.
    const PassGains& playedGains() const { return gains_; }
    // An index outside 0..2 is clamped: taskRow(-1) gives row 0 and taskRow(5) gives row 2. The
    // read stays inside the array, but a wrong index yields a real row instead of an error.
    const TaskRow& taskRow(int s) const { return tasks_[static_cast<std::size_t>(s < 0 ? 0 : s > 2 ? 2 : s)]; }
    // Clamped to 0..9 in the same way, so rewardRow(12) gives row 9. The 9 is a literal while the
    // array is sized by kAdventurePassRows, so that constant must stay at least 10, and rows past
    // the tenth could not be reached here.
    const RewardRow& rewardRow(int r) const { return rows_[static_cast<std::size_t>(r < 0 ? 0 : r > 9 ? 9 : r)]; }
    engine::ui::ScrollView* strip() const { return strip_; }
    engine::Node* stripBar() const { return stripBar_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* levelBar() const { return levelBar_; }
    engine::Node* levelPoints() const { return levelPoints_; }
    engine::Node* levelNumber() const { return levelNumber_; }
    engine::Node* collectAllButton() const { return collectAll_; }
    engine::Node* chestGroup() const { return chestGroup_; }
    engine::Node* runCountdown() const { return runCountdown_; }
    engine::Node* tasksView() const { return tasksView_; }
    engine::Node* rewardsView() const { return rewardsView_; }

private:
    // Popup::create needs this to reach the private constructor.
    friend class Popup;
    AdventurePassLayer() = default;
    void bindNodes();
    void buildRewardRows();
    void onButton(int tag);
    void claim(int row, bool extra);
    void afterClaim(engine::ui::Button* button);
    void showCycleChange();
    void showLevelPanel(int points);
    void prepareGains();
    void startGains();
    void completeTask(int slot);
    void levelFollowUp(int excess, bool levelled, int barTarget);
    void levelClosing();
    void copyRecord();

    int cycle_ = 1;
    int rowsCycle_ = 1;  // the cycle whose rewards the rows show
    int level_ = 1;
    bool complete_ = false;
    int view_ = 1;
    bool pending_ = false;
    int earned_ = 0;
    int runningTotal_ = 0;
    std::array<bool, 3> marks_{};
    PassGains gains_{};

    // From here on the plain pointers hold no reference: they are null until bound and valid just
    // as long as something else, normally the scene tree, keeps the nodes alive.
    engine::Node* content_ = nullptr;
    engine::Node* tasksView_ = nullptr;
    engine::Node* rewardsView_ = nullptr;
    engine::Node* chestGroup_ = nullptr;
    engine::Timeline* chestTimeline_ = nullptr;
    engine::Node* levelPanel_ = nullptr;
    engine::Node* levelBar_ = nullptr;
    engine::Node* levelPoints_ = nullptr;
    engine::Node* levelNumber_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* collectAll_ = nullptr;
    engine::Node* collectSecond_ = nullptr;
    engine::Node* tasksTab_ = nullptr;
    engine::Node* rewardsTab_ = nullptr;
    engine::Node* passCountdown_ = nullptr;
    engine::Node* runCountdown_ = nullptr;
    engine::Node* trackHeader_ = nullptr;
    engine::ui::ScrollView* strip_ = nullptr;
    engine::Node* stripBar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* strip1_ = nullptr;
    engine::Node* strip2_ = nullptr;
    engine::Node* header1_ = nullptr;
    engine::Node* header2_ = nullptr;
    engine::ui::Button* chestButton_ = nullptr;
    engine::Node* chestBadge_ = nullptr;
    engine::Node* chestCount_ = nullptr;
    engine::Node* noChest_ = nullptr;
    engine::Timeline* hintTimeline_ = nullptr;
    std::array<TaskRow, 3> tasks_{};
    std::array<RewardRow, kAdventurePassRows> rows_{};
};

// Adds the screen to home under pool entry 96 unless one is there; the screen or null.
AdventurePassLayer* openAdventurePassLayer(engine::Node* home);

}  // namespace game
