// The monthly quest panel and its home icon.
#include "game/progress/quests/monthly_quest_popup.h"

#include <algorithm>
#include <string>

#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "game/app/app_hooks.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/level/level_flow.h"
#include "game/app/node_helpers.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_list_popup.h"

namespace game {
namespace {

// Shows the monthly quest as a scrolling panel of steps and as an icon on the home bar. The
// panel's init fills the header, builds the step nodes and then calls refresh, which sets checks,
// buttons and highlights from the stored claims. A tap on a claim button stores the claim, hands
// the reward to a reward list popup and posts "update_monthly_icon", which the icon observes to
// redraw its badge and bar. The panel's popup route and the icon's factory are registered during
// static initialisation, at the end. The entry constants are string pool indices for node names
// and scene files, or text ids.
constexpr int kSceneEntry = 2879, kStepSceneEntry = 2904;
constexpr int kMainEntry = 3, kContentEntry = 4, kCloseEntry = 7, kStepRootEntry = 9;
constexpr int kProgressEntry = 2386, kCompletedEntry = 1623;
constexpr int kMonthEntry = 2886, kDaysEntry = 2887, kTipEntry = 377, kCountEntry = 1181, kBarEntry = 229;
constexpr int kStepNowEntry = 2897, kStepNextEntry = 2898;
constexpr int kHeaderEntry = 2888, kRowLabel1Entry = 2889, kRowLabel2Entry = 2890;
constexpr int kScrollEntry = 426, kBubbleEntry = 267;
constexpr int kFirstEntry = 798, kSecondEntry = 805, kCheckEntry = 295;
constexpr int kSecondButtonEntry = 2428, kFirstButtonEntry = 714;
constexpr int kBottomEntry = 812, kReachedEntry = 2419, kLabelEntry = 479;
constexpr int kIconButtonEntry = 50, kBadgeEntry = 238, kIconProgressEntry = 242, kNewHolderEntry = 8,
              kNewEntry = 2946;

constexpr int kCompletedText = 141, kMonthText = 147, kDaysText = 125, kTipText = 145, kTipTailText = 146;
constexpr int kHeaderText = 148, kFirstRowText = 126, kSecondRowText = 127, kBubbleText = 134;
constexpr int kClaimText = 144, kIconDoneText = 142;

constexpr const char* kYellowEdgeSkel = "wit_plwomen/wit_begin/edging_light_yellow/edging_light_yellow.skel";
constexpr const char* kYellowEdgeAtlas = "wit_plwomen/wit_begin/edging_light_yellow/edging_light_yellow.atlas";

// Used both to place the steps and to work out the opening scroll offset, so the two stay in line
// when it changes.
constexpr float kStepSpacing = 137.0f;
constexpr int kFirstRowListZ = 3;
constexpr int kBottomIconOrder = 300;

// A null parent quietly gives null, so lookups can be nested; a child missing from an existing
// parent is logged. Callers must accept null.
engine::Node* poolChild(const engine::Node* parent, int entry) {
    if (!parent) return nullptr;
    engine::Node* n = parent->getChildByName(poolString(entry));
    if (!n) ENGINE_LOG_WARN("monthly quest: missing child %s", poolString(entry).c_str());
    return n;
}

// Accepts null, which lets refresh pass on nodes that the scene did not provide.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

engine::Node* textOf(engine::Node* node) { return node ? node->getChildByName("Text") : nullptr; }

// Touches that begin on a step's widgets must also reach the scroll view, or the row could not be
// dragged from there. A null or non-widget node is ignored.
void passTouches(engine::Node* node) {
    if (auto* w = dynamic_cast<engine::ui::Widget*>(node)) w->setSwallowTouches(false);
}

// A reward with a negative kind leaves the holder empty.
void placeIcon(engine::Node* holder, const MonthlyReward& r) {
    if (!holder || r.kind < 0) return;
    engine::RefPtr<engine::Node> icon = getItemIconNode(r.kind, r.amount, 5, true);
    if (!icon) return;
    icon->setPosition(52.5f, 69.0f);
    icon->setScale(0.55f);
    // The amount text is enlarged inside the shrunken icon, so it ends up at 0.55 * 1.5 = 0.825 of
    // its own size.
    if (engine::Node* text = icon->getChildByName("Text")) text->setScale(1.5f);
    holder->addChild(icon.get());
}

std::string iconSceneFile() {
    return themedSceneFile("angle/woul_functor.csb",
                           std::array<const char*, 6>{"transitive/flus_farmer.csb", "yip/trav_cever.csb",
                                                      "neighbour/ole_mechanism.csb", "everyone/ole_personal.csb",
                                                      "finalization/nest_linkage.csb", "boss/nest_programme.csb"});
}

}  // namespace

// ---- the panel ----

bool MonthlyQuestPanel::init() {
    // The base class loads the scene, so this has to succeed before a child can be looked up.
    if (!Popup::init(poolString(kSceneEntry))) return false;
    content_ = child(poolString(kMainEntry) + "/" + poolString(kContentEntry));
    if (!content_) return false;
    // Read once, so that every number in the header and the scroll offset come from the same win
    // count.
    const int f = monthlyFinishedLevels();

    engine::Node* progress = poolChild(content_, kProgressEntry);
    // The progress area and the completed label exclude each other: 299 wins show the former, 300
    // the latter.
    show(progress, f < 300);
    if (engine::Node* done = poolChild(content_, kCompletedEntry)) {
        show(done, f > 299);
        setTextFromId(done, kCompletedText);
    }
    if (progress) {
        // Wins inside the current step. With 47 wins x is 7: the tip says 3 more, the count reads
        // 7/10, the bar stands at 70 and the step labels are 4 and 5.
        const int x = f % kMonthlyQuestWinsPerStep;
        setTextFromString(poolChild(progress, kMonthEntry),
                          std::to_string(clockMonth()) + " " + localizedString(kMonthText));
        // Today is not counted, so the last day of the month shows 0.
        setTextFromString(poolChild(progress, kDaysEntry),
                          std::to_string(daysInCurrentMonth() - clockDayOfMonth()) + " " + localizedString(kDaysText));
        setTextFromString(poolChild(progress, kTipEntry), localizedString(kTipText) + " " +
                                                              std::to_string(kMonthlyQuestWinsPerStep - x) + " " +
                                                              localizedString(kTipTailText));
        setTextFromString(poolChild(progress, kCountEntry), std::to_string(x) + "/10");
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, kBarEntry)))
            bar->setPercent(10.0f * static_cast<float>(x));
        setTextFromString(textOf(poolChild(progress, kStepNowEntry)), std::to_string(f / kMonthlyQuestWinsPerStep));
        setTextFromString(textOf(poolChild(progress, kStepNextEntry)), std::to_string(f / kMonthlyQuestWinsPerStep + 1));
    }
    setTextFromId(poolChild(content_, kHeaderEntry), kHeaderText);
    setTextFromId(poolChild(poolChild(content_, kRowLabel1Entry), kTipEntry), kFirstRowText);
    setTextFromId(poolChild(poolChild(content_, kRowLabel2Entry), kTipEntry), kSecondRowText);
    if (auto* close = dynamic_cast<engine::ui::Button*>(poolChild(content_, kCloseEntry))) styleCloseButton(close);

    // Must be found before the steps are built, because buildStep adds its nodes to scroll_ and
    // does nothing without it.
    scroll_ = dynamic_cast<engine::ui::ScrollView*>(poolChild(content_, kScrollEntry));
    if (scroll_) scroll_->setScrollBarEnabled(false);
    if (engine::Node* bubble = poolChild(content_, kBubbleEntry)) {
        bubble->setVisible(false);
        setTextFromIdArg(textOf(bubble), kBubbleText, 2);
    }
    for (int i = 0; i < kMonthlyQuestSteps; ++i) buildStep(i);
    // The guide is requested a third of a second after init, and both the guide layer and the
    // progress node are looked up only then. Without a guide layer nothing happens.
    runAfterDelay(this, [this] {
        if (auto* guide = TutorialGuideLayer::shared()) guide->showMonthlyNoProgressGuide(poolChild(content_, kProgressEntry));
    }, 1.0f / 3.0f);
    // From 60 wins on, the view opens at the current step. Step s sits at 78 + 137 * s, so the
    // offset 347 - 137 * s keeps it 425 from the left edge: 60 wins give 347 - 822 = -475. The
    // lower limit takes over from 280 wins, where -3489 becomes -3392. With fewer wins the row
    // stays at its start.
    if (scroll_ && f > 59) {
        const float x = std::max(347.0f - kStepSpacing * static_cast<float>(f / kMonthlyQuestWinsPerStep), -3392.0f);
        scroll_->setInnerContainerPosition({x, -2.0f});
    }
    // Comes last because it works on the step nodes built above.
    refresh();
    return true;
}

