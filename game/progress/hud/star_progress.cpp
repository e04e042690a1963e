// The level's star state and its bar widget.
#include "game/progress/hud/star_progress.h"

#include "engine/base/process_state.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/loading_bar.h"
#include "game/app/string_pool.h"
#include "game/level/level_file.h"
#include "game/app/game_config_store.h"

namespace game {

// Keeps score and star count as process-wide statics and ties a bar, a marker and three star
// markers to a scene root. attach zeroes the statics, makes the widget the current one and leaves
// the root hidden. After that placeStarMarkers may run again for new star scores, and
// randomizeLevelStarProgress puts the same widget back to zero.
int LevelStarProgress::score = 0;
int LevelStarProgress::starsCount = 0;

namespace {
constexpr int kPanelEntry = 228;
constexpr int kBarEntry = 229;
constexpr int kMarkerEntry = 230;
constexpr int kStarEntry = 231;
constexpr float kResetMarkerX = -2.0f;

constexpr const char* kSceneFiles[] = {
    "homework/gene_exercise.csb", "transitive/flus_prime.csb",   "yip/trav_present.csb",
    "neighbour/ole_shout.csb",    "everyone/ole_immutable.csb",  "finalization/nest_device.csb",
    "boss/nest_hide.csb",
};

// The widget attached last, not owned; its destructor clears this.
LevelStarProgress* gCurrent = nullptr;

// The lambda runs during static initialisation, which registers the hook once; the bool exists to
// hold its result.
const bool kResetRegistered = [] {
    engine::addResetHook("level star progress", [] {
        LevelStarProgress::score = 0;
        LevelStarProgress::starsCount = 0;
    });
    return true;
}();

void setBarPercent(engine::Node* bar, float percent) {
    // The cast gives null for a missing node or another node type, and then nothing is set.
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar)) loading->setPercent(percent);
}
}  // namespace

// Themes 1 to 6 pick their own file and any other value, such as 0 or 7, takes the first, so the
// index stays within the seven entries.
const char* starProgressSceneFile(int uiTheme) { return kSceneFiles[uiTheme >= 1 && uiTheme <= 6 ? uiTheme : 0]; }

float starMarkerX(int starScore, int topScore) {
    // Keeps the division below from a zero divisor; a star score of 500 out of 1000 lands at x =
    // 99.
    if (topScore <= 0) return 0;
    return static_cast<float>(starScore) / static_cast<float>(topScore) * LevelStarProgress::kBarWidth;
}

LevelStarProgress::~LevelStarProgress() {
    // A newer widget may have taken the pointer already, and its entry must survive this one's
    // destruction.
    if (gCurrent == this) gCurrent = nullptr;
}

LevelStarProgress* getLevelStarProgress() { return gCurrent; }

bool LevelStarProgress::attach(engine::Node* root, engine::Node* holder) {
    (void)kResetRegistered;
    if (!root || !holder) return false;
    gCurrent = this;
    score = 0;
    starsCount = 0;
    root_ = root;
    if (auto timeline = engine::loadTimeline(starProgressSceneFile(GameConfigStore::ui_theme))) {
        root_->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    holder->addChild(this);
    root_->setVisible(false);
    engine::Node* panel = engine::findChild(root_.get(), poolString(kPanelEntry));
    if (!panel) return false;
    bar_ = engine::findChild(panel, poolString(kBarEntry));
    setBarPercent(bar_, 0);
    if ((marker_ = engine::findChild(panel, poolString(kMarkerEntry)))) {
        marker_->setVisible(false);
        marker_->setPositionX(0);
    }
    // The node names are the pool string with 1 to 3 appended, so stars_[0] holds the one ending
    // in 1.
    for (int i = 0; i < 3; ++i) stars_[i] = engine::findChild(panel, poolString(kStarEntry) + std::to_string(i + 1));
    placeStarMarkers();
    // Nothing is done per frame; the schedule is kept for those who time by it.
    schedule([](float) {}, "star_progress_tick");
    return true;
}

void LevelStarProgress::placeStarMarkers() {
    // The third score is the full width: scores of 100, 200 and 400 put the stars at 49.5, 99 and
    // 198.
    const auto& scores = starScores();
    for (int i = 0; i < 3; ++i)
        if (stars_[i]) stars_[i]->setPositionX(starMarkerX(scores[i], scores[2]));
}

void LevelStarProgress::randomizeLevelStarProgress() {
    score = 0;
    starsCount = 0;
    setBarPercent(bar_, 0);
    if (marker_) {
        marker_->setVisible(false);
        // Unlike attach, which puts the marker at 0, a reset moves it to -2.
        marker_->setPositionX(kResetMarkerX);
    }
    for (engine::Node* star : stars_)
        if (star) star->removeChildByName("NodeGameStarLight");
}

engine::RefPtr<LevelStarProgress> attachLevelStarProgress(engine::Node* root, engine::Node* holder) {
    auto p = engine::makeRef<LevelStarProgress>();
    if (!p->attach(root, holder)) return nullptr;
    return p;
}

void finishLevelStars() { LevelStarProgress::starsCount = 1; }

int getLevelStarProgressFlag() { return LevelStarProgress::starsCount; }

}  // namespace game
