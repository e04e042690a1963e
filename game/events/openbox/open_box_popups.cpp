// The open box's popups: help and rules, the board cleared, the grand prize, the quest pass panel and
// the sale offer and delivered sale.
#include "game/events/openbox/open_box_popups.h"

#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/openbox/open_box_level.h"
#include "game/events/openbox/open_box_panel.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Builds the event's popups on loaded scenes, finding most child nodes by string pool entry and
// the rest by literal name. Each init calls Popup::init first, because root() and the lookups
// below it depend on the loaded scene, and then fills texts and wires buttons. Board, key and pass
// values are read from the event state functions, while rewards are granted by
// claimOpenBoxPassRows and deliverOpenBoxSale; the coin and item flights are display. The closing
// callbacks link the screens: the grand prize opens the board-cleared popup, which in turn
// advances or redraws the panel, and the completed sale refreshes it.
constexpr engine::Vec2 kCoinsTarget{43, 683};
constexpr const char* kPassSheet = "device/write_ahead/decay/pass_tiles.plist";

engine::Node* sub(const engine::Node* parent, int entry) { return poolChildOf(parent, entry); }
engine::Node* subNamed(const engine::Node* parent, const std::string& name) { return namedChildOf(parent, name); }
void show(engine::Node* n, bool v) { setShown(n, v); }
// The first stored language uses the title drawn as a picture; the others hide it and show the
// text node. The text is set just in that second case, so the hidden node keeps whatever the scene
// gave it.
void titlePair(engine::Node* picture, engine::Node* text, const std::string& s) {
    const bool first = storedLanguageIndex() == 0;
    show(picture, first);
    show(text, !first);
    if (!first) setTextFromString(text, s);
}
// A node's position is in its parent's space, so the parent does the conversion. A null or
// detached node yields the origin.
engine::Vec2 worldOf(const engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}
// Searches direct children of the parent, so callers must pass the node that holds the panel
// itself. The cast also turns a node of another type under that name into null.
OpenBoxEventPanel* panelIn(engine::Node* parent) {
    return parent ? dynamic_cast<OpenBoxEventPanel*>(parent->getChildByName(poolString(kOpenBoxPanelName))) : nullptr;
}
// A negative textId keeps the caption from the scene, as the sale offer does with its button; 0
// counts as a real text id. A node that is not a button is left untouched and gives null.
engine::ui::Button* styled(engine::Node* n, int tag, int textId) {
    auto* b = dynamic_cast<engine::ui::Button*>(n);
    if (!b) return nullptr;
    b->setTag(tag);
    styleButton85(b);
    if (textId >= 0) setTextFromId(b->getChildByName("Text"), textId);
    return b;
}
void disable(engine::Node* n) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(n)) b->setEnabled(false);
}
engine::Node* content4(engine::Node* root) { return sub(sub(sub(root, 3), 730), 4); }
// The returned pointer does not own the timeline: the local reference ends here, so it is usable
// only while the node keeps the action. The timeline is attached first and then parked on holdAt
// until someone plays it.
engine::Timeline* runTimeline(engine::Node* node, const std::string& file, int holdAt) {
    if (!node) return nullptr;
    auto t = engine::loadTimeline(file);
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPause(holdAt);
    return t.get();
}
// The text is a child of the icon, so the two scales multiply: 0.55 with 1.08 draws the text at
// 0.594 of its own size.
void placeIcon(engine::Node* slot, const OpenBoxReward& r, float yOffset, float scale, float textScale) {
    if (!slot) return;
    auto icon = getItemIconNode(r.item, r.count, yOffset, false);
    if (!icon) return;
    icon->setScale(scale);
    if (engine::Node* t = icon->getChildByName("Text")) t->setScale(textScale);
    slot->addChild(icon.get());
}

}  // namespace

// ---- help and rules ----

namespace {
// Both the help and the rules scenes run on these frames, so a change here has to suit both
// timelines.
PopupFrame helpFrame() {
    PopupFrame f;
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    f.backdropAlpha = 220;
    return f;
}
// Texts and arguments pair by index with entries 457 to 459. For the rules, catalog text 12 goes
// to entry 459 with argument 3, while the two before it use 2.
void fillHelp(engine::Node* root, const std::array<int, 3>& texts, const std::array<int, 3>& lines) {
    engine::Node* body = sub(root, 3);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(body, 7))) styleCloseButton(close);
    const int entries[] = {457, 458, 459};
    for (std::size_t i = 0; i < 3; ++i)
        setTextFromStringArg(sub(body, entries[i]), localizedFromCatalog(kOpenBoxCatalog, texts[i]), lines[i]);
    titlePair(sub(body, 5), sub(body, 6), localizedString(328));
}
}  // namespace

