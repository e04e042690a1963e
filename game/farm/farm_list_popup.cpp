// The farm's chapter list popup and the coin bonus info popup.
#include "game/farm/farm_list_popup.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"

namespace game {

// Runs the chapter list popup and the small coin bonus popup. init() lays out the chapter buttons,
// marks the locked ones and puts a light on the chapter now shown. A tap goes to onEntry(), which
// either shows a hint bubble over a locked chapter or stores the choice, rebuilds a live map and
// closes. The static flag asks the next list to move the light to the newest chapter; the list
// clears it after use, and a reset hook does so too.
bool FarmListPopup::openedNewChapter = false;

namespace {

constexpr const char* kTable = "fat_farm.csv";
// String pool indexes for scene files, timelines and node names. The kInfo ones belong to the coin
// bonus popup.
enum Entry {
    kSide = 581, kSideScene = 582, kScroll = 426, kClose = 585, kEntry = 587, kMarker = 588, kName = 589,
    kBubble = 590, kBubbleLine = 591, kBubbleHolder = 8, kBubbleText = 595, kLight = 592, kLightLine = 593,
    kInfoTitle = 5, kInfoBody = 573, kInfoButton = 44,
};
enum Text { kLockedText = 80, kLastLockedText = 81, kChapterName = 82 };
// Used twice: as the delay before the closed popup is removed, and as the wait after building
// before the light may jump.
constexpr float kCloseSeconds = 1.0833f;

// A static member outlives the popups, so it has to be cleared on reset or an old request would
// move the light in the next session.
const bool kReset = (engine::addResetHook("farm list", [] { FarmListPopup::openedNewChapter = false; }), true);

engine::Timeline* runTimeline(engine::Node* node, int filePoolEntry) {
    if (!node) return nullptr;
    auto line = engine::loadTimeline(poolString(filePoolEntry));
    if (!line) return nullptr;
    node->runAction(line);
    // The plain pointer stays usable because the node keeps the action it is running after the
    // local reference ends. A missing node or file gives null, which callers must test.
    return line.get();
}

}  // namespace

// Shown chapters 0 to 2 leave the list at its start, 3 moves it to -240, and 4 or more to -340.
float FarmListPopup::scrollXFor(int shown) { return shown < 3 ? 0.0f : shown == 3 ? -240.0f : -340.0f; }

// Tags count from 1 and chapters from 0. With chapter index 2, tag 3 gives 2 > 2 and is open,
// while tag 4 gives 3 > 2 and is locked.
bool FarmListPopup::isLocked(int tag) { return tag - 1 > getFarmChapterIndex(); }

bool FarmListPopup::init() {
    (void)kReset;
    PopupFrame frame;
    frame.openTo = 30;
    frame.closeTo = 110;
    frame.removeDelay = kCloseSeconds;
    if (!Popup::init(poolString(kScenePoolEntry), frame)) return false;
    engine::Node* side = poolDescendant(root(), kSide);
    if (side) {
        side->setPositionX(static_cast<float>(layoutShiftX() - 80));
        if (auto scene = engine::loadSceneWithTimeline(poolString(kSideScene))) {
            side->addChild(scene.root, 0, "side");
            scene.timeline->gotoFrameAndPlay(0, 65, false);
        }
    }
    const int shown = farmShownChapter();
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(poolDescendant(root(), kScroll))) {
        scroll->setScrollBarEnabled(false);
        // Only x is chosen here; y is read back so that the container keeps its height.
        scroll->setInnerContainerPosition({scrollXFor(shown), scroll->getInnerContainerPosition().y});
    }
    engine::Node* light = poolDescendant(root(), kLight);
    engine::Node* shownEntry = nullptr;
    engine::Node* unlockedEntry = nullptr;
    for (int i = 0; i < kEntries; ++i) {
        // Button names end in a number from 1, so i = 0 looks for the one ending in "1". A missing
        // button is skipped and the others keep their own numbers.
        auto* entry = dynamic_cast<engine::ui::Button*>(find(poolString(kEntry) + std::to_string(i + 1)));
        if (!entry) continue;
        entry->setTag(i + 1);
        setTextFromString(entry->getChildByName(poolString(kName)), localizedFromCatalog(kTable, kChapterName + i));
        // The chapter now shown is drawn open even if it lies past the chapter index.
        const bool locked = i > getFarmChapterIndex() && i != shown;
        if (engine::Node* marker = entry->getChildByName(poolString(kMarker))) marker->setVisible(!locked);
        if (engine::Node* lock = entry->getChildByName("Lock")) lock->setVisible(locked);
        if (i == shown) shownEntry = entry;
        if (i == getFarmChapterIndex()) unlockedEntry = entry;
    }
    onTags({1, 2, 3, 4, 5, 6}, [this](int tag) { onEntry(tag); });
    if (light && shownEntry) {
        // The point (100, 130) is in the button's own space. It goes through world space into that
        // of the light's parent, since the two nodes may hang under different parents.
        light->setPosition(light->getParent()->convertToNodeSpace(shownEntry->convertToWorldSpace({100, 130})));
        if (engine::Timeline* line = runTimeline(light, kLightLine)) line->gotoFrameAndPlay(0, 80, true);
    }
    busy_ = true;
    // The counted reference keeps the button valid until the delayed step has run.
    engine::RefPtr<engine::Node> target(unlockedEntry);
    runAfterDelay(this, [this, light, target, shown] {
        // The light first rests on the shown chapter, then jumps to the unlocked one, but only if
        // a new chapter was opened and the shown one is 3 or lower.
        if (openedNewChapter && shown <= 3 && light && target)
            light->runAction(engine::JumpTo::create(
                0.8f, light->getParent()->convertToNodeSpace(target->convertToWorldSpace({100, 130})), 120, 1));
        busy_ = false;
        // Cleared whether or not the light jumped, so one opening of the list uses up the request.
        openedNewChapter = false;
    }, kCloseSeconds);
    return true;
}