// Each early return leaves the step's root null, and refresh skips such steps, so one failed scene
// does not stop the others.
void MonthlyQuestPanel::buildStep(int i) {
    if (!scroll_) return;
    engine::RefPtr<engine::Node> file = engine::loadSceneFile(poolString(kStepSceneEntry));
    if (!file) return;
    file->setPosition(78.0f + kStepSpacing * static_cast<float>(i), 175.0f);
    scroll_->addChild(file.get());
    Step& s = steps_[static_cast<std::size_t>(i)];
    s.root = poolChild(file.get(), kStepRootEntry);
    if (!s.root) return;
    engine::Node* first = poolChild(s.root, kFirstEntry);
    s.second = poolChild(s.root, kSecondEntry);
    passTouches(first);
    passTouches(s.second);
    s.firstCheck = poolChild(first, kCheckEntry);
    // The reward icon is added to the same holder further down; the higher z order keeps the
    // check, and likewise the buttons, in front of it.
    if (s.firstCheck) s.firstCheck->setLocalZOrder(1);
    // Prepares one claim button. Step and row are captured by value because the callback runs long
    // after this method has returned.
    auto bind = [this](engine::ui::Button* b, int tag, int step, bool secondRow) {
        if (!b) return;
        b->setTag(tag);
        b->setSwallowTouches(false);
        styleButton41(b);
        setTitleFromId(b, kClaimText);
        bindButton(b, [this, step, secondRow](int) { claim(step, secondRow); });
    };
    s.secondButton = dynamic_cast<engine::ui::Button*>(poolChild(s.second, kSecondButtonEntry));
    if (s.secondButton) s.secondButton->setLocalZOrder(1);
    // The tag encodes row and step, 10 + i here and 50 + i for the first row. claim computes the
    // same number again, so both places must use the same bases.
    bind(s.secondButton, kSecondRowBase + i, i, true);
    s.firstButton = dynamic_cast<engine::ui::Button*>(poolChild(first, kFirstButtonEntry));
    bind(s.firstButton, kFirstRowBase + i, i, false);
    placeIcon(s.second, monthlySecondRow(i));
    placeIcon(first, monthlyFirstRow(i));
    s.secondCheck = poolChild(s.second, kCheckEntry);
    if (s.secondCheck) s.secondCheck->setLocalZOrder(1);
    if (engine::Node* bottom = poolChild(s.root, kBottomEntry)) {
        s.reached = poolChild(bottom, kReachedEntry);
        // Steps are numbered from 1 for the player and from 0 in the code.
        setTextFromString(poolChild(bottom, kLabelEntry), std::to_string(i + 1));
    }
}