bool OpenBoxHelpPopup::init() {
    if (!Popup::init(poolString(3183), helpFrame())) return false;
    fillHelp(root(), {7, 8, 9}, {2, 2, 2});
    return true;
}

bool OpenBoxRulesPopup::init() {
    if (!Popup::init(poolString(3168), helpFrame())) return false;
    fillHelp(root(), {10, 11, 12}, {2, 2, 3});
    setTextFromId(sub(sub(sub(root(), 3), 2163), 765), 143);
    return true;
}

// ---- the board cleared ----

bool OpenBoxChestOfFortunePopup::init() {
    PopupFrame frame;
    frame.backdropAlpha = 215;
    frame.closeFrom = 180;
    frame.closeTo = 200;
    if (!Popup::init(poolString(3193), frame)) return false;
    engine::Node* body = sub(sub(root(), 3), 4);
    titlePair(sub(body, 5), sub(body, 6), localizedFromCatalog(kOpenBoxCatalog, 23));
    // The board number is read while the popup is being built, before close moves to the next
    // board. On board 4 the message reads text 15, then " 4! ", then text 16.
    message_ = sub(body, 377);
    setTextFromStringArg(message_,
                         localizedFromCatalog(kOpenBoxCatalog, 15) + " " + std::to_string(openBoxBoard()) + "! " +
                             localizedFromCatalog(kOpenBoxCatalog, 16),
                         2);
    styled(sub(body, 44), 0, 3);
    onTags({0}, [this](int) { close(); });
    // The idle loop starts where the opening has arrived: 20 frames at 60 a second take 0.3333
    // seconds. The closing test keeps this late call from pulling the timeline back out of its
    // closing frames.
    runAfterDelay(this, [this] {
        if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(20, 160, true);
    }, 0.3333f);
    return true;
}

void OpenBoxChestOfFortunePopup::close() {
    if (isClosing()) return;
    disable(child(poolString(3) + "/" + poolString(4) + "/" + poolString(44)));
    // The callback holds the parent, not this popup or the panel. The panel is looked up when the
    // callback runs, so if it has gone by then nothing happens.
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        auto* panel = panelIn(parent.get());
        if (!panel) return;
        // openBoxPassAll gives a reference to a one-shot flag. It is cleared before the redraw so
        // that the next board cleared takes the other branch and starts a new board.
        if (openBoxPassAll()) {
            openBoxPassAll() = false;
            panel->redrawOpenBoxBoards();
        } else {
            panel->startNextOpenBoxBoard();
        }
    });
    Popup::close();
}

// ---- the grand prize ----

bool OpenBoxCongratsPopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_sco_present";
    frame.closeFrom = 180;
    frame.closeTo = 200;
    if (!Popup::init(poolString(3203), frame)) return false;
    engine::Node* body = sub(sub(root(), 3), 4);
    titlePair(sub(body, 5), sub(body, 6), localizedFromCatalog(kOpenBoxCatalog, 23));
    setTextFromString(sub(body, 377), localizedFromCatalog(kOpenBoxCatalog, 17));
    prize_ = sub(sub(body, 3211), 3212);
    setLabelText(prize_, formatThousands(0));
    button_ = styled(sub(body, 44), 0, 144);
    // The button stays disabled and scaled to zero until the last step of the count-up enables and
    // grows it, so the popup cannot be collected by this button midway.
    disable(button_);
    if (button_) button_->setScale(0);
    // The two delays add up to 0.3333 seconds, the moment of frame 20 at 60 frames a second, so
    // the count-up begins during the opening and the idle loop right after it.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.0833f),
                                       engine::CallFunc::create([this] { countOpenBoxGrandPrize(kOpenBoxGrandPrize); }),
                                       engine::DelayTime::create(0.25f), engine::CallFunc::create([this] {
                                           // Tests leaving_ instead of isClosing because close
                                           // sets leaving_ at once but calls Popup::close 0.6
                                           // seconds later.
                                           if (timeline() && !leaving_) timeline()->gotoFrameAndPlay(20, 160, true);
                                       })));
    return true;
}