void FarmListPopup::onEntry(int tag) {
    refreshFarmProgressBar();
    playSoundEffect(kClickSound);
    auto* entry = find(poolString(kEntry) + std::to_string(tag));
    if (isLocked(tag)) {
        engine::Node* bubble = poolDescendant(root(), kBubble);
        if (!bubble || !entry) return;
        bubble->setVisible(true);
        bubble->setPosition(bubble->getParent()->convertToNodeSpace(entry->convertToWorldSpace({100, 290})));
        // The first locked tap loads the bubble's timeline; later ones find it by its tag and
        // replay it from frame 0, so timelines do not pile up on the node.
        if (auto* line = dynamic_cast<engine::Timeline*>(bubble->getActionByTag(engine::kTimelineActionTag)))
            line->gotoFrameAndPlay(0, 120, false);
        else if (engine::Timeline* fresh = runTimeline(bubble, kBubbleLine))
            fresh->gotoFrameAndPlay(0, 120, false);
        engine::Node* holder = bubble->getChildByName(poolString(kBubbleHolder));
        setTextFromString(holder ? holder->getChildByName(poolString(kBubbleText)) : nullptr,
                          localizedFromCatalog(kTable, tag == kEntries ? kLastLockedText : kLockedText));
        return;
    }
    // A tap on an open chapter during the closing animation must not switch the chapter again.
    if (isClosing()) return;
    // Read before the next call overwrites it, as buildFarmMap() is given the chapter that was
    // shown until now.
    const int previous = farmShownChapter();
    // There is no chapter 5 to show, though a stored slot may say so.
    setFarmShownChapter(std::min(tag - 1, kFarmChapterCount - 1));
    // The choice is stored even with no live map; the rebuild, the build state and the centring
    // apply only to one that exists, and they run after the store.
    if (FarmMapLayer* map = FarmMapLayer::current()) {
        map->buildFarmMap(true, previous);
        map->updateFarmBuildState(false);
        map->centerFarmMapOnChapter(-1);
    }
    // The side scene plays again while the popup waits out its removal delay.
    if (engine::Node* side = poolDescendant(root(), kSide))
        if (engine::Node* scene = side->getChildByName("side"))
            if (auto* line = dynamic_cast<engine::Timeline*>(scene->getActionByTag(engine::kTimelineActionTag)))
                line->gotoFrameAndPlay(0, 65, false);
    close();
}

FarmListPopup* openFarmListPopup() {
    HomeScene* home = HomeScene::current();
    // Checked before the popup is created, so a second tap on the icon does not load the scene for
    // nothing.
    if (!home || home->getChildByName(FarmListPopup::kNodeName)) return nullptr;
    auto popup = Popup::create<FarmListPopup>();
    if (!popup || !addPopupOnce(home, popup.get(), FarmListPopup::kNodeName, 0)) return nullptr;
    // The caller gets a plain pointer to a popup that the home scene holds; it must not be kept
    // beyond the popup's closing.
    return popup.get();
}

bool CoinBonusInfoPopup::init() {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    if (engine::Node* title = poolDescendant(root(), kInfoTitle)) setTextFromId(title->getChildByName("Text"), 41);
    setTextFromIdArg(poolDescendant(root(), kInfoBody), 42, 2);
    if (auto* button = dynamic_cast<engine::ui::Button*>(poolDescendant(root(), kInfoButton))) {
        // The tag must match the one given to onTags() below, or the button would not close the
        // popup.
        button->setTag(1);
        setTextFromId(button->getChildByName("Text"), 3);
    }
    onTags({1}, [this](int) { close(); });
    return true;
}

}  // namespace game
