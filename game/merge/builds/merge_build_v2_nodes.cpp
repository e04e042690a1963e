// The island map's cards (build and upgrade), plane panels and the fold-out build list.
#include "game/merge/builds/merge_build_v2_nodes.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/nodes/progress_timer.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage.h"

namespace game {
namespace {

// Draws the widgets laid over the island map: cards that spend merge items on a building, panels
// that hand out planes on a timer, and the fold-out item list. Each is made by its create call,
// which returns null when the scene or the owner is missing, and reads the popup's build and
// upgrade lists through owner_. Cards share one process-wide shown id and a "current_change"
// notification, so opening one folds a card with another id. A build goes from touch to recount,
// record, item removal and animation, then reports back to the popup. Progress is recorded before
// the animations, which just show it.
enum Pool : int { kPoolNodeItem = 6793, kPoolPlanePanel = 6794, kPoolMapPanel = 6795 };
constexpr float kBuildShow = 2.5833f;

// Holds the id of the open card, or -1 when none is open. The static initialiser adds the reset
// hook once, on the first call, so a restart inside the same process doesn't begin with a card id
// from before.
int& showId() {
    static int id = -1;
    static const bool registered = [] {
        engine::addResetHook("merge build node item", [] { id = -1; });
        return true;
    }();
    (void)registered;
    return id;
}

// Gives null for a null root, a missing path or a node of another type, so callers test just the
// result.
engine::ui::Button* buttonAt(engine::Node* root, const char* path) {
    return dynamic_cast<engine::ui::Button*>(root ? engine::findChild(root, path) : nullptr);
}

// A kind of zero or less stands for no item, and no info popup opens for it.
void openInfo(int kind, int level) {
    if (kind > 0) openMergeItemInfo({kind, level}, 100);
}

// One item leaves the board, else the storage; false when neither holds one.
bool takeItem(int kind, int level) {
    // The ready count drops wherever the item lies, so it is adjusted before the board and the
    // storage are searched.
    removeReadyBuildItem(kind, level);
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // The short circuit keeps this to one item: storage is tried when there is no board or the
    // board has no match.
    return (board && board->removeFirstItem(kind, level)) || removeStoredItem(kind, level);
}

void setPicture(engine::Node* panel, const char* name, const std::string& picture) {
    if (engine::Node* n = panel ? panel->getChildByName(name) : nullptr) setNodePicture(n, picture);
}

}  // namespace

// ---- node item ----

int MergeBuildNodeItem::currentShowId() { return showId(); }

engine::RefPtr<MergeBuildNodeItem> MergeBuildNodeItem::create(MergeBuildV2Popup* owner, int island, int id, bool upgrade) {
    engine::RefPtr<MergeBuildNodeItem> item(new MergeBuildNodeItem());
    if (!item->init(owner, island, id, upgrade)) return nullptr;
    return item;
}

// Fails without a scene or an owner. The fields are set before the refresh at the end, which uses
// them to find this card's entry in the owner's lists.
bool MergeBuildNodeItem::init(MergeBuildV2Popup* owner, int island, int id, bool upgrade) {
    owner_ = owner;
    island_ = island;
    id_ = id;
    upgrade_ = upgrade;
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolNodeItem));
    if (!loaded || !owner) return false;
    root_ = loaded.root;
    addChild(root_);
    bindMergeButton(buttonAt(root_.get(), "Button_Select"), [this] { onTouch(0); });
    bindMergeButton(buttonAt(root_.get(), "Panel_Build/Button_Build"), [this] { onTouch(1); });
    bindMergeButton(buttonAt(root_.get(), "Panel_Upgrade/Button_Build"), [this] { onTouch(1); });
    bindMergeButton(buttonAt(root_.get(), "Panel_Build/Button_Info"), [this] { onTouch(2); });
    bindMergeButton(buttonAt(root_.get(), "Panel_Upgrade/Button_Info1"), [this] { onTouch(3); });
    bindMergeButton(buttonAt(root_.get(), "Panel_Upgrade/Button_Info2"), [this] { onTouch(4); });
    // The card that posts this has already written its own id, so it passes the test and stays
    // open, while an open card with a different id folds.
    observe("current_change", [this](engine::Ref*) {
        if (showId() != id_ && opened_) closeCard();
    });
    // For an upgrade this first pass may run before its availability is known. attachNodeItems
    // works that out later in the same pass and refreshes the card again.
    refreshNodeItem();
    return true;
}

