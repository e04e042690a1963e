// The adventure pass screen: build, refresh, tick, buttons, claims and the guide.
#include "game/events/adventurepass/adventure_pass_layer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/adventurepass/adventure_pass_popups.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

enum Tag { kClose = 0, kHelp = 1, kSecond = 2, kCollectAll = 3, kTasksTab = 4, kRewardsTab = 5, kNormal = 6, kExtra = 16, kChest = 26 };
// Marks the reward icon inside its holder, so that a rebuild can find and replace it.
constexpr int kIconTag = 100;
constexpr engine::Vec2 kFlightTarget{45, 618};

constexpr std::array<const char*, kAdventurePassTypes> kTaskPictures{
    "device/each/assert/safe_nice.png",     "device/each/assert/safe_would.png",     "device/each/assert/safe_hot.png",
    "device/each/assert/safe_cake.png",     "device/each/assert/safe_wonder.png",    "device/each/assert/safe_flush.png",
    "device/each/assert/safe_traverse.png", "device/each/assert/safe_ole.png",       "device/each/assert/safe_nested.png",
    "device/each/assert/safe_inorder.png",  "device/each/assert/safe_adventure.png", "device/each/assert/safe_generating.png",
    "device/each/assert/safe_son.png"};

engine::Timeline* timelineOn(engine::Node* node, int entry) {
    if (!node) return nullptr;
    // A timeline already on the node is reused, so binding the same node again does not start a
    // second one.
    if (engine::Timeline* t = engine::timelineOf(node)) return t;
    auto t = engine::loadTimeline(poolString(entry));
    if (!t) return nullptr;
    node->runAction(t);
    // Held at frame 0 until something plays it or sets a frame.
    t->gotoFrameAndPause(0);
    return t.get();
}

void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

void atFrame(engine::Timeline* t, int frame) {
    if (t) t->gotoFrameAndPause(frame);
}

void play(engine::Timeline* t, int from, int to) {
    if (t) t->gotoFrameAndPlay(from, to, false);
}

std::string progressText(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }

std::string normalCountText(const PassReward& r) {
    // Items 7 to 10 are counted in minutes: a count of 30 reads "30min". Item 11 gets grouped
    // thousands, and the others read like "X3".
    if (r.item >= 7 && r.item <= 10) return std::to_string(r.count) + "min";
    if (r.item == 11) return formatThousands(r.count);
    return "X" + std::to_string(r.count);
}

std::string extraCountText(int row, const PassReward& r) {
    // Here the row decides the format, not the item: rows 0, 4 and 8 show a plain grouped number.
    if (row == 0 || row == 4 || row == 8) return formatThousands(r.count);
    return "X" + std::to_string(r.count);
}

// The layout's own label (second of the pair) at language 0, else the first with the text.
void languagePair(engine::Node* scope, int first, int second, const std::string& text, int lines) {
    if (!scope) return;
    const bool own = storedLanguageIndex() == 0;
    engine::Node* a = poolDescendant(scope, first);
    show(a, !own);
    show(poolDescendant(scope, second), own);
    // At language 0 the second label keeps the text the layout gave it, so nothing is set.
    if (!own && a) {
        if (lines > 0) setTextFromStringArg(a, text, lines);
        else setTextFromString(a, text);
    }
}

std::string passText(int id) { return localizedFromCatalog(kPassCatalog, id); }

}  // namespace

// The type is clamped into the table, so a stray value gives the first or last picture instead of
// an index out of range.
const char* taskTypePicture(int type) { return kTaskPictures[static_cast<std::size_t>(std::clamp(type, 0, kAdventurePassTypes - 1))]; }

AdventurePassLayer* openAdventurePassLayer(engine::Node* home) {
    // The name lookup allows one pass screen per home scene; callers get null when one is open.
    if (!home || home->getChildByName(poolString(kPassScreenName))) return nullptr;
    auto layer = Popup::create<AdventurePassLayer>();
    if (!layer) return nullptr;
    home->addChild(layer.get(), 0, poolString(kPassScreenName));
    return layer.get();
}