// Queues 120 delays of 0.01 seconds, nominally 1.2 seconds, each followed by the same callback.
// The label's tag holds the step number between callbacks, so it must be reset to 0 before the
// sequence runs and must not be used for anything else meanwhile.
void OpenBoxCongratsPopup::countOpenBoxGrandPrize(int total) {
    setLabelText(prize_, formatThousands(0));
    if (!prize_) return;
    prize_->setTag(0);
    engine::ActionList steps;
    for (int i = 0; i < 120; ++i) {
        steps.push_back(engine::DelayTime::create(0.01f));
        steps.push_back(engine::CallFunc::create([this, total] {
            playSoundEffect("glassIsLan_tab_argument");
            // Since the tag starts at 0, k runs from 1 to 120 and the last callback sees exactly
            // 120.
            const int k = prize_->getTag() + 1;
            prize_->setTag(k);
            if (k == 60)
                if (auto p = engine::ParticleSystem::create("happily/hot_healthily.plist")) {
                    // The burst is a child of the label, so this point is in label space: the
                    // middle of the text's width as it stands at step 60.
                    p->setPosition(prize_->getContentSize().width * 0.5f, 38);
                    p->setAutoRemoveOnFinish(true);
                    prize_->addChild(p.get());
                }
            setLabelText(prize_, formatThousands(openBoxGrandPrizeShown(total, k)));
            if (k >= 120) {
                // Writes the exact total, so the final amount does not depend on how
                // openBoxGrandPrizeShown rounds.
                setLabelText(prize_, formatThousands(total));
                if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
                    b->setEnabled(true);
                    b->runAction(engine::ScaleTo::create(0.3f, 1.0f));
                }
            }
        }));
    }
    prize_->runAction(engine::Sequence::createList(std::move(steps)));
}

// leaving_ stops a second call during the 0.6 seconds before Popup::close, which would otherwise
// send a second coin flight.
void OpenBoxCongratsPopup::close() {
    if (leaving_) return;
    leaving_ = true;
    disable(button_);
    // The prize was paid when the 20th board was cleared: the coins only fly.
    if (engine::Node* parent = getParent())
        showCoinsShownFlight(parent, {static_cast<float>(layoutShiftX()) + 640, 365.68f}, kCoinsTarget, kOpenBoxGrandPrize);
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        // The name lookup prevents a second board-cleared popup on the same parent. That popup
        // carries on the chain, since its own close is what advances the board.
        if (!parent || parent->getChildByName(poolString(kOpenBoxChestName))) return;
        if (auto p = Popup::create<OpenBoxChestOfFortunePopup>()) parent->addChild(p.get(), 0, poolString(kOpenBoxChestName));
    });
    runAfterDelay(this, [this] { Popup::close(); }, 0.6f);
}

// ---- the quest pass ----