engine::Timeline* MergeBuildNodeItem::timeline() const { return root_ ? engine::timelineOf(root_.get()) : nullptr; }

bool MergeBuildNodeItem::isOpen() const { return showId() == id_; }

// Relies on the enabled state left by the last refreshNodeItem, so a caller that needs current
// counts refreshes first, as build does. The popup's readyHammerCount uses it too.
bool MergeBuildNodeItem::canBuildNow() const {
    if (!isVisible() || built_) return false;
    auto* b = buttonAt(root_.get(), upgrade_ ? "Panel_Upgrade/Button_Build" : "Panel_Build/Button_Build");
    return b && b->isEnabled();
}

// Redraws the card from the owner's lists and the ready counts. Both panels are hidden first, so
// an index beyond the list leaves an empty card and not stale pictures.
void MergeBuildNodeItem::refreshNodeItem() {
    engine::Node* build = engine::findChild(root_.get(), "Panel_Build");
    engine::Node* up = engine::findChild(root_.get(), "Panel_Upgrade");
    if (!build || !up) return;
    build->setVisible(false);
    up->setVisible(false);
    // Undoes id = 30 x island + index: island 2, index 7 has id 67, and 67 % 30 is 7. This holds
    // while an island has at most 30 entries of either kind.
    const int index = id_ % 30;
    bool enough = false;
    engine::Node* panel = nullptr;
    if (!upgrade_) {
        auto& list = owner_->buildItems()[static_cast<std::size_t>(island_)];
        if (index >= static_cast<int>(list.size())) return;
        const MergeBuildItem& target = list[static_cast<std::size_t>(index)];
        // A build card is hidden here but not shown again. Which open cards may show is decided by
        // attachNodeItems, and turning one on here would break its limit.
        if (isBuiltV2(island_, index)) setVisible(false);
        panel = build;
        build->setVisible(true);
        setPicture(build, "Image_Target", buildTargetPicturePath(island_, target.name));
        setPicture(build, "Image_Item", mergeItemPictureName(target.kind, target.level));
        enough = hasReadyBuildItems(target.kind, target.level, 1);
        if (engine::Node* mark = build->getChildByName("Image_Mark")) mark->setVisible(enough);
    } else {
        auto& list = owner_->upgradeItems()[static_cast<std::size_t>(island_)];
        if (index >= static_cast<int>(list.size())) return;
        const MergeBuildUpgrageItem& target = list[static_cast<std::size_t>(index)];
        panel = up;
        up->setVisible(true);
        // An upgrade card is switched both ways, from flags that attachNodeItems must have updated
        // before it calls this.
        setVisible(target.available && !target.finished);
        setPicture(up, "Image_Target", buildTargetPicturePath(island_, target.name));
        setPicture(up, "Image_Item1", mergeItemPictureName(target.firstKind, target.firstLevel));
        setPicture(up, "Image_Item2", mergeItemPictureName(target.secondKind, target.secondLevel));
        // Shows ready against needed, such as "1/3". The ready number isn't capped, so it can
        // exceed the need.
        setLabelText(up->getChildByName("Text_Count1"), std::to_string(readyBuildItemCount(target.firstKind, target.firstLevel)) +
                                                            "/" + std::to_string(target.firstCount));
        setLabelText(up->getChildByName("Text_Count2"), std::to_string(readyBuildItemCount(target.secondKind, target.secondLevel)) +
                                                            "/" + std::to_string(target.secondCount));
        const bool first = hasReadyBuildItems(target.firstKind, target.firstLevel, target.firstCount);
        const bool second = hasReadyBuildItems(target.secondKind, target.secondLevel, target.secondCount);
        if (engine::Node* m = up->getChildByName("Image_Mark1")) m->setVisible(first);
        if (engine::Node* m = up->getChildByName("Image_Mark2")) m->setVisible(second);
        enough = first && second;
    }
    // The suffix picks the art set: 1 for build cards, 2 for upgrade cards.
    const std::string n = upgrade_ ? "2" : "1";
    if (auto* button = dynamic_cast<engine::ui::Button*>(panel->getChildByName("Button_Build"))) {
        // built_ keeps the button off after a build even if more matching items are ready.
        button->setEnabled(enough && !built_);
        setPicture(button, "Image_Hammer", std::string("everybody/chain/BuildUI/") + (enough ? "hammer_sufficient" : "hammer_unsufficient") + n + ".png");
    }
    setPicture(panel, "Image_Board", std::string("everybody/chain/BuildUI/") + (enough ? "sufficient_board" : "unsufficient_board") + n + ".png");
    if (engine::Node* s = panel->getChildByName("Image_Short")) s->setVisible(!enough);
    if (engine::Node* e = panel->getChildByName("Image_Enough")) e->setVisible(enough);
    // An open card keeps its frame; the idle loop belongs to a closed one.
    engine::Timeline* t = timeline();
    // Frames from 100 on belong to the opening and folding animations, so a refresh during those
    // leaves the timeline alone.
    if (t && !opened_ && t->getCurrentFrame() < 100) {
        // A loop already running isn't restarted, as frequent refreshes would otherwise keep
        // throwing it back to frame 20.
        if (enough && !(t->isPlaying() && t->isLooping())) t->gotoFrameAndPlay(20, 100, true);
        else if (!enough) t->gotoFrameAndPause(0);
    }
}

