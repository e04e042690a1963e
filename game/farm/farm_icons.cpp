// The farm's star counter and its three bottom icons: chapter list, produce timer, build station.
#include "game/farm/farm_icons.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_build_info_popup.h"
#include "game/farm/farm_list_popup.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_produce_state.h"
#include "game/home/villa/villa_state.h"

namespace game {
namespace {

// Drives the farm's star counter and its three bottom-bar icons. The icons share initIcon(), which
// loads a scene and finds its button; a finished tap plays the sound and then reaches the subclass
// through onAction(). The timer icon polls the produce time every second, while the station icon
// is refreshed on request and animates from the progress it last showed. The free functions at the
// end find the live icon by its node name on the current home's bottom bar and do nothing when
// there is none.
constexpr const char* kTable = "fat_farm.csv";
// These are string pool indexes, not node tags: each one goes through poolString() or
// poolDescendant() to reach a scene file or a node name.
enum Entry {
    kCounterButton = 186, kEntryScene = 5964, kTimerScene = 5894, kStationScene = 5903, kButton = 50, kLabel = 51,
    kReadyGlow = 1349, kReadyPicture = 5899, kReadyText = 5901, kCounting = 5900, kStation = 5906, kBar = 229,
    kCount = 12, kPicture = 5911, kName = 377,
};
// Text ids in kTable. kChapterName is the base of a run: chapter c reads id 82 + c, so chapter 2
// reads 84 and the ids after 82 belong to chapter names.
enum Text { kReady = 65, kListLabel = 79, kChapterName = 82 };

template <class T>
T* bottomIcon(const char* name) {
    // The result is null with no current home, with no child of that name, or when the child is of
    // another type, so callers test one pointer for all three.
    HomeScene* home = HomeScene::current();
    return home ? dynamic_cast<T*>(home->bottomBar()->getChildByName(name)) : nullptr;
}

}  // namespace

// ---- star counter ----

void FarmStarCounter::attach(engine::Node* node, engine::Node* parent) {
    node_ = node;
    if (!node_) return;
    if (auto line = engine::loadTimeline(poolString(kScenePoolEntry))) {
        node_->runAction(line);
        line->gotoFrameAndPause(0);
    }
    // A node that already has a parent stays where it is; only a loose one is placed under the
    // given parent.
    if (parent && !node_->getParent()) parent->addChild(node_);
    // As a child of the node it serves, the counter lives on with that node, so a caller may drop
    // the reference that attachFarmStarCounter() returns.
    node_->addChild(this);
    if (engine::Node* counter = poolDescendant(node_, kCounterButton)) text_ = counter->getChildByName("Text");
    refreshFarmStarCounter();
    observe("farm_star_count_changed", [this](engine::Ref*) { refreshFarmStarCounter(); });
}

void FarmStarCounter::refreshFarmStarCounter() { setLabelText(text_, formatGroupedNumber(villaStarCount())); }

engine::RefPtr<FarmStarCounter> attachFarmStarCounter(engine::Node* node, engine::Node* parent, bool) {
    auto counter = FarmStarCounter::create();
    counter->attach(node, parent);
    return counter;
}

// ---- shared button ----

bool FarmIcon::initIcon(int scenePoolEntry, float scale) {
    auto loaded = engine::loadSceneWithTimeline(poolString(scenePoolEntry));
    if (!loaded) return false;
    root_ = loaded.root;
    // timeline_ is a plain pointer with no share in the ownership, unlike root_, which holds a
    // counted reference.
    timeline_ = loaded.timeline.get();
    addChild(root_);
    root_->setScale(scale);
    button_ = dynamic_cast<engine::ui::Button*>(poolDescendant(root_.get(), kButton));
    // A scene without the button counts as a failed load. After a successful initIcon() button_ is
    // therefore never null, and each create() returns null instead of an icon that cannot be
    // tapped.
    if (!button_) return false;
    button_->setTouchEnabled(true);
    button_->setPressedActionEnabled(true);
    button_->setPressedScale(0.95f);
    button_->setPressedColor({180, 180, 180});
    button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::Ended) return;
        playSoundEffect(kClickSound);
        // The lock is read at the moment of release, after the sound, so a tap on a locked map is
        // still heard but starts no action.
        if (!isFarmMapTouchLocked()) onAction();
    });
    return true;
}

// ---- chapter list icon ----