bool OpenBoxPassPanel::init() {
    PopupFrame frame;
    frame.backdropAlpha = 220;
    frame.closeFrom = 180;
    frame.closeTo = 200;
    if (!Popup::init(poolString(3104), frame)) return false;
    runAfterDelay(this, [this] {
        if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(20, 160, true);
    }, 1.0f / 3.0f);
    auto& frames = engine::SpriteFrameCache::instance();
    // The sheet is kept in a shared cache, so a reopened panel skips the load.
    if (!frames.isSpriteFramesWithFileLoaded(kPassSheet)) frames.addSpriteFramesWithFile(kPassSheet);
    engine::Node* f = sub(sub(root(), 3), 730);
    engine::Node* header = sub(f, 321);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(header, 7))) styleCloseButton(close);
    if (engine::Node* help = sub(header, 327)) help->setTag(1);
    titlePair(sub(header, 5), sub(header, 6), localizedFromCatalog(kOpenBoxCatalog, 21));
    engine::Node* bar = sub(f, 3110);
    claim_ = sub(bar, 692);
    if (auto* b = dynamic_cast<engine::ui::Button*>(claim_)) {
        b->setTag(3);
        styleDeafButton(b);
        setTextFromId(b->getChildByName("Text"), 132);
    }
    setTextFromString(sub(bar, 377), localizedFromCatalog(kOpenBoxCatalog, 18));
    if (engine::Node* other = sub(bar, 2394)) {
        setTextFromId(other->getChildByName("Text"), 131);
        other->setVisible(false);
    }
    engine::Node* track = sub(f, 322);
    setTextFromId(sub(track, 787), 322);
    // Frame 45 is the parked frame that refreshOpenBoxPassPanel later tests for, so the two
    // numbers must change together.
    titleGlow_ = runTimeline(sub(sub(track, 2388), 3123), poolString(3124), 45);
    headerTile_ = sub(track, 3125);
    headerPicture_ = sub(track, 788);
    show(sub(sub(track, 2396), 2395), false);
    background_ = subNamed(f, "bg_2");
    track_ = dynamic_cast<engine::ui::ScrollView*>(sub(f, 426));
    if (track_) track_->setScrollBarWidth(0);
    engine::Node* rows = track_ ? static_cast<engine::Node*>(track_) : f;
    marker1_ = rows ? rows->findDescendantByName(poolString(2411)) : nullptr;
    for (int n = 1; n <= 10; ++n) {
        // A missing row is logged and skipped. Its two tiles then keep null members, which is why
        // the refresh tests the glow and claimedMark can return null for a valid row.
        engine::Node* row = rows ? rows->findDescendantByName(poolStringWith(427, n)) : nullptr;
        if (!row) {
            ENGINE_LOG_WARN("missing child %s in the pass track", poolStringWith(427, n).c_str());
            continue;
        }
        setLabelText(sub(sub(row, 812), 479), std::to_string(n));
        for (bool extra : {true, false}) {
            // Rows are numbered from 1 in the scene and from 0 in the arrays and reward functions,
            // so row 10 fills index 9.
            Tile& t = (extra ? extra_ : first_)[static_cast<std::size_t>(n - 1)];
            t.tile = sub(row, extra ? 3125 : 3136);
            t.mark = sub(t.tile, 295);
            t.glow = runTimeline(sub(t.tile, 3138), poolString(3139), 45);
            if (extra) show(sub(t.tile, 2409), false);
            const OpenBoxReward r = extra ? openBoxExtraReward(n - 1) : openBoxNormalReward(n - 1);
            if (auto icon = t.tile ? getItemIconNode(r.item, r.count, -33, false) : nullptr) {
                icon->setScale(0.52f);
                icon->setPosition(59.5f, 90);
                t.tile->addChild(icon.get());
                // Kept because each refresh rewrites the count on the extra tiles.
                t.label = icon->getChildByName("Text");
            }
        }
    }
    // Entry 2409 also names a child inside each extra tile, so this looks at direct children,
    // first of the view and then of its inner container. A search through all descendants could
    // return a tile's node instead.
    marker2_ = rows ? rows->getChildByName(poolString(2409)) : nullptr;
    if (!marker2_ && track_) marker2_ = track_->getInnerContainer()->getChildByName(poolString(2409));
    onTags({1, 3}, [this](int tag) { onButton(tag); });
    // Must come last: it works on the markers, tiles and labels found above.
    refreshOpenBoxPassPanel();
    return true;
}

engine::Node* OpenBoxPassPanel::claimedMark(int row, bool extra) const {
    if (row < 0 || row > 9) return nullptr;
    return (extra ? extra_ : first_)[static_cast<std::size_t>(row)].mark;
}

