// The farm building panel: factory states, the clock's step each second, collect-all and the doors.
#include "game/farm/farm_building_popup.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_barn_popup.h"
#include "game/farm/farm_counters.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_orders_popup.h"

namespace game {

// Runs the farm's building panel, where production is advanced by the clock and the results are
// shown per factory. A refresh each second first settles the factories, then picks one state for
// every slot and switches the collect button by whether anything is stored. Button tags lead to a
// factory's panel, the barn, the orders or collect-all. Collect-all sends one sprite per stored
// product to the barn, and each product changes place in the farm state only when its own sprite
// sets off. The stored counts are static, so they are shared by all instances.
std::array<int, kFarmFactoryCount> FarmBuildingPopup::storedCountByFactory{};

namespace {

constexpr const char* kTable = "fat_farm.csv";
enum Text { kTitle = 3, kCollectCaption = 4, kExtra = 5, kClosedPrefix = 6, kFinished = 7, kFactoryNames = 8 };
enum Entry { kTitleHolder = 3, kTitleBox = 4, kTitleInner = 5, kTapArea = 50, kLeft = 322, kSlotPrefix = 658, kRight = 694 };
constexpr float kCollectStagger = 0.1f;

std::string farmText(int id) { return localizedFromCatalog(kTable, id); }
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}
engine::Node* named(engine::Node* node, const char* name) { return node ? node->getChildByName(name) : nullptr; }

}  // namespace

// Settles every factory first and counts in a second pass, so the counts include whatever this
// step has just finished. Returns whether any factory has something stored, which decides between
// the two collect buttons.
bool FarmBuildingPopup::advanceFarmProduction() {
    bool any = false;
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        storedCountByFactory[static_cast<std::size_t>(f)] = 0;
        // The factory panel settles its own factory while it is open.
        if (!FarmFactoryPanel::shown) advanceFarmFactoryByClock(f);
    }
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        storedCountByFactory[static_cast<std::size_t>(f)] = farmStoredCount(f);
        any = any || storedCountByFactory[static_cast<std::size_t>(f)] > 0;
    }
    return any;
}

bool FarmBuildingPopup::init() {
    checkFarmOnStart();
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    engine::Node* holder = find(poolString(kTitleHolder));
    engine::Node* box = holder ? holder->findDescendantByName(poolString(kTitleBox)) : nullptr;
    engine::Node* inner = box ? box->findDescendantByName(poolString(kTitleInner)) : nullptr;
    setTextFromString(named(inner, "Text"), farmText(kTitle));
    const float shift = static_cast<float>(layoutShiftX());
    // The two side groups move outwards by the same shift, left by subtracting and right by
    // adding.
    if (engine::Node* left = find(poolString(kLeft))) left->setPositionX(left->getPositionX() - shift);
    if (engine::Node* right = find(poolString(kRight))) right->setPositionX(right->getPositionX() + shift);
    for (const char* name : {"Button_Collect", "Button_CollectOff"})
        if (engine::Node* b = find(name)) setTextFromString(b->getChildByName("Text"), farmText(kCollectCaption));
    if (auto* close = dynamic_cast<engine::ui::Button*>(find(poolString(7)))) styleCloseButton(close);
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        engine::Node* s = slot(f);
        if (!s) continue;
        // onButton takes kFirstFactory off again to get the index, so this offset and that
        // constant must agree: factory 0 carries tag 1.
        if (auto* tap = dynamic_cast<engine::ui::Button*>(s->getChildByName(poolString(kTapArea)))) tap->setTag(f + 1);
        setTextFromString(named(named(s, "Node_Finished"), "Text"), farmText(kFinished));
        setTextFromString(named(named(s, "Node_Extra"), "Text"), farmText(kExtra));
    }
    // The literals are the factory tags set above; a further factory needs its tag added here for
    // its taps to arrive.
    onTags({1, 2, 3, 4, 5, 6, 7, 8, kCollect, kBarn, kOrders}, [this](int tag) { onButton(tag); });
    if (engine::Node* exp = find("Node_Exp"))
        bindFarmExpCounter(this, exp->getChildByName("Text_Level"), exp->getChildByName("Text_Exp"),
                           exp->getChildByName("Bar_Exp"));
    bindFarmCashCounter(this, find("Text_Cash"));
    if (engine::Node* bubble = find("Node_Bubble")) bubble->setVisible(false);
    // Drawn once at once, so the panel does not wait for the first tick of the schedule.
    refreshFarmBuildingPopup();
    schedule([this](float) { refreshFarmBuildingPopup(); }, 1.0f, "refresh");
    return true;
}

engine::Node* FarmBuildingPopup::slot(int f) const { return find(poolString(kSlotPrefix) + std::to_string(f)); }