// Reads claims and wins from storage each time and sets every state both ways, so it can be called
// again after any change.
void MonthlyQuestPanel::refresh() {
    const MonthlyClaims claims = loadMonthlyClaims();
    const int r = monthlyStepsReached();
    for (int i = 0; i < kMonthlyQuestSteps; ++i) {
        const Step& s = steps_[static_cast<std::size_t>(i)];
        if (!s.root) continue;
        const bool firstDone = claims.first[static_cast<std::size_t>(i)];
        const bool secondDone = claims.second[static_cast<std::size_t>(i)];
        const bool reached = i < r;
        show(s.firstCheck, firstDone);
        // Steps not yet reached are dimmed through the colour of their root.
        s.root->setColor(reached ? engine::Color3B{255, 255, 255} : engine::Color3B{200, 200, 200});
        show(s.firstButton, reached && !firstDone);
        show(s.secondButton, reached && !secondDone);
        if (reached && !secondDone) {
            // The highlight is found again by its name, so repeated refreshes do not stack a
            // second one on the same holder.
            if (s.second && !s.second->getChildByName("light")) {
                if (auto light = engine::SkeletonNode::create(kYellowEdgeSkel, kYellowEdgeAtlas)) {
                    light->setAnimation(0, "animation", true);
                    light->setScale(1.10526f);
                    const auto& size = s.second->getContentSize();
                    light->setPosition(size.width / 2, size.height / 2);
                    s.second->addChild(light.get(), 0, "light");
                }
            }
        } else if (engine::Node* light = s.second ? s.second->getChildByName("light") : nullptr) {
            // Reached when the step is claimed or not yet earned; a highlight left from an earlier
            // refresh is taken away.
            light->removeFromParent();
        }
        show(s.secondCheck, reached && secondDone);
        show(s.reached, reached);
    }
}