// Refreshes the cached cycle, level and completion. Code that changes the record must call this
// before it relies on these members.
void AdventurePassLayer::copyRecord() {
    cycle_ = adventurePassCycle();
    level_ = adventurePassLevel();
    complete_ = adventurePassCycleDone();
}

bool AdventurePassLayer::init() {
    copyRecord();
    earned_ = 0;
    // Starts at the points the screen last showed; addLevelPoints() builds on it.
    runningTotal_ = adventurePassSlot(kPassSlotShownPoints);
    pending_ = openAdventurePassFromIcon();
    // A task standing at its target was never paid (the screen closed before it completed): play it.
    for (int s = 0; s < 3 && !pending_; ++s)
        pending_ = adventurePassSlot(kPassSlotShownProgress + s) >= adventurePassTaskTarget(s) ||
                   adventurePassSlot(kPassSlotProgress + s) >= adventurePassTaskTarget(s);

    PopupFrame frame;
    frame.openTo = 0;
    if (!Popup::init(poolString(kPassScreenScene), frame)) return false;
    timeline()->gotoFrameAndPause(0);
    setQueued(true);  // its close asks the home for the next popup
    bindNodes();
    // Must precede refreshPassScreen(), which fills the gains through prepareGains() when pending_
    // is set.
    gains_ = {};
    buildRewardRows();
    setLabelText(passCountdown_, formatDuration(adventurePassTimeLeft()));

    // A run that is over is replaced before its countdown is first written.
    if (adventurePassRunTimeLeft() < 0) startAdventurePassRun();
    setLabelText(runCountdown_, formatDuration(adventurePassRunTimeLeft()));

    view_ = 1;
    refreshPassScreen();
    refreshPassTabs();
    schedule([this](float) { tick(); }, 1.0f, "adventure_pass_tick");

    // The opening plays from frame 0 to 30, and the gains start 0.5833 seconds after it begins, so
    // the bars move once the screen is in view.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.03f), engine::CallFunc::create([this] {
                                           timeline()->gotoFrameAndPlay(0, 30, false);
                                       }),
                                       engine::DelayTime::create(0.5833f), engine::CallFunc::create([this] { startGains(); })));
    return true;
}