// Folds the card with frames 120 to 140. The delayed refresh waits a third of a second, the length
// of those 20 frames at 60 per second.
void MergeBuildNodeItem::closeCard() {
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(120, 140, false);
    opened_ = false;
    // When another card caused the fold, the shared id already names that card and must be kept.
    if (showId() == id_) showId() = -1;
    runAfterDelay(this, [this] { refreshNodeItem(); }, 1.0f / 3.0f);
}

// Toggles the card. The shared id has to be written before the notification goes out, or this
// card's own observer would see a foreign id and fold it at once.
void MergeBuildNodeItem::select() {
    if (isOpen()) {
        closeCard();
        return;
    }
    if (engine::Timeline* t = timeline()) t->gotoFrameAndPlay(100, 120, false);
    opened_ = true;
    showId() = id_;
    engine::Notifications::instance().post("current_change");
}

void MergeBuildNodeItem::onTouch(int tag) {
    playSoundEffect(kClickSound);
    const int index = id_ % 30;
    switch (tag) {
    case 0: select(); break;
    case 1: build(); break;
    case 2:
    case 3:
    case 4: {
        // A build card has one item, so tags 2 to 4 lead to the same info. On an upgrade card 3
        // and 4 open the first and second ingredient, and 2 the base item.
        if (!upgrade_) {
            const auto& list = owner_->buildItems()[static_cast<std::size_t>(island_)];
            if (index < static_cast<int>(list.size())) openInfo(list[static_cast<std::size_t>(index)].kind, list[static_cast<std::size_t>(index)].level);
        } else {
            const auto& list = owner_->upgradeItems()[static_cast<std::size_t>(island_)];
            if (index >= static_cast<int>(list.size())) break;
            const auto& u = list[static_cast<std::size_t>(index)];
            if (tag == 3) openInfo(u.firstKind, u.firstLevel);
            else if (tag == 4) openInfo(u.secondKind, u.secondLevel);
            else openInfo(u.baseKind, u.baseLevel);
        }
        break;
    }
    default: break;
    }
}

