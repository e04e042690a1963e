// The factory panel: drag products into the queue, finish for cash, buy queue slots, collect storage.
#include "game/farm/farm_factory_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/process_state.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_barn_popup.h"
#include "game/farm/farm_counters.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_orders_popup.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/merge/board/merge_side_widgets.h"

namespace game {

// Input for the next init only: it is copied into factory_ there, so changing it later does not
// switch a panel that is already open.
FarmFactoryType FarmFactoryPanel::factory = 0;
bool FarmFactoryPanel::shown = false;

namespace {

constexpr const char* kTable = "fat_farm.csv";
enum Text { kTextFull = 30, kTextIdle = 62 };
constexpr float kFinishMoveSeconds = 0.3f;
constexpr float kBarnHintSeconds = 1.5f;

// The value itself is unimportant; initialising it registers the hook at program start, before a
// panel exists. The hook puts both statics back to their starting values.
const bool kReset = [] {
    engine::addResetHook("farm factory panel", [] {
        FarmFactoryPanel::factory = 0;
        FarmFactoryPanel::shown = false;
    });
    return true;
}();

std::string farmText(int id) { return localizedFromCatalog(kTable, id); }

std::string slotPath(int i) { return "Panel_Main/Node_Queue/Node_Slot" + std::to_string(i); }
std::string lockPath(int k) { return "Panel_Main/Node_Queue/Button_Lock" + std::to_string(k); }
std::string storagePath(int s) { return "Panel_Main/Node_Storage/Button_Storage" + std::to_string(s); }
std::string productPath(int j) { return "Panel_Main/Node_Products/Node_Product" + std::to_string(j); }

// A product without a picture hides the sprite, which is how a slot comes to look empty. A missing
// holder or sprite is skipped.
void showPicture(engine::Node* holder, int product) {
    if (!holder) return;
    engine::Node* sprite = holder->getChildByName("Sprite_Product");
    if (!sprite) return;
    const std::string picture = farmProductPicture(product);
    sprite->setVisible(!picture.empty());
    if (!picture.empty()) setNodePicture(sprite, picture);
}

}  // namespace

// After a normal close the flag was already cleared, and another panel may have set it again
// since, so it must not be touched here.
FarmFactoryPanel::~FarmFactoryPanel() {
    // Removed without closing (its scene went away): the next panel may open.
    if (!isClosing()) shown = false;
}

bool FarmFactoryPanel::initFarmFactoryPanel() {
    (void)kReset;
    // Product numbers and record lookups are derived from this index, so an out-of-range request
    // is pulled to the nearest factory: 8 becomes 7 when there are eight.
    factory_ = std::clamp(factory, 0, kFarmFactoryCount - 1);
    if (!Popup::init(themedSceneFile(poolString(kScenePoolEntry).c_str(), kThemeFiles))) return false;
    // Set only after the scene has loaded, so a failed init never marks a panel as open.
    shown = true;

    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    if (auto* finish = childAs<engine::ui::Button>("Panel_Main/Button_Finish")) styleButton85(finish);
    // Locks use tags 12 to 14 and storage slots 20 to 25; onButton subtracts the bases again to
    // get the lock or slot number.
    onTags({kFinishNow, kOrders, kBarn, kFirstLock + 2, kFirstLock + 3, kFirstLock + 4, kFirstStorage,
            kFirstStorage + 1, kFirstStorage + 2, kFirstStorage + 3, kFirstStorage + 4, kFirstStorage + 5},
           [this](int tag) { onButton(tag); });
    bindFarmCashCounter(this, child("Panel_Main/Text_Cash"));
    if (engine::Node* hint = child("Panel_Main/Node_BarnFull")) hint->setVisible(false);

    for (int j = 0; j < 3; ++j) {
        engine::Node* holder = child(productPath(j));
        if (!holder) continue;
        auto listener = engine::TouchListener::create();
        listener->setSwallowTouches(true);
        // The result of beginDrag decides whether this listener claims the touch, so a touch
        // outside the product or on a locked one is left to others. The index is captured by value
        // because the loop variable is gone by then.
        listener->onTouchBegan = [this, j](engine::Touch* t) { return beginDrag(j, t->getLocation()); };
        listener->onTouchMoved = [this](engine::Touch* t) { moveDrag(t->getLocation()); };
        listener->onTouchEnded = [this](engine::Touch* t) { endDrag(t->getLocation()); };
        listener->onTouchCancelled = [this](engine::Touch*) { cancelDrag(); };
        engine::TouchDispatcher::instance().addListener(listener, holder);
        dragListeners_[static_cast<std::size_t>(j)] = listener;
    }

    showFarmFactoryImage();
    refreshFarmFactoryPanel();
    schedule([this](float) { tick(); }, 1.0f, "countdown");
    return true;
}

// Repeated calls stop at the first check. The drag is cancelled before the base class closes, so
// no carried sprite stays on screen while the panel goes away.
void FarmFactoryPanel::close() {
    if (isClosing()) return;
    shown = false;
    cancelDrag();
    Popup::close();
}

void FarmFactoryPanel::showFarmFactoryImage() {
    if (engine::Node* picture = find("Sprite_Factory")) setNodePicture(picture, farmFactoryPicture(factory_, false));
    for (int j = 0; j < 3; ++j) {
        engine::Node* holder = child(productPath(j));
        if (!holder) continue;
        // Each factory owns three consecutive product numbers: factory 2 shows 6, 7 and 8. The
        // drag code uses the same formula.
        const int product = 3 * factory_ + j;
        showPicture(holder, product);
        if (engine::Node* lock = holder->getChildByName("Node_Lock")) lock->setVisible(!isFarmProductUnlocked(product));
        if (auto* cost = holder->getChildByName("Text_Cost")) setTextFromString(cost, std::to_string(farmProduceCost(product)));
    }
}

// Redraws everything from the record, so it can be called after any change and in any state.
// countdown comes last because it may find the head due and start a finish flight.
void FarmFactoryPanel::refreshFarmFactoryPanel() {
    const int capacity = farmQueueCapacity(factory_);
    // While a finish plays, the queue and storage keep showing what the flight carries.
    if (!finishing_) {
        for (int i = 0; i < kFarmQueueSlots; ++i) {
            engine::Node* slot = child(slotPath(i));
            if (!slot) continue;
            slot->setVisible(i < capacity);
            showPicture(slot, farmFactoryProductAt(factory_, i));
        }
        for (int s = 0; s < kFarmStorageSlots; ++s) showPicture(child(storagePath(s)), farmFactoryStorageSlot(factory_, s));
    }
    for (int k = 2; k <= 4; ++k) {
        auto* lock = childAs<engine::ui::Button>(lockPath(k));
        if (!lock) continue;
        // Lock k covers queue slot k, so it is the exact opposite of the slot test above. With a
        // capacity of 3, slots 0 to 2 are visible, lock 2 is hidden, and locks 3 and 4 remain.
        lock->setVisible(k >= capacity);
        if (auto* price = lock->getChildByName("Text_Price"))
            setTextFromString(price, std::to_string(farmFactoryExtendCost(factory_, k)));
    }
    showFarmFactoryImage();
    countdown();
}

void FarmFactoryPanel::showFarmFactoryGuide(bool opening) {
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    // A hint is not started over one already showing, during a finish flight, or on a panel that
    // is closing or detached. The landing of the flight calls this again.
    if (!guide || guide->isVisible() || isClosing() || finishing_ || !getParent()) return;
    int step = getFarmGuideStep();
    if (step < 5 || step > 9) return;
    // A queued product only counts as being made when there is a storage slot to receive it;
    // countdown uses the same condition.
    const bool producing = farmFactoryProductAt(factory_, 0) != -1 && farmFreeStorageSlot(factory_) != -1;
    int stored = -1;
    for (int s = 0; s < kFarmStorageSlots && stored < 0; ++s)
        if (farmFactoryStorageSlot(factory_, s) != -1) stored = s;
    // Saves the new step and also updates the local copy, so the switch below explains the step
    // just skipped to.
    const auto skipTo = [&step](int to) {
        setFarmGuideStep(to);
        step = to;
    };
    // Opened again after the product moved on (made by the clock, collected, or the app closed).
    if (opening && (step == 6 || step == 7) && !producing && stored >= 0) skipTo(8);
    // Needs empty storage while the skip above needs a filled one, so at most one of them fires.
    // Example: step 7 with nothing in production or storage but a product in the barn goes to 9.
    if (opening && step >= 6 && step <= 8 && !producing && stored < 0 && farmBarnTotal() > 0) skipTo(9);
    // Each step is shown only if the panel is in the state it talks about. Otherwise nothing
    // appears and the step stays as it is for a later call.
    switch (step) {
    case 5:
        if (!producing && stored < 0) guide->showFarmGuideStep5(child("Panel_Main/Node_Products"));
        break;
    case 6:
        if (producing) guide->showFarmGuideStep6(child(slotPath(0)));
        break;
    case 7:
        if (producing) guide->showFarmGuideStep7(child("Panel_Main/Button_Finish"));
        break;
    case 8:
        if (stored >= 0) guide->showFarmGuideStep8(child(storagePath(stored)));
        break;
    case 9:
        if (stored < 0) guide->showFarmGuideStep9(child("Panel_Main/Button_Orders"));
        break;
    default: break;
    }
}

// Runs once a second. The resume call is made even during a finish flight; only the countdown
// waits for it.
void FarmFactoryPanel::tick() {
    if (isClosing()) return;
    resumeIdleFarmFactory(factory_);
    countdown();
}

// Shows the time left for the queue head, or the idle or full text when nothing can be made. It
// also completes the head once its time is up, so calling it can change the record.
void FarmFactoryPanel::countdown() {
    if (finishing_) return;
    engine::Node* current = child("Panel_Main/Node_Current");
    engine::Node* finish = child("Panel_Main/Button_Finish");
    engine::Node* state = child("Panel_Main/Text_State");
    // Both are read before the record changes, because showFinish needs the product and the
    // storage slot as they were before the finish.
    const int p = farmFactoryProductAt(factory_, 0);
    const int s = farmFreeStorageSlot(factory_);
    if (p == -1 || s == -1) {
        if (current) current->setVisible(false);
        if (finish) finish->setVisible(false);
        if (state) {
            state->setVisible(true);
            setTextFromString(state, farmText(isFarmStorageFull(factory_) ? kTextFull : kTextIdle));
        }
        return;
    }
    const int need = farmProduceSeconds(p);
    const std::int64_t now = gameClockSeconds();
    const std::int64_t elapsed = now - farmFactoryStartTime(factory_);
    // A product needing 60 seconds is done at exactly 60. One call finishes one head; if the next
    // is due as well, the refresh after the flight gets here again, so overdue products land one
    // after another.
    if (elapsed >= need) {
        farmFinishFront(factory_);
        showFinish(p, s);
        return;
    }
    ENGINE_LOG_INFO("timeNeed = %d", need);
    ENGINE_LOG_INFO("timePast = %d", static_cast<int>(elapsed));
    ENGINE_LOG_INFO("now = %d", static_cast<int>(now));
    ENGINE_LOG_INFO("left = %d", static_cast<int>(need - elapsed));
    if (state) state->setVisible(false);
    if (current) current->setVisible(true);
    if (finish) {
        finish->setVisible(true);
        if (auto* price = finish->getChildByName("Text_Price"))
            setTextFromString(price, std::to_string(farmFinishNowPrice(factory_)));
    }
    if (current) {
        if (auto* time = current->getChildByName("Text_Time")) setTextFromString(time, formatDurationCompact(need - elapsed));
        // The bar runs down: 15 of 60 seconds elapsed shows 75 percent. The clamp matters when the
        // clock reads earlier than the start time, which would give more than 100.
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(current->getChildByName("Bar_Time")))
            bar->setPercent(std::clamp(static_cast<float>((1.0 - static_cast<double>(elapsed) / need) * 100.0), 0.0f, 100.0f));
    }
}