void AdventurePassLayer::bindNodes() {
    engine::Node* r = root();
    content_ = poolDescendant(r, 730);
    // Without the content node the lookups go through the whole tree from the root.
    engine::Node* c = content_ ? content_ : r;
    engine::Node* header = poolDescendant(c, 321);
    tasksView_ = poolDescendant(c, 734);
    rewardsView_ = poolDescendant(c, 735);
    chestGroup_ = poolDescendant(c, 736);
    chestTimeline_ = timelineOn(chestGroup_, 814);
    levelPanel_ = poolDescendant(c, 737);
    // The level bar and its two labels stay null if any node on the way is missing; the bar is
    // tested before it is animated.
    if (engine::Node* bar = levelPanel_ ? poolDescendant(levelPanel_, 757) : nullptr) {
        levelBar_ = poolDescendant(bar, 229);
        levelPoints_ = poolDescendant(bar, 12);
        levelNumber_ = poolDescendant(bar, 331);
    }
    closeButton_ = dynamic_cast<engine::ui::Button*>(poolDescendant(c, 7));
    styleCloseButton(closeButton_);
    collectAll_ = poolDescendant(c, 692);
    styleDeafButton(dynamic_cast<engine::ui::Button*>(collectAll_));
    if (collectAll_) setTextFromId(poolDescendant(collectAll_, 746), 132);
    collectSecond_ = poolDescendant(c, 743);
    if (header) {
        tasksTab_ = poolDescendant(header, 747);
        rewardsTab_ = poolDescendant(header, 751);
        languagePair(header, 6, 5, passText(44), 0);
    }
    if (tasksTab_) setTextFromString(poolDescendant(tasksTab_, 750), passText(8));
    if (rewardsTab_) setTextFromId(poolDescendant(rewardsTab_, 754), 249);
    if (engine::Node* cd = poolDescendant(c, 755)) passCountdown_ = poolDescendant(cd, 193);
    trackHeader_ = levelPanel_ ? poolDescendant(levelPanel_, 15) : nullptr;
    if (trackHeader_) {
        setTextFromId(poolDescendant(trackHeader_, 765), 143);
        setTextFromString(poolDescendant(trackHeader_, 766), passText(46));
    }
    languagePair(levelPanel_, 770, 771, passText(45), 0);
    if (tasksView_) {
        if (engine::Node* title = poolDescendant(tasksView_, 767)) {
            setTextFromString(poolDescendant(title, 768), passText(9));
            runCountdown_ = poolDescendant(title, 769);
        }
        // The layout numbers its task nodes from 1, the code from 0.
        for (int s = 0; s < 3; ++s) {
            TaskRow& t = tasks_[static_cast<std::size_t>(s)];
            t.node = tasksView_->findDescendantByName(poolStringWith(772, s + 1));
            if (!t.node) continue;
            t.timeline = timelineOn(t.node, 773);
            t.panel = t.node->findDescendantByName("panel");
            // A row without its panel keeps the remaining pointers null.
            if (!t.panel) continue;
            t.picture = t.panel->findDescendantByName("tool");
            t.description = poolDescendant(t.panel, 377);
            t.bar = poolDescendant(t.panel, 229);
            t.progress = poolDescendant(t.panel, 12);
            t.points = poolDescendant(t.panel, 779);
            setTextFromId(poolDescendant(t.panel, 777), 256);
            setTextFromId(poolDescendant(t.panel, 754), 249);
        }
    }
    if (rewardsView_) {
        header1_ = poolDescendant(rewardsView_, 781);
        header2_ = poolDescendant(rewardsView_, 782);
        // There are two headers, one per cycle, and both are filled here; refreshPassScreen()
        // shows the one that fits.
        for (engine::Node* h : {header1_, header2_}) {
            languagePair(h, 785, 786, passText(45), 2);
            if (!h) continue;
            const bool own = storedLanguageIndex() == 0;
            engine::Node* a = poolDescendant(h, 787);
            show(a, !own);
            show(poolDescendant(h, 788), own);
            if (!own) setTextFromId(a, 322);
        }
        strip_ = dynamic_cast<engine::ui::ScrollView*>(poolDescendant(rewardsView_, 426));
        if (strip_) {
            strip_->setScrollBarWidth(0);
            strip1_ = poolDescendant(strip_, 783);
            strip2_ = poolDescendant(strip_, 784);
            marker_ = poolDescendant(strip_, 793);
            stripBar_ = poolDescendant(strip_, 229);
        }
    }
    if (chestGroup_) {
        chestButton_ = dynamic_cast<engine::ui::Button*>(poolDescendant(chestGroup_, 50));
        // The tag is set in code so that the onTags() call below covers the chest too.
        if (chestButton_) chestButton_->setTag(kChest);
        setTextFromStringArg(poolDescendant(chestGroup_, 377), passText(10), 4);
        chestBadge_ = poolDescendant(chestGroup_, 817);
        if (chestBadge_) chestCount_ = poolDescendant(chestBadge_, 818);
        noChest_ = poolDescendant(chestGroup_, 681);
        if (engine::Node* hint = poolDescendant(chestGroup_, 820)) {
            hintTimeline_ = timelineOn(hint, 821);
            if (engine::Node* image = hint->getChildByName("Image"))
                setTextFromStringArg(poolDescendant(image, 377), passText(11), 3);
        }
    }
    // The claim buttons are not in this list; buildRewardRows() binds each of them with its row's
    // tag.
    onTags({kClose, kHelp, kCollectAll, kTasksTab, kRewardsTab, kChest}, [this](int tag) { onButton(tag); });
}