void MergeBuildNodeItem::build() {
    // Stops a second touch while the first build is still animating, which would take the items
    // twice.
    if (built_) return;
    // The ready counts may be stale: count again before anything is taken.
    rescanReadyBuildItems();
    // Turns the fresh counts into the button state that canBuildNow reads next. Without it a
    // button enabled by old counts would let the build through.
    refreshNodeItem();
    if (!canBuildNow()) return;
    const int index = id_ % 30;
    // Collects one entry per item to take: needs of 2 and 3 give five entries, each removed by its
    // own takeItem call.
    std::vector<MergeItemData> consumed;
    engine::Node* target = nullptr;
    if (!upgrade_) {
        const MergeBuildItem& b = owner_->buildItems()[static_cast<std::size_t>(island_)][static_cast<std::size_t>(index)];
        target = b.node;
        consumed.push_back({b.kind, b.level});
        setBuiltV2(island_, index);
    } else {
        const MergeBuildUpgrageItem& u = owner_->upgradeItems()[static_cast<std::size_t>(island_)][static_cast<std::size_t>(index)];
        target = u.node;
        for (int i = 0; i < u.firstCount; ++i) consumed.push_back({u.firstKind, u.firstLevel});
        for (int i = 0; i < u.secondCount; ++i) consumed.push_back({u.secondKind, u.secondLevel});
        // Upgrades are recorded after the island's builds: with 12 builds, upgrade 1 uses slot 13.
        // attachNodeItems reads the same slot as n + k.
        setBuiltV2(island_, index + islandBuildCount(island_));
    }
    built_ = true;
    // The boss drops are stored with the build; their flight only shows them.
    addToMergeConfig(kMergeBossDropSlot, 20);
    setVisible(false);
    if (auto* b = buttonAt(root_.get(), upgrade_ ? "Panel_Upgrade/Button_Build" : "Panel_Build/Button_Build")) b->setEnabled(false);
    // Frees the shared id, since this card is about to disappear without going through closeCard.
    if (showId() == id_) showId() = -1;
    playSoundEffect("glassIsLan_gen_slider");
    for (const auto& item : consumed) takeItem(item.kind, item.level);
    engine::Notifications::instance().post("merge_build_item_finish");
    // Without a node in the tree there is nothing to animate, so the map is brought up to date at
    // once. This exit comes before buildStarted, so the popup's busy count stays balanced.
    if (!target || !target->getParent()) {
        owner_->attachNodeItems();
        owner_->refreshBuildV2Popup();
        return;
    }
    engine::Node* place = target->getParent();
    if (auto fx = engine::loadSceneWithTimeline("everybody/LayerMergeBuildNodeBuilding.csb")) {
        fx.root->setPosition(target->getPosition());
        fx.timeline->gotoFrameAndPlay(0, false);
        place->addChild(fx.root, 155);
        fx.root->runAction(engine::Sequence::create(engine::DelayTime::create(kBuildShow), engine::RemoveSelf::create()));
    }
    // The delayed call holds a reference to the parent and a copy of the position, so it doesn't
    // depend on the target node when it runs.
    engine::RefPtr<engine::Node> placeRef(place);
    const engine::Vec2 at = target->getPosition();
    runAfterDelay(place, [placeRef, at] {
        if (auto fx = engine::loadSceneWithTimeline("everybody/LayerMergeBuildNodeFinishEffect.csb")) {
            fx.root->setPosition(at);
            fx.timeline->gotoFrameAndPlay(0, false);
            placeRef->addChild(fx.root, 90);
            fx.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        }
    }, kBuildShow);
    // Pairs with buildEnded at the end of the sequence below. In between, the popup holds back the
    // island reward so that it doesn't cover the building's arrival.
    owner_->buildStarted();
    MergeBuildV2Popup* owner = owner_;
    // Keeps the card alive until the sequence ends, because attachNodeItems may take it off the
    // map before then.
    engine::RefPtr<MergeBuildNodeItem> self(this);
    // The building is hidden by opacity and scale and not by its visible flag, which
    // attachNodeItems may turn on during the wait because the build is already recorded.
    target->setOpacity(0);
    target->setScale(0);
    target->setVisible(true);
    // Waits 2.5833 s for the construction effect, then launches the drops and lets the building
    // grow slightly past full size. Fade and scaling run together, the longer taking 0.5 s, so
    // buildEnded comes about 3.08 s after the touch.
    target->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBuildShow), engine::CallFunc::create([owner, target] {
            playSoundEffect("glassIsLan_fir_golf");
            owner->launchBossDrops(target->convertToWorldSpace({0, 0}), 20);
        }),
        engine::Show::create(),
        engine::Spawn::create(engine::FadeIn::create(0.25f), engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.05f),
                                                                                      engine::ScaleTo::create(0.2f, 1.0f))),
        engine::CallFunc::create([owner, self] {
            self->refreshNodeItem();
            // New cards are laid out once no shown card can be built. While one still can, the
            // current set stays where the player sees it.
            if (owner->readyHammerCount() == 0) owner->attachNodeItems();
            owner->buildEnded();
        })));
}

// ---- plane panel ----

engine::RefPtr<MergeBuildPlanePanel> MergeBuildPlanePanel::create(MergeBuildV2Popup* owner, int island, int upgrade) {
    engine::RefPtr<MergeBuildPlanePanel> p(new MergeBuildPlanePanel());
    if (!p->init(owner, island, upgrade)) return nullptr;
    return p;
}