// The record has changed already, once; the flight only shows it. Ticks and finish-now wait for it.
void FarmFactoryPanel::showFinish(int product, int storage) {
    // Set before anything else, so that refreshes and ticks during the flight leave the old queue
    // and storage pictures alone.
    finishing_ = true;
    engine::Node* from = child(slotPath(0));
    engine::Node* to = child(storagePath(storage));
    auto flight = engine::Sprite::create();
    setNodePicture(flight.get(), farmProductPicture(product));
    if (from) {
        // Hidden so the product is not seen both in the slot and in flight; the refresh on landing
        // redraws the slot.
        if (engine::Node* icon = from->getChildByName("Sprite_Product")) icon->setVisible(false);
        flight->setPosition(root()->convertToNodeSpace(from->convertToWorldSpaceAR({0, 0})));
    }
    root()->addChild(flight.get(), 100);
    // Without a storage node the flight stays where it is, but the sequence still runs, so the
    // landing callback is not lost.
    const engine::Vec2 target = to ? root()->convertToNodeSpace(to->convertToWorldSpaceAR({0, 0})) : flight->getPosition();
    playSoundEffect("glassIsLan_dic_readonly");
    flight->runAction(engine::Sequence::create(engine::MoveTo::create(kFinishMoveSeconds, target),
                                               engine::CallFunc::create([this] {
                                                   // Must be cleared first: the refresh, its countdown
                                                   // and the guide all hold back while it is set. The
                                                   // tap is released here for both routes into
                                                   // showFinish, the button and the clock.
                                                   finishing_ = false;
                                                   releaseTap(kFinishNow);
                                                   refreshFarmFactoryPanel();
                                                   showFarmFactoryGuide();
                                               }),
                                               engine::RemoveSelf::create()));
}