void AdventurePassLayer::buildRewardRows() {
    engine::SpriteFrameCache::instance();
    // Remembers which cycle's rewards the rows show; showCycleChange() compares it with the record
    // to decide on a rebuild.
    rowsCycle_ = cycle_;
    for (int r = 0; r < kAdventurePassRows; ++r) {
        RewardRow& row = rows_[static_cast<std::size_t>(r)];
        engine::Node* node = strip_ ? strip_->findDescendantByName(poolStringWith(427, r + 1)) : nullptr;
        if (!node) {
            ENGINE_LOG_WARN("missing child %s in adventure pass strip", poolStringWith(427, r + 1).c_str());
            // A missing row is logged and skipped, and its pointers stay as they are.
            continue;
        }
        for (bool extra : {false, true}) {
            RewardSlot& s = extra ? row.extra : row.normal;
            s.node = poolDescendant(node, extra ? 803 : 796);
            if (!s.node) continue;
            s.timeline = timelineOn(s.node, extra ? 804 : 797);
            s.background = poolDescendant(s.node, extra ? 805 : 798);
            // The button, count and icon holder are searched inside the background when there is
            // one, else in the slot itself.
            engine::Node* scope = s.background ? s.background : s.node;
            s.claim = dynamic_cast<engine::ui::Button*>(poolDescendant(scope, 799));
            s.count = poolDescendant(scope, 194);
            s.holder = poolDescendant(scope, 226);
            if (s.claim) {
                // Row 3 gets tag 9 for its normal reward and 19 for the extra one. Each range
                // holds ten tags, so a row index above 9 would run into the next range.
                s.claim->setTag((extra ? kExtra : kNormal) + r);
                setTextFromId(poolDescendant(s.claim, 685), 360);
                bindButton(s.claim, [this](int tag) { onButton(tag); });
            }
            if (extra) {
                if (engine::Node* shine = poolDescendant(scope, 808))
                    if (engine::Timeline* t = timelineOn(shine, 809)) t->gotoFrameAndPlay(0, 120, true);
            }
            const PassReward reward = extra ? passExtraReward(cycle_, r) : passNormalReward(cycle_, r);
            if (s.holder) {
                // Rows are built again when the cycle changes; without this the new icon would lie
                // on top of the old one.
                if (engine::Node* old = s.holder->getChildByTag(kIconTag)) old->removeFromParent();
                if (auto icon = getItemIconNode(reward.item, reward.count, -28, false)) {
                    icon->setScale(0.5f);
                    icon->setTag(kIconTag);
                    // The icon's own count is hidden because the slot's label shows it in the
                    // format chosen below.
                    show(icon->getChildByName("Text"), false);
                    s.holder->addChild(icon.get());
                }
            }
            setLabelText(s.count, extra ? extraCountText(r, reward) : normalCountText(reward));
        }
        if (engine::Node* bottom = poolDescendant(node, 812)) {
            row.number = poolDescendant(bottom, 479);
            setLabelText(row.number, std::to_string(r + 1));
        }
    }
}

void AdventurePassLayer::refreshPassScreen() {
    // Level and cycle may have changed since the last refresh, and everything below depends on
    // them.
    copyRecord();
    const bool two = cycle_ == 2;
    show(strip1_, !two);
    show(strip2_, two);
    show(header1_, !two);
    show(header2_, two);
    if (strip_) {
        float x = 0;
        if (two) {
            strip_->setInnerContainerSize({1640, 372});
            // Scrolls the current level into view. Levels 1 and 2 stay at the left edge, level 3
            // moves by -142.67, level 8 by -856.02, and later ones stop at -946.
            x = level_ < 3 ? 0.0f : level_ <= 8 ? static_cast<float>(level_ - 2) * -142.67f : -946.0f;
        } else {
            // The same for the other strip, starting one level later: level 4 moves by -142.89,
            // level 8 by -714.45, and later ones stop at -750.
            x = level_ < 4 ? 0.0f : level_ <= 8 ? static_cast<float>(level_ - 3) * -142.89f : -750.0f;
        }
        strip_->setInnerContainerPosition({x, 0});
    }
    if (marker_) {
        // Level 1 stands at 155 and each further level 142.89 to the right, so level 3 is at
        // 440.78.
        marker_->setPositionX(155.0f + static_cast<float>(level_ - 1) * 142.89f);
        marker_->setVisible(!complete_ && level_ < 10);
    }
    const int threshold = passLevelThreshold(cycle_, level_);
    const float unit = 143.3333f;
    // The track is 1290 long, nine steps of 143.3333. Level 3 with half its points covers 2.5
    // steps, 358.33 units, or about 27.8 percent.
    const float track = (static_cast<float>(adventurePassSlot(kPassSlotPoints)) / static_cast<float>(threshold) * unit +
                         static_cast<float>(level_ - 1) * unit) / 1290.0f * 100.0f;
    // At level 10 the nine full steps already make 100 percent, so any points on top must be cut
    // off.
    setBarPercent(stripBar_, std::min(100.0f, track));

    const std::string normalBg = two ? "device/each/beautiful/safe_everything.png" : "device/each/beautiful/safe_iterative.png";
    const std::string extraBg = two ? "device/each/beautiful/safe_twice.png" : "device/each/beautiful/safe_refuse.png";
    for (int r = 0; r < kAdventurePassRows; ++r) {
        RewardRow& row = rows_[static_cast<std::size_t>(r)];
        setNodePicture(row.normal.background, normalBg);
        setNodePicture(row.extra.background, extraBg);
        const bool reached = isPassRowReached(r);
        // Frame 0 is a row not reached, 50 one that can be claimed, 130 one already claimed. The
        // claim animation ends at 130 too, so a refresh after it changes nothing visible.
        atFrame(row.normal.timeline, !reached ? 0 : isPassRewardClaimed(r, false) ? 130 : 50);
        atFrame(row.extra.timeline, !reached ? 0 : isPassRewardClaimed(r, true) ? 130 : 50);
    }

    // With gains still to play, the screen stays at the old values and the animation brings them
    // up. Otherwise the points are settled at once.
    if (pending_) {
        prepareGains();
        showLevelPanel(adventurePassSlot(kPassSlotShownPoints));
    } else {
        for (int s = 0; s < 3; ++s) showTaskSlot(s);
        settleAdventurePassPoints();
        // Settling works on the stored points, so the level is read again before the panel is
        // drawn.
        copyRecord();
        showLevelPanel(adventurePassSlot(kPassSlotPoints));
    }
    refreshBonusChestBadge();
    refreshPassButtons();
}