// The panel starts hidden if planes are switched off, a slot value other than 0, and keeps ticking
// each second either way.
bool MergeBuildPlanePanel::init(MergeBuildV2Popup* owner, int island, int upgrade) {
    owner_ = owner;
    island_ = island;
    upgrade_ = upgrade;
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolPlanePanel));
    if (!loaded || !owner) return false;
    root_ = loaded.root;
    addChild(root_);
    if (auto* ring = dynamic_cast<engine::ProgressTimer*>(engine::findChild(root_.get(), "Ring"))) {
        ring->setType(engine::ProgressTimer::Type::Radial);
        ring->setMidpoint({0.5f, 0.5f});
    }
    bindMergeButton(buttonAt(root_.get(), "Button"), [this] { onTap(); });
    setVisible(getMergeConfig(kMergePlaneShowSlot) == 0);
    schedule([this](float) { refreshPlanePanel(); }, 1.0f, "plane_tick");
    observe("merge_plane_show_change", [this](engine::Ref*) { onShowChange(); });
    refreshPlanePanel();
    return true;
}

// Draws one of four timer states: not started (x100, full ring), running, longer than the normal
// wait, and run out (x10, full ring). The first and last are idle, meaning ready for a tap.
void MergeBuildPlanePanel::refreshPlanePanel() {
    const std::int64_t t = planeTimerEnd(island_, upgrade_);
    const std::int64_t left = t - gameClockSeconds();
    engine::Node* amount = engine::findChild(root_.get(), "Text_Amount");
    engine::Node* time = engine::findChild(root_.get(), "Text_Time");
    engine::Node* ring = engine::findChild(root_.get(), "Ring");
    bool idle = false;
    if (t < 1) {
        setLabelText(amount, "x100");
        setBarPercent(ring, 100);
        if (time) time->setVisible(false);
        idle = true;
    } else if (left >= 1 && left <= kMergePlaneWait) {
        setLabelText(amount, "x10");
        if (time) time->setVisible(true);
        setLabelText(time, formatDurationCompact(left));
        // The ring fills as time passes: with a quarter of the wait left it stands at 75. The cast
        // comes before the division, so the fraction isn't lost to integer arithmetic.
        setBarPercent(ring, static_cast<float>(kMergePlaneWait - left) / kMergePlaneWait * 100.0f);
    } else if (left > kMergePlaneWait) {
        setLabelText(amount, "x10");
        if (time) time->setVisible(true);
        setLabelText(time, formatDurationCompact(left));
        // More time left than a full wait would give a negative percentage in the formula above,
        // so the ring is held at empty.
        setBarPercent(ring, 0);
    } else {
        setLabelText(amount, "x10");
        setBarPercent(ring, 100);
        if (time) time->setVisible(false);
        idle = true;
    }
    engine::Timeline* tl = engine::timelineOf(root_.get());
    // The idle loop starts when nothing else plays, so the tap and show animations can finish and
    // a running loop isn't restarted each second.
    if (idle && tl && !tl->isPlaying()) tl->gotoFrameAndPlay(0, 120, true);
}

void MergeBuildPlanePanel::onTap() {
    playSoundEffect(kClickSound);
    // Read before the timer is restarted, so the amount belongs to the state the player tapped.
    // Zero or less leaves timer and store untouched.
    const int amount = planePanelAmount(island_, upgrade_);
    if (amount <= 0) return;
    if (engine::Timeline* tl = engine::timelineOf(root_.get())) tl->gotoFrameAndPlay(121, 141, false);
    // Stored with the tap, with the timer; the planes' flight only shows them.
    restartPlaneTimer(island_, upgrade_);
    addToMergeConfig(kMergePlaneSlot, amount);
    owner_->launchPlane(convertToWorldSpace({0, 0}), amount);
    refreshPlanePanel();
}

void MergeBuildPlanePanel::onShowChange() {
    engine::Timeline* tl = engine::timelineOf(root_.get());
    if (getMergeConfig(kMergePlaneShowSlot) != 0) {
        if (tl) tl->gotoFrameAndPlay(141, 162, false);
        // The 21 closing frames take 0.35 s. The slot is read again at the end, since switching
        // the planes back on within that time must not leave the panel hidden.
        runAfterDelay(this, [this] {
            if (getMergeConfig(kMergePlaneShowSlot) != 0) setVisible(false);
        }, 21.0f / 60.0f);
    } else {
        setVisible(true);
        if (tl) tl->gotoFrameAndPlay(121, 141, false);
    }
}