// The tap taken here is held until the flight lands on success, and released at once on every
// other result, so a double tap cannot pay for two products.
void FarmFactoryPanel::finishNow() {
    if (finishing_ || !takeFirstTap(kFinishNow)) return;
    // Read before paying, since afterwards the head of the queue and the free storage slot may be
    // different ones.
    const int product = farmFactoryProductAt(factory_, 0);
    const int storage = farmFreeStorageSlot(factory_);
    switch (farmFinishNow(factory_)) {
    case FarmAction::Done:
        showFinish(product, storage);  // frees the tap when it lands
        break;
    case FarmAction::NoCash:
        releaseTap(kFinishNow);
        openNotEnoughCash();
        break;
    default:
        releaseTap(kFinishNow);
        break;
    }
}

// lock is the queue slot number, 2 to 4. The panel is redrawn whatever the result, so price and
// visibility match the record even after a refusal.
void FarmFactoryPanel::buyLock(int lock) {
    if (!takeFirstTap(kFirstLock + lock)) return;
    const FarmAction result = farmBuyQueueSlot(factory_, lock);
    releaseTap(kFirstLock + lock);
    if (result == FarmAction::NoCash) openNotEnoughCash();
    refreshFarmFactoryPanel();
}

void FarmFactoryPanel::collect(int slot) {
    // Read before collecting, because a successful collect empties the slot and the flight still
    // needs the picture.
    const int product = farmFactoryStorageSlot(factory_, slot);
    engine::Node* button = child(storagePath(slot));
    switch (farmCollectStorage(factory_, slot)) {
    case FarmAction::Done: {
        playSoundEffect("thusactually");
        if (button)
            if (engine::Node* icon = button->getChildByName("Sprite_Product")) icon->setVisible(false);
        auto flight = engine::Sprite::create();
        setNodePicture(flight.get(), farmProductPicture(product));
        // Starts invisible and grows to 0.47 in 0.2 seconds, then jumps to the barn in 0.8, so the
        // closing refresh comes about one second after the tap.
        flight->setScale(0);
        if (button) flight->setPosition(root()->convertToNodeSpace(button->convertToWorldSpaceAR({0, 0})));
        root()->addChild(flight.get(), 100);
        engine::Vec2 target = flight->getPosition();
        // Aims 50 units right and up from the barn button's origin. Without that button the
        // product jumps on the spot.
        if (engine::Node* barn = child("Panel_Main/Button_Barn"))
            target = root()->convertToNodeSpace(barn->convertToWorldSpace({0, 0})) + engine::Vec2{50, 50};
        flight->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.2f, 0.47f), engine::JumpTo::create(0.8f, target, 300, 1),
            engine::CallFunc::create([this] { refreshFarmFactoryPanel(); }), engine::RemoveSelf::create()));
        // Emptying a slot can let a blocked queue run again, so the countdown is brought up to
        // date now instead of when the flight lands.
        countdown();
        showFarmFactoryGuide();
        break;
    }
    case FarmAction::BarnFull:
        if (engine::Node* hint = child("Panel_Main/Node_BarnFull")) {
            // Drops the pending hide of an earlier tap, which would otherwise cut the new 1.5
            // seconds short.
            hint->stopAllActions();
            hint->setVisible(true);
            hint->runAction(engine::Sequence::create(engine::DelayTime::create(kBarnHintSeconds), engine::Hide::create()));
        }
        break;
    default:
        break;
    }
}