void AdventurePassLayer::showLevelPanel(int points) {
    const int threshold = passLevelThreshold(cycle_, level_);
    // A finished cycle has no next level: the bar is full and the number is the level itself,
    // while below it is the level being worked towards.
    if (complete_) {
        setTextFromString(levelPoints_, passText(48));
        setBarPercent(levelBar_, 100);
        setLabelText(levelNumber_, std::to_string(level_));
    } else {
        setLabelText(levelPoints_, progressText(points, threshold));
        setBarPercent(levelBar_, static_cast<float>(points) * 100.0f / static_cast<float>(threshold));
        setLabelText(levelNumber_, std::to_string(level_ + 1));
    }
}

void AdventurePassLayer::showTaskSlot(int s) {
    const TaskRow& t = taskRow(s);
    const int type = adventurePassTaskType(s);
    const int lvl = adventurePassTaskLevel(s);
    const int target = adventurePassTaskTarget(s);
    // This choice lets one method serve both the state before the animation and the state after
    // it.
    const int progress = adventurePassSlot((pending_ ? kPassSlotShownProgress : kPassSlotProgress) + s);
    setNodePicture(t.picture, taskTypePicture(type));
    setTextFromStringArg(t.description, passText(taskTextId(type, lvl)), taskTextLines(type, lvl));
    setBarPercent(t.bar, static_cast<float>(progress) * 100.0f / static_cast<float>(target));
    setLabelText(t.progress, progressText(progress, target));
    setLabelText(t.points, std::to_string(taskPoints(type, lvl)));
}

void AdventurePassLayer::refreshPassButtons() {
    show(collectSecond_, false);
    if (trackHeader_) {
        show(poolDescendant(trackHeader_, 762), true);
        show(poolDescendant(trackHeader_, 763), true);
        show(poolDescendant(trackHeader_, 647), false);
        if (auto* b = dynamic_cast<engine::ui::Button*>(trackHeader_)) b->setTouchEnabled(false);
    }
    bool all = true, extraLeft = false;
    for (int r = 0; r < kAdventurePassRows; ++r) {
        // A row counts as done when it is reached and both of its rewards are claimed.
        if (!isPassRowReached(r) || !isPassRewardClaimed(r, false) || !isPassRewardClaimed(r, true)) all = false;
        if (isPassRowReached(r) && !isPassRewardClaimed(r, true)) extraLeft = true;
    }
    bool collect = view_ == 0 && !all;
    // The button needs a reached row whose extra reward is still open; unclaimed normal rewards
    // alone do not bring it up.
    if (collect && !extraLeft) collect = false;
    if (collectAll_) {
        collectAll_->setPositionX(collectAll_->getPositionX());
        collectAll_->setVisible(collect);
    }
    // The chest belongs to cycle 2 and appears in the rewards view.
    show(chestGroup_, cycle_ == 2 && view_ == 0);
}