void MonthlyQuestPanel::claim(int step, bool secondRow) {
    // Equals the tag the button got in buildStep: step 4 gives 14 on the second row and 54 on the
    // first.
    const int tag = (secondRow ? kSecondRowBase : kFirstRowBase) + step;
    if (isClosing() || !takeFirstTap(tag)) return;
    engine::Node* parent = getParent();
    if (!parent) return;
    // The parent check and the creation of the list come before the claim is stored. If either
    // fails, the method returns with the reward still unclaimed, instead of marking it with no
    // list to grant it.
    auto list = createRewardListPopup();
    if (!list) return;
    if (secondRow) {
        parent->addChild(list.get());
    } else {
        parent->addChild(list.get(), kFirstRowListZ);
    }
    // Marked and saved before the flight; the reward list grants at its end (or when cut short).
    const MonthlyReward reward = claimMonthlyReward(step, secondRow);
    // A negative kind means the step is out of range, not reached or already claimed. The list
    // attached above is still empty, so it is removed.
    if (reward.kind < 0) {
        list->removeFromParent();
        return;
    }
    list->addRewardListItem(reward.kind, reward.amount);
    // The claim is already saved, so the icon counts one reward fewer when it redraws.
    engine::Notifications::instance().post("update_monthly_icon");
    list->showRewardList();
    // Swaps the claimed button for its check and drops the highlight if this was the second row.
    refresh();
}

void MonthlyQuestPanel::close() {
    // A second call while the panel is closing ends here, so the base close and the notification
    // are not repeated.
    if (isClosing()) return;
    setQueued(true);  // "check_show_layer" once it has gone
    Popup::close();
    engine::Notifications::instance().post("update_farm_pass_icon");
}

// Takes a plain node so that callers need not know the panel type; null or another kind of node is
// ignored.
void refreshMonthlyQuestPanel(engine::Node* panel) {
    if (auto* p = dynamic_cast<MonthlyQuestPanel*>(panel)) p->refresh();
}

// ---- the icon ----

engine::RefPtr<MonthlyQuestIcon> MonthlyQuestIcon::create() {
    // The smart pointer holds the icon while init runs, so a failed init releases it and the
    // caller gets null.
    engine::RefPtr<MonthlyQuestIcon> icon(new MonthlyQuestIcon());
    return icon->init() ? icon : nullptr;
}

engine::RefPtr<MonthlyQuestIcon> initMonthlyQuestIcon() { return MonthlyQuestIcon::create(); }