// Tag 13 is lock 3 and tag 23 is storage slot 3. Storage taps play no click, as collect plays its
// own sound and only on success. Popups are added to the panel's parent, so they are siblings of
// the panel and not its children.
void FarmFactoryPanel::onButton(int tag) {
    if (tag == kFinishNow) {
        playSoundEffect(kClickSound);
        finishNow();
    } else if (tag == kOrders) {
        playSoundEffect(kClickSound);
        openFarmOrdersPopup(getParent());
    } else if (tag == kBarn) {
        playSoundEffect(kClickSound);
        openFarmBarnPopup(getParent());
    } else if (tag >= kFirstLock + 2 && tag <= kFirstLock + 4) {
        playSoundEffect(kClickSound);
        buyLock(tag - kFirstLock);
    } else if (tag >= kFirstStorage && tag < kFirstStorage + kFarmStorageSlots) {
        collect(tag - kFirstStorage);
    }
}

void FarmFactoryPanel::openNotEnoughCash() { openFarmNotEnoughCash(getParent()); }

void FarmFactoryPanel::drop(FarmProductType product) {
    // Taken before queueing: this is the slot the product will land in, while afterwards the free
    // slot would be the next one or none.
    const int slot = farmFreeQueueSlot(factory_);
    switch (farmQueueProduct(factory_, product)) {
    case FarmAction::QueueFull:
        // The same text serves for a full queue here and for full storage in countdown.
        showMergeTip(farmText(kTextFull));
        break;
    case FarmAction::NoCash:
        openNotEnoughCash();
        break;
    case FarmAction::Done:
        // Plays frames 80 to 150 once on the slot that was just filled.
        if (engine::Node* node = child(slotPath(slot)))
            if (engine::Timeline* t = engine::timelineOf(node)) t->gotoFrameAndPlay(80, 150, false);
        refreshFarmFactoryPanel();
        showFarmFactoryGuide();
        break;
    default:
        break;
    }
}