engine::RefPtr<FarmEntryIcon> FarmEntryIcon::create() {
    engine::RefPtr<FarmEntryIcon> icon(new FarmEntryIcon());
    if (!icon->initIcon(kEntryScene, 1.2f)) return nullptr;
    icon->setName(kNodeName);
    icon->timeline_->gotoFrameAndPlay(0, 220, true);
    if (engine::Node* label = poolDescendant(icon->root_.get(), kLabel))
        setTextFromString(label->getChildByName("Text"), localizedFromCatalog(kTable, kListLabel));
    return icon;
}

void FarmEntryIcon::onAction() { openFarmListPopup(); }

// ---- produce timer ----

engine::RefPtr<FarmProduceTimerIcon> FarmProduceTimerIcon::create() {
    engine::RefPtr<FarmProduceTimerIcon> icon(new FarmProduceTimerIcon());
    return icon->initFarmProduceTimerIcon() ? icon : nullptr;
}

bool FarmProduceTimerIcon::initFarmProduceTimerIcon() {
    if (!initIcon(kTimerScene, 1.2f)) return false;
    setName(kNodeName);
    setVisible(false);
    const int current = getFarmChapterIndex();
    // In chapter 0 the timer appears only from the fifth built part on: 4 parts keep it hidden, 5
    // show it. From chapter 1 on it shows whatever the part count. This is decided at creation,
    // and later only showFarmProduceTimerIcon() makes it visible.
    if ((current == 0 && farmPartsBuilt(farmShownChapter()) > 4) || current > 0) setVisible(true);
    auto* board = dynamic_cast<engine::ui::ImageView*>(poolDescendant(root_.get(), kLabel));
    styleEventCountdownBoard(board);
    text_ = board ? board->getChildByName("Text") : nullptr;
    styleBoardTextColour(dynamic_cast<engine::ui::Text*>(text_));
    // Cleared before the first refresh, so that an icon created with produce already waiting
    // starts its ready loop.
    readyLoopShown_ = false;
    refreshFarmProduceTimerIcon();
    schedule([this](float) { refreshFarmProduceTimerIcon(); }, 1.0f, "refresh");
    return true;
}

void FarmProduceTimerIcon::refreshFarmProduceTimerIcon() {
    const std::int64_t t = farmProduceTimeLeft();
    // A time left of -1 is the mark for produce that is ready; other values are shown as a
    // duration. The two node groups below are switched in opposition, so the ready picture and the
    // countdown are not seen together.
    const bool ready = t == -1;
    for (int entry : {int(kReadyGlow), int(kReadyPicture), int(kReadyText)})
        if (engine::Node* n = root_->findDescendantByName(poolString(entry))) n->setVisible(ready);
    for (int entry : {int(kCounting), int(kLabel)})
        if (engine::Node* n = root_->findDescendantByName(poolString(entry))) n->setVisible(!ready);
    if (ready) {
        setTextFromString(root_->findDescendantByName(poolString(kReadyText)), localizedFromCatalog(kTable, kReady));
        // The refresh runs every second, and without this flag the loop would jump back to frame 0
        // on each run.
        if (!readyLoopShown_) {
            readyLoopShown_ = true;
            timeline_->gotoFrameAndPlay(0, 140, true);
        }
    } else {
        setLabelText(text_, formatDuration(t));
        // Frame 175 is the resting pose of the countdown. The flag is left alone here;
        // resetFarmProduceTimerIcon() clears it so that the loop can start again at the next ready
        // state.
        timeline_->gotoFrameAndPause(175);
    }
}

void FarmProduceTimerIcon::resetFarmProduceTimerIcon() {
    // Clearing the flag comes first, and the refresh waits a third of a second, since an immediate
    // one would pause the timeline at frame 175 and cut off the move from 140 to 175.
    readyLoopShown_ = false;
    timeline_->gotoFrameAndPlay(140, 175, false);
    runAfterDelay(this, [this] { refreshFarmProduceTimerIcon(); }, 1.0f / 3.0f);
}

void FarmProduceTimerIcon::showFarmProduceTimerIcon() {
    setVisible(true);
    timeline_->gotoFrameAndPlay(160, 175, false);
    refreshFarmProduceTimerIcon();
    runAfterDelay(this, [this] {
        readyLoopShown_ = true;
        timeline_->gotoFrameAndPlay(0, 140, true);
    }, 1.0f / 3.0f);
}

void FarmProduceTimerIcon::onAction() {
    // While the countdown runs a tap only makes its sound; collecting needs ready produce and a
    // live map.
    if (farmProduceTimeLeft() != -1) return;
    if (FarmMapLayer* map = FarmMapLayer::current()) map->collectFarmProduce();
}

// ---- build station ----