void AdventurePassLayer::refreshBonusChestBadge() {
    const int chests = adventurePassSlot(kPassSlotChests);
    // The badge and the "no chest" node exclude each other, so exactly one of them is switched on.
    show(chestBadge_, chests > 0);
    if (chests > 0) setLabelText(chestCount_, std::to_string(chests));
    show(noChest_, chests <= 0);
}

void AdventurePassLayer::refreshPassTabs() {
    show(tasksView_, view_ == 1);
    show(rewardsView_, view_ == 0);
    // Each tab has a picture for the chosen state and one for the other; exactly one is switched
    // on.
    for (auto [tab, on] : {std::pair{tasksTab_, view_ == 1}, std::pair{rewardsTab_, view_ == 0}}) {
        if (!tab) continue;
        show(poolDescendant(tab, 749), on);
        show(poolDescendant(tab, 748), !on);
    }
    // The collect button and the chest depend on view_, so a tab change has to update them as
    // well.
    refreshPassButtons();
}

void AdventurePassLayer::tick() {
    // Once the time is negative the label keeps its last text.
    if (const int left = adventurePassTimeLeft(); left >= 0) setLabelText(passCountdown_, formatDuration(left));
    const std::int64_t run = adventurePassRunTimeLeft();
    if (run < 0) {
        startAdventurePassRun();
        // A new run replaces the tasks, so gains prepared for the old ones no longer apply and the
        // rows show stored progress.
        pending_ = false;
        refreshPassScreen();
        return;
    }
    setLabelText(runCountdown_, formatDuration(run));
    refreshPassButtons();
}

void AdventurePassLayer::close() {
    if (isClosing()) return;
    // init() reads this flag to set pending_, so it is cleared to keep the next opening from
    // counting as one from the icon.
    setOpenAdventurePassFromIcon(false);
    if (closeButton_) closeButton_->setTouchEnabled(false);
    Popup::close();
}

void AdventurePassLayer::onButton(int tag) {
    if (tag == kClose) {
        close();
        return;
    }
    // Tags outside the known range, and kSecond, close the screen just as the close button does.
    if (tag < kHelp || tag > kChest || tag == kSecond) {
        close();
        return;
    }
    playSoundEffect(kClickSound);
    switch (tag) {
    case kHelp:
        if (auto help = Popup::create<AdventurePassHelpPopup>()) addPopupOnce(getParent(), help.get(), kPassHelpName);
        break;
    case kCollectAll:
        // Plays the claim on every reached slot still open. The flags are read before the popup
        // and the cycle advance below can change them.
        for (int r = 0; r < kAdventurePassRows; ++r) {
            if (!isPassRowReached(r)) continue;
            if (!isPassRewardClaimed(r, false)) play(rows_[static_cast<std::size_t>(r)].normal.timeline, 100, 130);
            if (!isPassRewardClaimed(r, true)) play(rows_[static_cast<std::size_t>(r)].extra.timeline, 100, 130);
        }
        // The popup's mode is shared and must be set before it opens: 0 here, 1 for the chest.
        AdventurePassRewardPopup::rewardPopupMode = 0;
        openAdventurePassRewardPopup();
        advanceAdventurePassCycle();
        // If the advance began a new cycle, the rows are rebuilt for it; otherwise this does
        // nothing.
        showCycleChange();
        refreshPassButtons();
        break;
    case kTasksTab:
    case kRewardsTab:
        view_ = tag == kTasksTab ? 1 : 0;
        refreshPassTabs();
        break;
    case kChest:
        if (!chestButton_) break;
        // Blocked until the hint or the chest animation has run its delay, so quick taps do not
        // stack.
        chestButton_->setTouchEnabled(false);
        if (adventurePassSlot(kPassSlotChests) < 1) {
            play(hintTimeline_, 0, 100);
            runAfterDelay(this, [this] { chestButton_->setTouchEnabled(true); }, 1.6667f);
        } else {
            play(chestTimeline_, 100, 210);
            runAfterDelay(this, [this] {
                chestButton_->setTouchEnabled(true);
                AdventurePassRewardPopup::rewardPopupMode = 1;
                openAdventurePassRewardPopup();
            }, 0.5f);
        }
        break;
    default:
        // The tag gives back the row: 9 is normal row 3, 19 is extra row 3.
        if (tag >= kNormal && tag < kExtra) claim(tag - kNormal, false);
        else if (tag >= kExtra && tag < kChest) claim(tag - kExtra, true);
        break;
    }
}