void OpenBoxPassPanel::refreshOpenBoxPassPanel() {
    const int k = openBoxKeys(), a = openBoxPassRowsClaimed(), b = openBoxPassExtraRowsClaimed();
    if (auto* button = dynamic_cast<engine::ui::Button*>(claim_)) {
        // Each key reaches one row, so equal numbers mean there is nothing left to claim: 5 keys
        // with 3 extra rows claimed enable the button, 5 with 5 disable it.
        button->setEnabled(k != b);
        button->setPositionX(0);
    }
    // Starts the loop when the glow is still parked; a loop found on another frame runs on
    // undisturbed.
    if (titleGlow_ && titleGlow_->getCurrentFrame() == 45) titleGlow_->gotoFrameAndPlay(0, 130, true);
    if (marker1_) {
        // Moves 140 units per key: 1 key gives -1330, 9 keys give -210, and from 10 keys it rests
        // at 0.
        marker1_->setPositionX(k < 10 ? 140.0f * static_cast<float>(k) - 1470.0f : 0.0f);
        marker1_->setVisible(k >= 1);
    }
    if (marker2_) {
        // Uses the same 140 step, from 138.22 at 1 key to 1258.22 at 9. It is hidden with no keys
        // and again once all ten rows are reached.
        marker2_->setPositionX(k < 10 ? 138.22f + 140.0f * static_cast<float>(k - 1) : 1401.0f);
        marker2_->setVisible(k >= 1 && k <= 9);
    }
    // Scrolls the reached row into view. Up to 3 keys the track stays at its start, 4 keys give
    // -138, 7 give -558, and from 8 it stops at -730.
    if (track_) track_->setInnerContainerPosition({k < 4 ? 0.0f : k <= 7 ? 422.0f - 140.0f * static_cast<float>(k) : -730.0f, 0});
    setNodePicture(background_, "device/write_ahead/decay/impl_memberwise.png");
    setNodePicture(headerTile_, "device/write_ahead/decay/impl_somebody.png");
    setNodePicture(headerPicture_, "device/write_ahead/decay/impl_parse.png");
    for (int i = 0; i < 10; ++i) {
        Tile& e = extra_[static_cast<std::size_t>(i)];
        Tile& f = first_[static_cast<std::size_t>(i)];
        setNodePicture(e.tile, "device/write_ahead/decay/impl_see.png");
        setNodePicture(f.tile, "device/write_ahead/decay/impl_cool.png");
        const OpenBoxReward r = openBoxExtraReward(i);
        // Indexes 2 and 7, which are rows 3 and 8, show a plain amount with thousands formatting;
        // the others show a multiplier, so a count of 3 reads X3.
        setLabelText(e.label, i == 2 || i == 7 ? formatThousands(r.count) : "X" + std::to_string(r.count));
        for (auto [t, claimed] : {std::pair<Tile*, int>{&e, b}, {&f, a}}) {
            // With 5 keys and 3 rows claimed, indexes 0 to 2 show the mark, 3 and 4 glow, and 5
            // onward stay parked.
            const bool done = i < claimed;
            show(t->mark, done);
            if (!t->glow) continue;
            if (!done && i < k) {
                // A glow already playing is left alone, otherwise each refresh would make it jump
                // back to frame 0.
                if (!t->glow->isPlaying()) t->glow->gotoFrameAndPlay(0, 130, true);
            } else {
                t->glow->gotoFrameAndPause(45);
            }
        }
    }
}

void OpenBoxPassPanel::claimOpenBoxPass() {
    engine::Node* parent = getParent();
    // Tested before the claim, so a panel without a parent does not use up rewards it has nowhere
    // to show.
    if (!parent) return;
    // Granted here with A, B and the keys; the list only shows it.
    const auto rewards = claimOpenBoxPassRows();
    if (rewards.empty()) return;
    auto list = RewardListPopup::create();
    if (!list) return;
    list->setShowOnly(true);
    parent->addChild(list.get(), 3);
    for (const auto& r : rewards) list->addRewardListItem(r.item, r.count);
    list->showRewardList();
}

void OpenBoxPassPanel::onButton(int tag) {
    if (tag == 3) return claimOpenBoxPass();
    if (tag != 1) return;
    engine::Node* parent = getParent();
    // One rules popup per parent: a repeated tap finds the open one by name and does nothing.
    if (!parent || parent->getChildByName(poolString(kOpenBoxRulesName))) return;
    if (auto p = Popup::create<OpenBoxRulesPopup>()) parent->addChild(p.get(), 0, poolString(kOpenBoxRulesName));
}

// ---- the sale ----

bool OpenBoxSaleOfferPopup::init() {
    PopupFrame frame;
    frame.openTo = 37;
    frame.closeFrom = 180;
    frame.closeTo = 205;
    // Matches the closing animation: frames 180 to 205 are 25 frames, or 0.41667 seconds at 60 a
    // second.
    frame.removeDelay = 0.41667f;
    frame.closeSound = "glassIsLan_bro_wine";
    if (!Popup::init(poolString(3215), frame)) return false;
    // The wait covers the opening to frame 37, as 37 / 60 is 0.61667 seconds. A new openTo needs a
    // new delay here.
    runAfterDelay(this, [this] {
        if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(40, 180, true);
    }, 0.6166667f);
    engine::Node* c = content4(root());
    titlePair(sub(c, 5), sub(c, 6), localizedFromCatalog(kOpenBoxCatalog, 24));
    setTextFromString(sub(c, 3223), localizedFromCatalog(kOpenBoxCatalog, 25));
    setTextFromId(sub(subNamed(sub(c, 3224), "more"), 11), 416);
    setTextFromId(sub(subNamed(sub(c, 3226), "more"), 787), 322);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(c, 7))) styleCloseButton(close);
    styled(sub(c, 15), 1, -1);
    // Both rows show the same four rewards, one pack each, which together make the doubled pack of
    // the completed sale.
    for (const char* row : {"Item_1", "Item_2"}) {
        engine::Node* r = subNamed(c, row);
        for (int j = 1; j <= 4; ++j)
            placeIcon(subNamed(r, poolStringWith(427, j)), openBoxSaleRewards()[static_cast<std::size_t>(j - 1)], 15, 0.55f, 1.08f);
    }
    // The tap just sends the purchase request and grants nothing. Delivery happens in
    // payOpenBoxSalePurchase, once the item is marked as bought.
    onTags({1}, [](int) {
        playSoundEffect("glassIsLan_cop_parser");
        playSoundEffect(kClickSound);
        sendJavaMessage(kOpenBoxSaleRequest);
    });
    return true;
}