FarmStationProgress farmStationProgress(int chapter, int a) {
    // A chapter's parts are split into two areas of h parts, and progress a counts across both.
    // With 12 parts h is 6: a = 4 gives "4/6" and about 66.7 percent, a = 6 starts the second area
    // at "0/6", and a = 8 gives "2/6".
    const int h = farmChapterPartCount(chapter) / 2;
    // A chapter with no parts or a single one has h = 0; leaving here avoids the division by zero
    // below.
    if (h <= 0) return {"0/0", 0};
    const int shown = a < h ? a : a - h;
    return {std::to_string(shown) + "/" + std::to_string(h),
            std::clamp(static_cast<float>(shown) * 100.0f / static_cast<float>(h), 0.0f, 100.0f)};
}

engine::RefPtr<FarmBuildStationIcon> FarmBuildStationIcon::create() {
    engine::RefPtr<FarmBuildStationIcon> icon(new FarmBuildStationIcon());
    return icon->initFarmBuildStationIcon() ? icon : nullptr;
}

bool FarmBuildStationIcon::initFarmBuildStationIcon() {
    if (!initIcon(kStationScene, 1.0f)) return false;
    setName(kNodeName);
    timeline_->gotoFrameAndPlay(0, 1100, true);
    engine::Node* station = poolDescendant(root_.get(), kStation);
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(station ? station->getChildByName(poolString(kBar)) : nullptr);
    count_ = station ? station->getChildByName(poolString(kCount)) : nullptr;
    const int c = getFarmChapterIndex();
    // Seeded with the current progress before the first refresh, so a new icon shows its bar in
    // place instead of filling it from zero.
    shownProgress_ = farmAreaProgress(c);
    refreshFarmBuildStationIcon();
    return true;
}

void FarmBuildStationIcon::refreshFarmBuildStationIcon() {
    const int c = getFarmChapterIndex();
    const int a = farmAreaProgress(c);
    engine::Node* station = poolDescendant(root_.get(), kStation);
    // The part picture's sheet first, so its frame is found.
    const std::string sheet = farmChapterSheet(c);
    auto& frames = engine::SpriteFrameCache::instance();
    if (!sheet.empty() && !frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    if (station) setNodePicture(station->getChildByName(poolString(kPicture)), farmNextPartPicture(0));
    const FarmStationProgress to = farmStationProgress(c, a);
    const int h = farmChapterPartCount(c) / 2;
    // The bar starts from what it showed last, in the area now shown.
    const int from = h > 0 ? (a < h ? shownProgress_ : shownProgress_ - h) : 0;
    setLabelText(count_, to.text);
    if (bar_) {
        // The clamp covers the step between areas. With h = 6, going from 5 to 6 makes from = 5 -
        // 6 = -1, which becomes 0, so the bar starts empty in the new area. Going from 7 to 8
        // starts at about 16.7 and runs to 33.3.
        const float start = h > 0 ? std::clamp(static_cast<float>(from) * 100.0f / static_cast<float>(h), 0.0f, 100.0f) : 0;
        bar_->setPercent(start);
        // A run still under way from an earlier refresh is stopped, or two actions would pull the
        // bar to different values.
        bar_->stopAllActions();
        bar_->runAction(engine::ui::LoadingBarTo::create(0.3f, to.percent));
    }
    // Stored only after the start value was worked out, since from needs the previous progress.
    shownProgress_ = a;
    if (station) setTextFromString(station->getChildByName(poolString(kName)), localizedFromCatalog(kTable, kChapterName + c));
}

void FarmBuildStationIcon::onAction() { openFarmBuildingInfoPopup(false); }

// ---- what the map calls ----

void refreshFarmBuildStationIcon() {
    if (auto* icon = bottomIcon<FarmBuildStationIcon>(FarmBuildStationIcon::kNodeName)) icon->refreshFarmBuildStationIcon();
}
void showFarmProduceTimerIcon() {
    // Laying the bar out again builds its icons anew; the new timer icon then plays its showing.
    if (auto* icon = bottomIcon<FarmProduceTimerIcon>(FarmProduceTimerIcon::kNodeName); icon && !icon->isVisible())
        refreshBottomIcons();
    // Looked up a second time because the first pointer belongs to the icon from before the bar
    // was laid out again.
    if (auto* icon = bottomIcon<FarmProduceTimerIcon>(FarmProduceTimerIcon::kNodeName)) icon->showFarmProduceTimerIcon();
}
void resetFarmProduceTimerIcon() {
    if (auto* icon = bottomIcon<FarmProduceTimerIcon>(FarmProduceTimerIcon::kNodeName)) icon->resetFarmProduceTimerIcon();
}

}  // namespace game