void AdventurePassLayer::claim(int row, bool extra) {
    RewardSlot& s = extra ? rows_[static_cast<std::size_t>(row)].extra : rows_[static_cast<std::size_t>(row)].normal;
    // A second tap, or a guide step on a claimed row, ends here.
    if (isPassRewardClaimed(row, extra)) return;
    // Stored with its flag; the flight only shows it.
    const PassReward reward = claimAdventurePassReward(row, extra);
    // A negative item means nothing was claimed, so no animation or flight may follow.
    if (reward.item < 0) return;
    if (s.claim) s.claim->setTouchEnabled(false);
    play(s.timeline, 100, 130);
    refreshPassButtons();
    // These references keep the two nodes alive until the delayed flight starts.
    engine::RefPtr<engine::Node> holder(s.holder);
    engine::RefPtr<engine::Node> background(s.background);
    runAfterDelay(this, [this, reward, holder, background] {
        if (!getParent() || !background) return;
        // The holder's position is relative to the background, which therefore converts it to
        // world space. Without a holder the background's own origin is used.
        engine::Vec2 at = holder ? holder->getPosition() : engine::Vec2{0, 0};
        const engine::Vec2 start = background->convertToWorldSpace(at);
        showItemShownFlight(reward.item, getParent(), start, kFlightTarget, reward.count, 0.6f, false);
    }, 0.05f);
    engine::ui::Button* button = s.claim;
    // The cycle is advanced after the claim animation has had time to play, since a new cycle
    // rebuilds the rows under it.
    runAfterDelay(this, [this, button] { afterClaim(button); }, 0.55f);
}

void AdventurePassLayer::afterClaim(engine::ui::Button* button) {
    if (button) button->setTouchEnabled(true);
    advanceAdventurePassCycle();
    showCycleChange();
    refreshPassButtons();
}

// The claim stored the cycle change; the rows show the new cycle's rewards from here on.
void AdventurePassLayer::showCycleChange() {
    if (rowsCycle_ == adventurePassCycle()) return;
    // buildRewardRows() picks its rewards by cycle_, so the cached value must be renewed first.
    copyRecord();
    buildRewardRows();
    refreshPassScreen();
}

void AdventurePassLayer::openAdventurePassRewardPopup() {
    // The popup becomes a sibling of this screen under the same parent, and its name keeps a
    // second one from being added.
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(poolString(kPassRewardPopupName))) return;
    if (auto popup = Popup::create<AdventurePassRewardPopup>())
        parent->addChild(popup.get(), 0, poolString(kPassRewardPopupName));
}

void AdventurePassLayer::continueAdventurePassGuide() {
    auto* guide = TutorialGuideLayer::shared();
    if (!guide) return;
    const RewardSlot& first = rows_[0].normal;
    switch (adventurePassGuideStep()) {
    case 2: guide->showAdventurePassGuideStep2(levelPanel_ ? poolDescendant(levelPanel_, 757) : nullptr); break;
    case 3: guide->showAdventurePassGuideStep3(rewardsTab_); break;
    case 4:
        // The rewards view must be showing before the guide points at the first reward.
        view_ = 0;
        refreshPassTabs();
        guide->showAdventurePassGuideStep4(first.background, first.count);
        break;
    // The guide claims the first normal reward through the same path as a tap, with the same
    // checks and animation.
    case 5: claim(0, false); break;
    default: break;
    }
}

}  // namespace game