// ---- map panel ----

engine::RefPtr<MergeBuildMapPanel> MergeBuildMapPanel::create(MergeBuildV2Popup* owner) {
    engine::RefPtr<MergeBuildMapPanel> p(new MergeBuildMapPanel());
    if (!p->init(owner)) return nullptr;
    return p;
}

bool MergeBuildMapPanel::init(MergeBuildV2Popup* owner) {
    owner_ = owner;
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMapPanel));
    if (!loaded || !owner) return false;
    root_ = loaded.root;
    addChild(root_);
    loaded.timeline->gotoFrameAndPause(0);
    bindMergeButton(buttonAt(root_.get(), "Button_Fold"), [this] {
        playSoundEffect(kClickSound);
        toggle();
    });
    auto* list = dynamic_cast<engine::ui::ScrollView*>(engine::findChild(root_.get(), "ScrollView_List"));
    // The loop also ends at once if the list is missing, so the rest of the panel still works.
    for (int i = 0; i < 22 && list; ++i) {
        engine::Node* row = list->getInnerContainer()->getChildByName("Row_" + std::to_string(i));
        if (!row) continue;
        // Each row keeps its own number but looks up the island when tapped, so the buttons remain
        // right after the map moves to the next island.
        bindMergeButton(dynamic_cast<engine::ui::Button*>(row->getChildByName("Button")), [this, i] {
            playSoundEffect(kClickSound);
            const auto& items = owner_->buildItems()[static_cast<std::size_t>(currentIslandIndex())];
            if (i < static_cast<int>(items.size())) openInfo(items[static_cast<std::size_t>(i)].kind, items[static_cast<std::size_t>(i)].level);
        });
    }
    refreshMapPanel();
    return true;
}

void MergeBuildMapPanel::refreshMapPanel() {
    auto* list = dynamic_cast<engine::ui::ScrollView*>(engine::findChild(root_.get(), "ScrollView_List"));
    if (!list) return;
    const int island = currentIslandIndex();
    const auto& items = owner_->buildItems()[static_cast<std::size_t>(island)];
    shown_ = std::min(22, static_cast<int>(items.size()));
    // Rows are 125.74 high with a margin of 10 at both ends. Ten rows give 1277.4: the first is
    // centred at 1204.53 and the last at 72.87, which is 10 plus half a row.
    const float height = 20.0f + 125.74f * static_cast<float>(shown_);
    list->setScrollBarWidth(0);
    list->setInnerContainerSize({132, height});
    for (int i = 0; i < 22; ++i) {
        engine::Node* row = list->getInnerContainer()->getChildByName("Row_" + std::to_string(i));
        if (!row) continue;
        row->setVisible(i < shown_);
        if (i >= shown_) continue;
        row->setPosition(66, height - 10 - 62.87f - 125.74f * static_cast<float>(i));
        const auto& b = items[static_cast<std::size_t>(i)];
        setNodePicture(row->getChildByName("Image_Item"), mergeItemPictureName(b.kind, b.level));
        if (engine::Node* check = row->getChildByName("Image_Check")) check->setVisible(isBuiltV2(island, i));
    }
    list->jumpToTop();
}

void MergeBuildMapPanel::toggle() {
    engine::Timeline* tl = engine::timelineOf(root_.get());
    if (open_) {
        if (tl) tl->gotoFrameAndPlay(20, 40, false);
    } else {
        // The rows are redrawn on opening, which brings in ticks for builds made while the list
        // was folded and the items of a new island.
        refreshMapPanel();
        if (tl) tl->gotoFrameAndPlay(0, 20, false);
    }
    open_ = !open_;
    // The arrow turns when the 20 frames are over. It reads open_ at that moment, so after two
    // quick taps both delayed calls agree with the final state.
    runAfterDelay(this, [this] {
        if (engine::Node* arrow = engine::findChild(root_.get(), "Button_Fold/Image_Arrow")) arrow->setRotation(open_ ? 180.0f : 0.0f);
    }, 1.0f / 3.0f);
}

}  // namespace game