bool MonthlyQuestIcon::init() {
    auto loaded = engine::loadSceneWithTimeline(iconSceneFile());
    if (!loaded) return false;
    content_ = loaded.root;
    timeline_ = loaded.timeline.get();
    addChild(content_.get());
    setScale(1.2f);
    // Must run before the refresh at the end of init: when the month has changed it clears wins
    // and claims, and the badge and bar then start from the new values.
    if (monthlyQuestUnlocked()) checkMonthlyQuestMonth();
    setVisible(monthlyQuestUnlocked());
    // Frame 0 is the resting state, which refresh tests to decide whether the animation has to be
    // started.
    timeline_->gotoFrameAndPause(0);
    auto* button = dynamic_cast<engine::ui::Button*>(poolChild(content_.get(), kIconButtonEntry));
    // The button holds the badge, the bar and the progress text, so without it the icon is given
    // up.
    if (!button) return false;
    button_ = button;
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->setPressedColor({180, 180, 180});
    button->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Acts on release only; the other phases of a touch pass without effect.
        if (type != engine::ui::Widget::TouchEventType::Ended) return;
        playSoundEffect(kClickSound);
        showPopupLayer(kLayerMonthlyQuest);
    });
    badge_ = poolChild(button, kBadgeEntry);
    badgeText_ = textOf(badge_);
    if (engine::Node* progress = poolChild(button, kIconProgressEntry)) {
        bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, kBarEntry));
        progressText_ = textOf(progress);
    }
    show(poolChild(poolChild(button, kNewHolderEntry), kNewEntry), true);
    // Lets the panel and the language refresh update the icon without holding a pointer to it.
    observe("update_monthly_icon", [this](engine::Ref*) { refresh(); });
    refresh();
    return true;
}

void MonthlyQuestIcon::refresh() {
    // Wins inside the current step, so a finished step starts the bar again: 19 wins show 9/10, 20
    // show 0/10.
    const int x = monthlyFinishedLevels() % kMonthlyQuestWinsPerStep;
    if (bar_) bar_->setPercent(10.0f * static_cast<float>(x));
    setTextFromString(progressText_, std::to_string(x) + "/10");
    const int count = monthlyQuestClaimableCount();
    setTextFromString(badgeText_, std::to_string(count));
    // A month reset leaves the stored month at 0. The current month has to be filled in here
    // before the comparison below reads it.
    storeMonthlyIndexIfUnset();
    // Compared with the month index as the stored game does; kept for the same display.
    if (200LL * monthlyQuestMonth() + 200 < playerLevel()) setTextFromId(progressText_, kIconDoneText);
    if (timeline_) {
        if (count > 0) {
            // Starts the loop only from the resting frame. The loop begins at frame 1, so a
            // refresh while it is playing does not restart it.
            if (timeline_->getCurrentFrame() == 0) timeline_->gotoFrameAndPlay(1, 221, true);
        } else {
            timeline_->gotoFrameAndPause(0);
        }
    }
    show(badge_, count > 0);
}

void refreshMonthlyQuestIcon() { engine::Notifications::instance().post("update_monthly_icon"); }

namespace {

const bool kRegistered = [] {
    PopupLayerRoute route;
    route.layerId = kLayerMonthlyQuest;
    // A function rather than a string, so the pool is read when the name is needed and not during
    // static initialisation.
    route.nodeName = [] { return poolString(MonthlyQuestPanel::kNodeEntry); };
    route.zOrder = 1;
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<MonthlyQuestPanel>(); };
    registerPopupLayer(std::move(route));
    registerBottomIcon(kBottomIconOrder, "monthly quest", [](HomeScene&, engine::Node* bar) -> engine::Node* {
        // Below the unlock level no icon is made, and the bar gets a null result.
        if (!bar || !monthlyQuestUnlocked()) return nullptr;
        auto icon = MonthlyQuestIcon::create();
        if (!icon) return nullptr;
        // The bar keeps its own reference, so the plain pointer returned below outlives the local
        // smart pointer.
        bar->addChild(icon.get());
        return icon.get();
    });
    // A language change goes through the same notification as a claim.
    registerHomeLanguageRefresh("monthly quest icon", [](HomeScene&) { refreshMonthlyQuestIcon(); });
    return true;
}();

}  // namespace
}  // namespace game