// Only one product is carried at a time: while dragged_ is set, a second finger is refused. State
// and sprite are set only after all checks pass, so a refusal leaves nothing to undo.
bool FarmFactoryPanel::beginDrag(int index, engine::Vec2 world) {
    if (isClosing() || dragged_ >= 0) return false;
    engine::Node* holder = child(productPath(index));
    if (!holder || !holder->isVisible() || !holder->hitTest(world)) return false;
    const int product = 3 * factory_ + index;
    if (!isFarmProductUnlocked(product)) return false;
    dragged_ = index;
    dragSprite_ = engine::Sprite::create();
    setNodePicture(dragSprite_.get(), farmProductPicture(product));
    dragSprite_->setPosition(root()->convertToNodeSpace(world));
    root()->addChild(dragSprite_.get(), 100);
    return true;
}

void FarmFactoryPanel::moveDrag(engine::Vec2 world) {
    if (dragSprite_) dragSprite_->setPosition(root()->convertToNodeSpace(world));
}

void FarmFactoryPanel::endDrag(engine::Vec2 world) {
    if (dragged_ < 0) return;
    // Must be worked out before cancelDrag sets dragged_ to -1; afterwards factory 2 would give 5,
    // a product of factory 1.
    const int product = 3 * factory_ + dragged_;
    cancelDrag();
    if (isClosing()) return;
    engine::Node* main = child("Panel_Main");
    // The zone is measured in the main panel's own coordinates, so scaling or centring of the
    // layout does not move it. Only x counts: 251 is accepted at any height, 250 and 580 are not.
    const float x = main ? main->convertToNodeSpace(world).x : world.x;
    if (x > kDropMinX && x < kDropMaxX) drop(product);
}

// Also the normal end of a drag, and harmless when none is running, so close and endDrag call it
// without checking.
void FarmFactoryPanel::cancelDrag() {
    dragged_ = -1;
    if (dragSprite_) dragSprite_->removeFromParent();
    dragSprite_ = nullptr;
}

FarmFactoryPanel* openFarmFactoryPanel(engine::Node* parent, FarmFactoryType f) {
    // The name doubles as the guard against a second panel under the same parent, so the addChild
    // below has to use the same pool entry.
    if (!parent || parent->getChildByName(poolString(FarmFactoryPanel::kNamePoolEntry))) return nullptr;
    // Has to precede create, because init reads the static to choose its factory.
    FarmFactoryPanel::factory = f;
    auto panel = Popup::create<FarmFactoryPanel>();
    if (!panel) return nullptr;
    parent->addChild(panel.get(), 0, poolString(FarmFactoryPanel::kNamePoolEntry));
    // Once its opening has played, the guide may explain the panel.
    runAfterDelay(panel.get(), [p = panel.get()] { p->showFarmFactoryGuide(true); }, 0.5f);
    return panel.get();
}

}  // namespace game