// More than a redraw: it advances production before reading any factory, so each call may change
// the farm state.
void FarmBuildingPopup::refreshFarmBuildingPopup() {
    const bool stored = advanceFarmProduction();
    const std::int64_t now = gameClockSeconds();
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        engine::Node* s = slot(f);
        if (!s) continue;
        const bool closed = !farmFactoryLinked(f);
        const std::string picture = farmFactoryPicture(f, closed);
        if (!picture.empty()) setNodePicture(s->getChildByName("Image_Factory"), picture);
        engine::Node* closedMark = s->getChildByName("Node_Closed");
        engine::Node* idle = s->getChildByName("Node_Idle");
        engine::Node* finished = s->getChildByName("Node_Finished");
        engine::Node* countdown = s->getChildByName("Node_Countdown");
        // All marks go off before one is chosen, so a factory that changes state never shows two
        // at a time.
        for (engine::Node* n : {closedMark, idle, finished, countdown, s->getChildByName("Node_Extra")}) show(n, false);
        if (closed) {
            show(closedMark, true);
        } else if (farmFactoryBusy(f)) {
            // Seconds left are duration plus start minus now: a 60 second product started at 1000
            // has 15 left at 1045.
            const std::int64_t left =
                farmProduceSeconds(farmFactoryProductAt(f, 0)) + static_cast<std::int64_t>(farmFactoryStartTime(f)) - now;
            // A due product can still be first in the queue here, since the step is skipped while
            // the factory panel is open; it is shown as finished instead of with a zero or
            // negative time.
            if (left < 1) {
                show(finished, true);
            } else {
                show(countdown, true);
                setTextFromString(named(countdown, "Text_Time"), formatDurationCompact(left));
            }
        } else {
            show(isFarmStorageEmpty(f) ? idle : finished, true);
        }
    }
    if (engine::Node* orders = find("Button_Orders")) show(orders->getChildByName("Image_Badge"), canDeliverAnyFarmOrder());
    show(find("Button_Collect"), stored);
    show(find("Button_CollectOff"), !stored);
}

void FarmBuildingPopup::onButton(int tag) {
    if (isClosing()) return;
    if (tag >= kFirstFactory && tag < kFirstFactory + kFarmFactoryCount) {
        playSoundEffect(kClickSound);
        tapFactory(tag - kFirstFactory);
    } else if (tag == kCollect) {
        // No click sound here, as collectAll plays its own once it has decided to go ahead.
        collectAll();
    } else if (tag == kBarn) {
        playSoundEffect(kClickSound);
        openFarmBarnPopup(getParent());
    } else if (tag == kOrders) {
        playSoundEffect(kClickSound);
        openFarmOrdersPopup(getParent());
    }
}

void FarmBuildingPopup::tapFactory(int f) {
    if (farmFactoryLinked(f)) {
        openFarmFactoryPanel(getParent(), f);
        return;
    }
    engine::Node* bubble = find("Node_Bubble");
    engine::Node* s = slot(f);
    engine::Node* tap = s ? s->getChildByName(poolString(kTapArea)) : nullptr;
    if (!bubble || !tap) return;
    bubble->setVisible(true);
    // Goes through world coordinates because the bubble and the tap area have different parents.
    bubble->setPosition(bubble->getParent()->convertToNodeSpace(tap->convertToWorldSpaceAR({0, 0})));
    if (engine::Timeline* t = engine::timelineOf(bubble)) t->gotoFrameAndPlay(0, 75, false);
    setTextFromString(bubble->getChildByName("Text"),
                      farmText(kClosedPrefix) + " " + farmText(kFactoryNames + f + kFirstFactory));
}

// collecting_ counts the sprites still on their way. While it is above 0, or the tap is taken,
// another collect is refused, so no product gets a second sprite.
void FarmBuildingPopup::collectAll() {
    if (collecting_ > 0 || !takeFirstTap(kCollect)) return;
    // The capacity is compared once per tap, so one tap may fill the barn past it.
    if (farmBarnTotal() >= farmBarnCapacity(farmBarnLevel() + 1)) {
        releaseTap(kCollect);
        openFarmBarnPopup(getParent());
        return;
    }
    playSoundEffect("thusactually");
    engine::Node* barn = find("Button_Barn");
    const engine::Vec2 target = barn ? convertToNodeSpace(barn->convertToWorldSpace({50, 50})) : engine::Vec2{};
    int c = 0;
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        engine::Node* s = slot(f);
        // Every slot: storage may hold gaps, so "slots below the stored count" would miss some.
        for (int i = 0; i < kFarmStorageSlots; ++i) {
            const int p = farmFactoryStorageSlot(f, i);
            if (p == -1) continue;
            auto sprite = engine::Sprite::create();
            setNodePicture(sprite.get(), farmProductPicture(p));
            sprite->setScale(0);
            sprite->setVisible(false);
            sprite->setPosition(s ? convertToNodeSpace(s->convertToWorldSpace({75, 125})) : target);
            addChild(sprite.get(), 100);
            ++collecting_;
            // Starts are 0.1 s apart over all factories together, as c is not reset per factory.
            // The third product sets off at 0.2 s and lands at 1.2 s, after 0.2 s of growing and a
            // 0.8 s jump.
            sprite->runAction(engine::Sequence::create(
                engine::DelayTime::create(kCollectStagger * static_cast<float>(c++)),
                engine::CallFunc::create([f, i, p] {
                    // Moved when it sets off, one product at a time; a slot changed meanwhile is left.
                    if (farmFactoryStorageSlot(f, i) != p) return;
                    // The slot is emptied before the factory is resumed, so that it finds the room
                    // this product has left. A product whose sprite has not set off is still in
                    // storage, not lost between the two places.
                    setFarmFactoryTop(f, i, -1);
                    addFarmBarnItem(p, 1);
                    resumeIdleFarmFactory(f);
                }),
                engine::Show::create(), engine::ScaleTo::create(0.2f, 0.47f), engine::JumpTo::create(0.8f, target, 300, 1),
                engine::CallFunc::create([this] {
                    // The last sprite to land frees the button and redraws; earlier ones only
                    // lower the count.
                    if (--collecting_ == 0) {
                        releaseTap(kCollect);
                        refreshFarmBuildingPopup();
                    }
                }),
                engine::RemoveSelf::create()));
        }
    }
    // With nothing in storage no sprite exists to free the tap, so it is done here.
    if (collecting_ == 0) releaseTap(kCollect);
    refreshFarmBuildingPopup();
}

}  // namespace game