bool OpenBoxSaleCompletePopup::init() {
    PopupFrame frame;
    frame.openTo = 25;
    frame.closeFrom = 180;
    frame.closeTo = 205;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(3233), frame)) return false;
    runAfterDelay(this, [this] {
        if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(25, 165, true);
    }, 0.41666f);
    engine::Node* c = content4(root());
    titlePair(sub(c, 5), sub(c, 6), localizedFromCatalog(kOpenBoxCatalog, 24));
    styled(sub(c, 44), 0, 3);
    for (int j = 1; j <= 4; ++j) {
        // The slots are remembered because close uses their positions as the starting points of
        // the flights.
        slots_[static_cast<std::size_t>(j - 1)] = subNamed(c, poolStringWith(427, j));
        OpenBoxReward r = openBoxSaleRewards()[static_cast<std::size_t>(j - 1)];
        // r is a copy, so doubling it leaves the reward table as it is. The flights in close apply
        // the same factor of 2, and the two must agree.
        r.count *= 2;
        placeIcon(slots_[static_cast<std::size_t>(j - 1)], r, 15, 0.7f, 1.08f);
    }
    return true;
}

void OpenBoxSaleCompletePopup::close() {
    if (leaving_) return;
    leaving_ = true;
    disable(child(poolString(3) + "/" + poolString(730) + "/" + poolString(4) + "/" + poolString(44)));
    playSoundEffect(kClickSound);
    engine::Node* parent = getParent();
    // Paid with the delivery: the flights only show it.
    if (parent) {
        // The first reward of the pack is flown as coins; the other three go through the item
        // flight below.
        showCoinsShownFlight(parent, worldOf(slots_[0]), kCoinsTarget, 2 * openBoxSaleRewards()[0].count);
        engine::RefPtr<engine::Node> home(parent);
        for (int j = 1; j < 4; ++j) {
            const OpenBoxReward r = openBoxSaleRewards()[static_cast<std::size_t>(j)];
            // Positions are taken now, while the slots are still in place, and not when the
            // delayed flight starts.
            const engine::Vec2 from = worldOf(slots_[static_cast<std::size_t>(j)]);
            // The flights start after 0.2, 0.4 and 0.6 seconds, but Popup::close is called at 0.5.
            // The timers therefore run on the parent, and the callback captures nothing of this
            // popup.
            runAfterDelay(parent, [home, r, from] { showItemShownFlight(r.item, home.get(), from, kCoinsTarget, 2 * r.count, 0.6f, false); },
                          0.2f * static_cast<float>(j));
        }
    }
    engine::RefPtr<engine::Node> home(parent);
    setOnClosed([home] {
        if (auto* panel = panelIn(home.get())) panel->refreshOpenBoxPanel();
    });
    runAfterDelay(this, [this] { Popup::close(); }, 0.5f);
}

void payOpenBoxSalePurchase(engine::Node* scene) {
    if (!isItemBought(kOpenBoxSaleItem)) return;
    // The mark is cleared before the delivery, so a repeated call for the same purchase returns at
    // the test above and does not pay twice.
    markItemBought(kOpenBoxSaleItem, false);
    // The doubled pack goes with the counter, whether the popup shows or not.
    deliverOpenBoxSale();
    // Without a scene the pack has still been delivered; just the refresh and the popup are
    // skipped.
    if (!scene) return;
    // Refreshes the panel at once so that it shows the delivered pack behind the popup; closing
    // the popup refreshes it again.
    if (auto* panel = panelIn(scene)) panel->refreshOpenBoxPanel();
    if (auto done = Popup::create<OpenBoxSaleCompletePopup>()) scene->addChild(done.get(), 0, kOpenBoxSaleCompleteName);
}

}  // namespace game
