// The shell tower panel: the tower scroll, the four shells, the reward row, the ghost and the dialogs.
#include "game/events/tower/shell_tower_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/app/packed_record.h"
#include "game/events/tower/shell_tower_ui.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/coins.h"

namespace game {

namespace {

using namespace engine;

// Runs the tower screen on top of a climb kept in storage by the state code. init wires the scene
// and hands over to refreshShellTower, which reads the stored floor and picks the start view, the
// shell row or the top view. A tapped shell is settled in storage first and then shown by a chain
// of delayed callbacks, with busy_ holding off further input until the last one ends. The start
// and close buttons lead to dialogs, whose button tags arrive in onDialogButton, where the climb
// is collected, given up or continued.
enum DialogTag { kQuitStop = 0, kCancel = 1, kCollect = 2, kGiveUp = 3 };

// Indexed by theme(), which runs from 0 to 6, so this table, the two after it and kRewardHeights
// need seven entries in the same theme order.
constexpr const char* kQuitLayouts[] = {"authorization/flus_zoo.csb", "transitive/flus_battery.csb", "yip/trav_mexico.csb",
                                        "neighbour/ole_pleasure.csb", "everyone/ole_email.csb", "finalization/nest_note.csb",
                                        "boss/nest_polarregion.csb"};
constexpr const char* kRewardLayouts[] = {"authorization/flus_ring.csb", "transitive/flus_inline.csb", "yip/trav_those.csb",
                                          "neighbour/ole_resolve.csb", "everyone/ole_game.csb", "finalization/nest_find.csb",
                                          "boss/nest_vee.csb"};
constexpr const char* kGiveUpLayouts[] = {"authorization/flus_command.csb", "transitive/flus_belgium.csb", "yip/trav_explicit.csb",
                                          "neighbour/ole_singer.csb", "everyone/ole_append.csb", "finalization/nest_single.csb",
                                          "boss/nest_bearborn.csb"};
constexpr float kRewardHeights[] = {170, 153, 140, 170, 160, 165, 170};

// Does nothing for a null node or one without a timeline, so callers can pass an optional shell
// holder unchecked.
void playFrames(Node* n, int from, int to, bool loop) {
    if (Timeline* t = n ? timelineOf(n) : nullptr) t->gotoFrameAndPlay(from, to, loop);
}
int theme() { return std::clamp(GameConfigStore::ui_theme, 0, 6); }

// Kind 0 shows the bare number, kinds 1 and 8 to 11 are times in minutes, and the rest are counts:
// 30 of kind 1 gives 30min, 2 of kind 4 gives x2.
std::string shellLabel(int kind, int amount) {
    if (kind == 0) return std::to_string(amount);
    if (kind == 1 || (kind >= 8 && kind <= 11)) return std::to_string(amount) + "min";
    return "x" + std::to_string(amount);
}

// Mirrors the sum that collectShellRewards pays, so the two have to change together. At the top
// with bonus set, kind 0 is shown even without a find: count 0 becomes 1, and 1500 * 1 + 100000
// gives 101500. A result of 0 means the kind is left out of the row or list.
int shownAmount(int kind, bool bonus) {
    int count = shellRewardCounts()[static_cast<std::size_t>(kind)];
    const bool top = bonus && shellFloor() >= kShellTop;
    if (kind == 0 && top && count == 0) count = 1;
    // Multiplied in 64 bits and clamped at the end, so a large count can't overflow an int on the
    // way.
    std::int64_t amount = std::int64_t{shellUnit(kind)} * count;
    if (kind == 0 && top) amount += 100000;
    return count > 0 ? clampToInt32(amount) : 0;
}

// Makes the inherited helpers public, because the panel calls bindButton on the dialog from
// outside the class.
class ShellDialog : public Popup {
public:
    const char* typeName() const override { return "ShellTowerDialog"; }
    bool init(const std::string& file) {
        PopupFrame f;
        f.openSound = "glassIsLan_bos_each";
        if (!Popup::init(file, f)) return false;
        return true;
    }
    using Popup::bindButton;
    using Popup::child;
    using Popup::find;
};

}  // namespace

// Up to six rewards share one centred row; from seven on, the first six go in an upper row and the
// rest below it. An even d shifts everything by half a spacing. With d = 8, s = 100 and c = 20, n
// = 0 lands at x = -400 + 100 + 50 = -250 and y = -95, while n = 6 lands at x = -100 + 50 = -50
// and y = -205.
engine::Vec2 shellRewardSlot(int n, int d, int s, int c) {
    float x = 0, y = 0;
    if (d <= 6) {
        x = static_cast<float>(s * (n - d / 2));
        y = -150;
    } else if (n >= 6) {
        x = static_cast<float>(s * (n - (d - 6) / 2 - 6));
        y = static_cast<float>(-185 - c);
    } else {
        x = static_cast<float>(s * (n - d / 2) + s * ((d - 6) / 2));
        y = static_cast<float>(c - 115);
    }
    if (d % 2 == 0) x += static_cast<float>(s / 2);
    return {x, y};
}

// The view rests at one end up to floor 4 and at the other from floor 24, and moves 35 units per
// floor between them: floor 10 gives 70 - 350 = -280.
float shellTowerScrollY(int floor) {
    if (floor <= 4) return 0;
    if (floor >= 24) return -850;
    return 70.0f - 35.0f * static_cast<float>(floor);
}

engine::RefPtr<ShellTowerEventPanel> createShellTowerEventPanel() { return Popup::create<ShellTowerEventPanel>(); }

ShellTowerEventPanel* findShellTowerPanel(engine::Node* parent) {
    return parent ? dynamic_cast<ShellTowerEventPanel*>(parent->getChildByName(kShellPanelName)) : nullptr;
}

// Null for a kind out of range and for one whose picture failed to load in init.
engine::Node* ShellTowerEventPanel::rewardNode(int kind) const {
    return kind >= 0 && kind < kShellKinds ? rewards_[static_cast<std::size_t>(kind)] : nullptr;
}

// Loads a layout that holds the pictures of all kinds and strips it down to one. Kinds count from
// 0 and node names from 1, so kind 0 keeps Node1 and kind 12 keeps Node13. The caller has to
// attach the result to a parent, since the returned reference is what holds it until then.
engine::RefPtr<engine::Node> ShellTowerEventPanel::rewardPicture(int kind, int amount, bool showLabel) {
    auto node = loadSceneFile(poolString(kShellRewardLayout));
    if (!node) return nullptr;
    for (int k = 1; k <= 14; ++k)
        if (Node* n = node->getChildByName("Node" + std::to_string(k))) {
            if (k == kind + 1) n->setTag(100);
            else n->removeFromParent();
        }
    if (Node* t = node->findDescendantByName(poolString(4238))) {
        t->setVisible(showLabel);
        setLabelText(t, shellLabel(kind, amount));
    }
    return node;
}

// Returns false when a node that later code uses unchecked is missing, such as the row, the ghost
// or a shell button. Optional nodes may stay null, which is why later methods test them.
bool ShellTowerEventPanel::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.openTo = 0;
    f.closeFrom = 520;
    f.closeTo = 535;
    f.closeSound = "";
    if (!Popup::init(poolString(kShellPanelScene), f)) return false;
    Node* r = root();
    timeline()->gotoFrameAndPause(0);
    Node* content = r->findDescendantByName(poolString(934));
    if (!content) return false;
    if (Node* deco = content->findDescendantByName(poolString(4182)))
        if (auto t = loadTimeline(poolString(4183))) {
            deco->runAction(t);
            t->gotoFrameAndPlay(0, 120, true);
        }
    startGroup_ = content->findDescendantByName(poolString(4184));
    if (startGroup_) {
        setTextFromIdArg(startGroup_->findDescendantByName(poolString(4185)), 241, 2);
        setTextFromIdArg(startGroup_->findDescendantByName(poolString(4186)), 242, 3);
        setTextFromIdArg(startGroup_->findDescendantByName(poolString(471)), 243, 2);
        if (Node* title = startGroup_->findDescendantByName(poolString(4188))) {
            // Language index 0 gets the child whose text is set from the table; other languages
            // show the other child.
            const bool lang = storedLanguageIndex() != 0;
            if (Node* a = title->getChildByName(poolString(5))) a->setVisible(lang);
            if (Node* b = title->getChildByName(poolString(6))) {
                b->setVisible(!lang);
                setTextFromId(b, 254);
            }
        }
    }
    climbGroup_ = content->findDescendantByName(poolString(4192));
    if (!climbGroup_) return false;
    row_ = climbGroup_->findDescendantByName(poolString(4193));
    ghost_ = climbGroup_->findDescendantByName(poolString(4205));
    top_ = climbGroup_->findDescendantByName(poolString(4211));
    rewardRow_ = climbGroup_->findDescendantByName(poolString(1177));
    if (!row_ || !ghost_ || !rewardRow_) return false;
    setTextFromIdArg(ghost_->findDescendantByName(poolString(4186)), 244, 3);
    if (auto* treat = dynamic_cast<ui::Button*>(ghost_->findDescendantByName(poolString(4207)))) {
        setTextFromId(treat->findDescendantByName(poolString(4208)), 246);
        treatCoin_ = treat->findDescendantByName(poolString(2182));
        treatPrice_ = treat->findDescendantByName(poolString(4249));
        bindButton(treat, [this](int) {
            // showGhost runs shortly before busy_ is cleared, so a tap in that gap is dropped.
            if (busy_) return;
            playSoundEffect("glassIsLan_was_classroom");
            // With too few coins the store is requested and the ghost stays up, leaving the climb
            // as it was.
            if (!buyShellTreat()) return;
            // The delayed frame loop from showGhost hangs on ghost_, so it is stopped before the
            // row returns.
            ghost_->stopAllActions();
            refreshShellTower();
        });
    }
    if (auto* giveUp = dynamic_cast<ui::Button*>(ghost_->findDescendantByName(poolString(4209)))) {
        setTextFromId(giveUp->findDescendantByName(poolString(4210)), 245);
        bindButton(giveUp, [this](int) {
            playSoundEffect("glassIsLan_was_classroom");
            openDialog(2);
        });
    }
    if (top_)
        if (Node* spin = top_->findDescendantByName(poolString(59))) spin->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
    for (int i = 0; i < 4; ++i) {
        Shell& s = shells_[static_cast<std::size_t>(i)];
        Node* node = row_->findDescendantByName(poolStringWith(4194, i + 1));
        if (!node) return false;
        s.button = dynamic_cast<ui::Button*>(node->findDescendantByName(poolString(50)));
        if (!s.button) return false;
        s.button->setTag(i);
        if (Node* hidden = node->findDescendantByName(poolString(4196))) hidden->setVisible(false);
        // The shell art comes from its own scene and may be missing: holder, light, content and
        // tint then stay null while the button still works.
        if (Node* holder = node->findDescendantByName(poolString(4197))) {
            auto shell = loadSceneWithTimeline(poolString(4198));
            if (shell) {
                holder->addChild(shell.root.get());
                s.holder = shell.root.get();
                s.light = shell.root->findDescendantByName(poolString(105));
                s.content = shell.root->findDescendantByName(poolString(4201));
                s.tint = shell.root->findDescendantByName(poolString(4203));
            }
        }
        const int index = i;
        bindButton(s.button, [this, index](int) { openShellAt(index); });
    }
    close_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7)));
    styleCloseButton(close_);
    if (close_) bindButton(close_, [this](int) { onClose(); });
    start_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(kShellStartButton)));
    if (!start_) return false;
    styleButton85(start_);
    startText_ = start_->findDescendantByName(poolString(1378));
    stopText_ = start_->findDescendantByName(poolString(1182));
    waitText_ = start_->findDescendantByName(poolString(4219));
    setTextFromId(startText_, 247);
    setTextFromId(stopText_, 248);
    setTextFromId(waitText_, 248);
    priceGroup_ = start_->findDescendantByName(poolString(2986));
    ticketGroup_ = start_->findDescendantByName(poolString(4221));
    bindButton(start_, [this](int) { onStart(); });
    tower_ = dynamic_cast<ui::ScrollView*>(r->findDescendantByName(poolString(4222)));
    if (tower_) {
        tower_->setScrollBarWidth(0);
        marker_ = tower_->findDescendantByName(poolString(4223));
    }
    // The reward pictures are made once and kept hidden; refreshRewardRow then shows, places and
    // labels them.
    for (int k = 0; k < kShellKinds; ++k) {
        auto pic = rewardPicture(k, 0, true);
        if (!pic) continue;
        pic->setVisible(false);
        pic->setScale(0.8f);
        rewardRow_->addChild(pic.get(), 1);
        rewards_[static_cast<std::size_t>(k)] = pic.get();
    }
    // The counts must be in memory before refreshShellTower runs, since the reward row is built
    // from them.
    loadShellRewards();
    // The intro covers frames 0 to 75, which at 60 frames a second is the 1.25 seconds waited by
    // the inner delay.
    runAfterDelay(this, [this] {
        timeline()->gotoFrameAndPlay(0, 75, false);
        // Hidden through the intro, then shown unless a pick or the ghost has taken over.
        runAfterDelay(this, [this] {
            if (!busy_ && !ghost_->isVisible()) start_->setVisible(true);
        }, 75.0f / 60.0f);
    }, 0.2f);
    refreshShellTower();
    // refreshShellTower makes the button visible, so hiding it for the intro has to come after
    // that call.
    start_->setVisible(false);
    return true;
}

// Works in two passes: the first counts the kinds to show, because a slot depends on the total,
// and the second places them in kind order. n moves on for shown kinds only, so missing kinds
// leave no gaps.
void ShellTowerEventPanel::refreshRewardRow(bool bonus) {
    int d = 0;
    for (int k = 0; k < kShellKinds; ++k) d += shownAmount(k, bonus) > 0;
    int n = 0;
    for (int k = 0; k < kShellKinds; ++k) {
        Node* pic = rewardNode(k);
        if (!pic) continue;
        const int amount = shownAmount(k, bonus);
        pic->setVisible(amount > 0);
        if (amount <= 0) continue;
        pic->setPosition(shellRewardSlot(n++, d, 85, 0));
        setLabelText(pic->findDescendantByName(poolString(4238)), shellLabel(k, amount));
    }
}

// Redraws from stored state instead of what was on screen, so it can follow a start, a treat, a
// collect or a give-up alike. A stored floor of -1 means no climb and leads to the start view;
// below kShellTop the shells are shown, and from there on the top view.
void ShellTowerEventPanel::refreshShellTower() {
    const int stored = shellFloor();
    const bool climbing = getStoredInt("shell_floor", -1) >= 0;
    auto item = [this](int floor) -> Node* {
        return tower_ ? tower_->findDescendantByName("Item" + std::to_string(floor + 1)) : nullptr;
    };
    // Which floor was lit last isn't remembered, so the highlight is cleared on all of them before
    // one is set.
    if (tower_)
        for (int k = 1; k <= 30; ++k)
            if (Node* it = tower_->findDescendantByName("Item" + std::to_string(k)))
                if (Node* h = it->findDescendantByName(poolString(4224))) h->setVisible(false);
    auto highlight = [&](int floor) {
        if (Node* it = item(floor)) {
            if (Node* h = it->findDescendantByName(poolString(4224))) h->setVisible(true);
            if (marker_) marker_->setPositionY(it->getPositionY());
        }
    };
    if (!climbing) {
        if (startGroup_) {
            startGroup_->setVisible(false);
            runAfterDelay(this, [this] { startGroup_->setVisible(true); }, 0.5f);
        }
        climbGroup_->setVisible(false);
        start_->setVisible(true);
        start_->setEnabled(true);
        if (ticketGroup_) ticketGroup_->setVisible(true);
        if (stopText_) stopText_->setVisible(false);
        if (waitText_) waitText_->setVisible(false);
        // With no climb the view goes to the end used from floor 24 up, and Item30 is lit.
        if (tower_) tower_->setInnerContainerPosition({0, -850});
        highlight(29);
        // Ten tickets make the climb free, so the price and the start text go and the ticket count
        // moves over. With 7 tickets the price shown is 20000 - 14000 = 6000.
        const int t = shellTicketCount();
        if (t < 10) {
            if (priceGroup_) {
                priceGroup_->setVisible(true);
                setLabelText(priceGroup_->getChildByName("Text"), std::to_string(shellStartPrice(t)));
            }
            if (ticketGroup_) ticketGroup_->setPositionX(100);
            if (startText_) startText_->setVisible(true);
        } else {
            if (priceGroup_) priceGroup_->setVisible(false);
            if (ticketGroup_) ticketGroup_->setPositionX(187.04f);
            if (startText_) startText_->setVisible(false);
        }
        if (ticketGroup_) setLabelText(ticketGroup_->getChildByName("Text"), std::to_string(t));
        return;
    }
    if (startGroup_) startGroup_->setVisible(false);
    climbGroup_->setVisible(true);
    start_->setVisible(true);
    // During a climb the same button stops it, which needs at least one floor; on floor 0 it is
    // disabled and shows the waiting text.
    start_->setEnabled(stored >= 1);
    if (stopText_) stopText_->setVisible(stored >= 1);
    if (startText_) startText_->setVisible(false);
    if (priceGroup_) priceGroup_->setVisible(false);
    if (ticketGroup_) ticketGroup_->setVisible(false);
    if (waitText_) waitText_->setVisible(stored < 1);
    highlight(stored);
    if (tower_) tower_->setInnerContainerPosition({0, shellTowerScrollY(stored)});
    // Each shell is hidden for half a second, plays its entry over frames 0 to 28 and then loops
    // 28 to 188. The inner delay of 0.4667 is those 28 frames at 60 a second.
    for (auto& s : shells_) {
        if (!s.holder) continue;
        s.holder->setVisible(false);
        Node* h = s.holder;
        runAfterDelay(h, [h] {
            h->setVisible(true);
            playFrames(h, 0, 28, false);
            runAfterDelay(h, [h] { playFrames(h, 28, 188, true); }, 0.4667f);
        }, 0.5f);
    }
    if (stored < kShellTop) {
        row_->setVisible(true);
        ghost_->setVisible(false);
        if (top_) top_->setVisible(false);
        refreshRewardRow(false);
        return;
    }
    row_->setVisible(false);
    ghost_->setVisible(false);
    if (top_) top_->setVisible(true);
    timeline()->gotoFrameAndPlay(130, 209, false);
    playSoundEffect("glassIsLan_tra_walnut");
    start_->setVisible(false);
    // The bonus amounts and the button come back together, 0.9167 seconds into the top animation,
    // so collecting isn't offered earlier.
    runAfterDelay(this, [this] {
        refreshRewardRow(true);
        start_->setVisible(true);
        start_->setEnabled(true);
    }, 0.9167f);
}

// tapped indexes the shells directly and must be 0 to 3. Taps are ignored during a reveal, while
// closing, without a climb, at the top and while the ghost is up. busy_ is set before the draw, so
// a second tap can't draw again.
void ShellTowerEventPanel::openShellAt(int tapped) {
    if (busy_ || isClosing() || getStoredInt("shell_floor", -1) < 0 || shellFloor() >= kShellTop || ghost_->isVisible()) return;
    busy_ = true;
    start_->setEnabled(false);
    if (stopText_) stopText_->setVisible(false);
    if (waitText_) waitText_->setVisible(true);
    playSoundEffect("glassIsLan_pol_vee");
    // The find and the floor it lifts are stored by the tap; what follows only shows them.
    const ShellDraw draw = openShell(tapped);
    const int found = draw.contents[static_cast<std::size_t>(tapped)];
    // Clears the pictures and the grey tint left by the previous reveal, then puts each drawn
    // content into its shell. The light goes to the tapped shell unless it holds the ghost.
    for (int i = 0; i < 4; ++i) {
        Shell& s = shells_[static_cast<std::size_t>(i)];
        if (s.content) {
            s.content->removeAllChildren();
            if (auto pic = rewardPicture(draw.contents[static_cast<std::size_t>(i)], 0, false)) {
                pic->setPosition(0, 30);
                pic->setScale(0.7f);
                s.content->addChild(pic.get());
            }
        }
        if (s.tint) s.tint->setColor({255, 255, 255});
        if (s.button) s.button->setEnabled(false);
        if (s.light) s.light->setVisible(i == tapped && found != kShellGhost);
    }
    if (close_) close_->setEnabled(false);
    playFrames(shells_[static_cast<std::size_t>(tapped)].holder, 188, 405, false);
    // Read after openShell, so it is already the new floor for a find and unchanged for the ghost.
    const int floor = shellFloor();
    // A copy of the found picture flies from the shell to its place in the reward row.
    Node* copy = nullptr;
    // The button's position is in its parent's space, so it goes through world space into that of
    // row_, where the copy is added.
    if (auto pic = rewardPicture(found, 0, false)) {
        Node* shellNode = shells_[static_cast<std::size_t>(tapped)].button;
        if (shellNode && shellNode->getParent())
            pic->setPosition(row_->convertToNodeSpace(shellNode->getParent()->convertToWorldSpace(shellNode->getPosition())));
        pic->setScale(0.7f);
        pic->setVisible(false);
        row_->addChild(pic.get(), 10);
        copy = pic.get();
    }
    // For a find this waits until the copy has landed; for the ghost it runs at once.
    auto othersOpen = [this, tapped] {
        for (int i = 0; i < 4; ++i)
            if (i != tapped) {
                playFrames(shells_[static_cast<std::size_t>(i)].holder, 188, 405, false);
                if (Node* t = shells_[static_cast<std::size_t>(i)].tint) t->setColor({127, 127, 127});
            }
    };
    // Gives the tapped shell time to open. Counted from the tap, the ghost frees the panel after
    // 1.1167 + 2.0 + 0.0833 = 3.2 seconds, and a find after 3.7, because travel adds 0.5.
    runAfterDelay(this, [this, found, floor, copy, othersOpen] {
        float travel = 0;
        if (found == kShellGhost) {
            playSoundEffect("gassomething");
            othersOpen();
        } else {
            if (copy) copy->setVisible(true);
            // Floors count from 0 and the tower's items from 1.
            Node* item = tower_ ? tower_->findDescendantByName("Item" + std::to_string(floor + 1)) : nullptr;
            if (marker_ && item) marker_->runAction(MoveTo::create(0.5f, {marker_->getPositionX(), std::round(item->getPositionY())}));
            if (tower_) tower_->setInnerContainerPosition({0, shellTowerScrollY(floor)});
            if (tower_)
                for (int k = 1; k <= 30; ++k)
                    if (Node* it = tower_->findDescendantByName("Item" + std::to_string(k)))
                        if (Node* h = it->findDescendantByName(poolString(4224))) h->setVisible(k == floor + 1);
            if (item)
                runAfterDelay(item, [item] {
                    auto fx = loadSceneWithTimeline(poolString(4244));
                    if (!fx) return;
                    fx.root->setScale(0.39f);
                    fx.root->setPosition(36, 15);
                    item->addChild(fx.root.get());
                    fx.timeline->gotoFrameAndPlay(0, 40, true);
                    fx.root->runAction(Sequence::create(DelayTime::create(0.6667f), RemoveSelf::create()));
                }, 0.7f);
            // The counts already include the find, so this is the slot refreshRewardRow will give
            // it. With kinds 0, 2 and 5 held and 5 just found, n = 2 and d = 3, so x = 85 * (2 -
            // 1) = 85 and y = -150.
            int d = 0, n = 0;
            for (int k = 0; k < kShellKinds; ++k)
                if (shownAmount(k, false) > 0) {
                    if (k < found) ++n;
                    ++d;
                }
            const Vec2 slot = shellRewardSlot(n, d, 85, 0);
            travel = 0.5f;
            if (copy)
                copy->runAction(Sequence::create(
                    MoveTo::create(travel, row_->convertToNodeSpace(rewardRow_->convertToWorldSpace(slot))), Hide::create(),
                    CallFunc::create([this, slot, othersOpen] {
                        playSoundEffect("glassIsLan_eve_instance");
                        if (auto fx = loadSceneWithTimeline(poolString(4246))) {
                            fx.root->setScale(0.5f);
                            fx.root->setPosition(slot + Vec2{2, -15});
                            rewardRow_->addChild(fx.root.get(), 11);
                            fx.timeline->gotoFrameAndPlay(0, 56, true);
                            fx.root->runAction(Sequence::create(DelayTime::create(0.9333f), RemoveSelf::create()));
                        }
                        // Refreshed on landing, so the new amount doesn't show in the row before
                        // the copy gets there.
                        refreshRewardRow(false);
                        othersOpen();
                    })));
        }
        // Runs beside the flight and ends when the panel unlocks. It also removes the ghost's
        // copy, which stays hidden and doesn't fly.
        if (copy) copy->runAction(Sequence::create(DelayTime::create(travel + 2.0f + 0.0833f), RemoveSelf::create()));
        runAfterDelay(this, [this, found] {
            if (found == kShellGhost) showGhost();
            runAfterDelay(this, [this, found] {
                saveShellRewards();
                for (auto& s : shells_) {
                    playFrames(s.holder, 28, 188, true);
                    if (s.button) s.button->setEnabled(true);
                }
                if (close_) close_->setEnabled(true);
                busy_ = false;
                // After a ghost the button stays hidden, as showGhost left it: the choice there is
                // the treat or giving up.
                if (found != kShellGhost) {
                    start_->setVisible(true);
                    start_->setEnabled(true);
                    if (startText_) startText_->setVisible(false);
                    if (waitText_) waitText_->setVisible(false);
                    if (stopText_) stopText_->setVisible(true);
                    // The find lifted the climb to the top, so the shell row has to give way to
                    // the top view.
                    if (shellFloor() >= kShellTop) refreshShellTower();
                }
            }, 0.0833f);
        }, travel + 2.0f);
    }, 1.1167f);
}

void ShellTowerEventPanel::showGhost() {
    row_->setVisible(false);
    if (top_) top_->setVisible(false);
    start_->setVisible(false);
    ghost_->setVisible(true);
    timeline()->gotoFrameAndPlay(50, 115, false);
    // Frames 50 to 115 take 65 / 60 = 1.0833 seconds, after which 55 to 115 repeats. The delay
    // belongs to ghost_ so that buying a treat can stop it.
    runAfterDelay(ghost_, [this] { timeline()->gotoFrameAndPlay(55, 115, true); }, 1.0833f);
    const int price = shellTreatPrice(getStoredInt("treat_idx", 0));
    // A free treat prints one digit where the paid ones print five, so coin and number get other
    // positions.
    if (treatCoin_) treatCoin_->setPositionX(price == 0 ? 90.5f : 50.8f);
    if (treatPrice_) {
        treatPrice_->setPositionX(price == 0 ? 130.52f : 80.22f);
        setLabelText(treatPrice_, std::to_string(price));
    }
}

void ShellTowerEventPanel::onStart() {
    if (busy_) return;
    playSoundEffect("glassIsLan_was_classroom");
    // With no climb the button starts one. The result isn't needed: if coins are short nothing was
    // stored, and the refresh draws the start view again.
    if (getStoredInt("shell_floor", -1) < 0) {
        startShellClimb();
        refreshShellTower();
        return;
    }
    // At the top the button goes straight to the reward dialog. Lower down it asks about quitting,
    // and the visible stop text stands for at least one floor with no reveal running.
    if (shellFloor() >= kShellTop) openDialog(1);
    else if (stopText_ && stopText_->isVisible()) openDialog(0);
}

// Without a climb the tower closes at once. With one, the ghost leads to the give-up dialog and
// other views to the quit dialog, so the decision to leave falls there.
void ShellTowerEventPanel::onClose() {
    if (busy_ || isClosing()) return;
    playSoundEffect(kClickSound);
    if (getStoredInt("shell_floor", -1) < 0) {
        setQueued(true);  // this close asks for the next popup, whoever opened the tower
        close();
        return;
    }
    openDialog(ghost_->isVisible() ? 2 : 0);
}

// Kinds 0 and 2 share one child name and the reward dialog has its own, so repeated taps can't
// stack the same dialog. If the layout doesn't load, nothing changes.
void ShellTowerEventPanel::openDialog(int kind) {
    const char* name = kind == 1 ? "ui_shell_reward" : "ui_shell_quit";
    if (getChildByName(name)) return;
    const char* const* files = kind == 0 ? kQuitLayouts : kind == 1 ? kRewardLayouts : kGiveUpLayouts;
    auto dialog = Popup::create<ShellDialog>(std::string(files[theme()]));
    if (!dialog) return;
    Node* r = dialog->root();
    setTextFromId(r->findDescendantByName(poolString(1415)), kind == 1 ? 249 : 250);
    if (kind != 1) setTextFromIdArg(r->findDescendantByName(poolString(4075)), kind == 0 ? 253 : 255, 2);
    // dialog is captured by reference, which holds because wire is used only within this call. The
    // button callback outlives it and captures just the panel and the button.
    auto wire = [this, &dialog, r](int entry, int tag, int text) {
        auto* b = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(entry)));
        if (!b) return;
        b->setTag(tag);
        setTextFromId(b->getChildByName("text"), text);
        dialog->bindButton(b, [this, b](int t) {
            playSoundEffect(kClickSound);
            if (!b->isEnabled()) return;
            // Disabled on the first tap, so an action such as collecting can't run twice from one
            // dialog.
            b->setEnabled(false);
            onDialogButton(t);
        });
    };
    if (kind == 0) {
        wire(4229, kQuitStop, 251);
        wire(4230, kCancel, 252);
    } else if (kind == 1) {
        wire(4242, kCollect, 248);
    } else {
        wire(4229, kGiveUp, 251);
        wire(4230, kCancel, 252);
    }
    // The reward and give-up dialogs list the finds. Asking for the bonus changes nothing in a
    // give-up, since it counts only at the top, where shells no longer open.
    if (kind != 0) {
        Node* list = r->findDescendantByName("Node_Found");
        int d = 0;
        for (int k = 0; k < kShellKinds; ++k) d += shownAmount(k, true) > 0;
        int n = 0;
        const float h = kind == 1 ? kRewardHeights[theme()] : 120.0f;
        for (int k = 0; k < kShellKinds && list; ++k) {
            const int amount = shownAmount(k, true);
            if (amount <= 0) continue;
            if (auto pic = rewardPicture(k, amount, true)) {
                pic->setScale(1.15f);
                // onDialogButton finds the icons again through this tag when it collects.
                pic->setTag(100 + k);
                // The slot's y is negative, and h lifts the list to suit the layout: one row in
                // the reward dialog of theme 0 sits at -150 + 170 = 20.
                pic->setPosition(shellRewardSlot(n++, d, 100, 20) + Vec2{0, h});
                list->addChild(pic.get());
            }
        }
    }
    addChild(dialog.get(), 1, name);
}

void ShellTowerEventPanel::onDialogButton(int tag) {
    auto* quit = dynamic_cast<Popup*>(getChildByName("ui_shell_quit"));
    auto* reward = dynamic_cast<Popup*>(getChildByName("ui_shell_reward"));
    switch (tag) {
    case kQuitStop:
        if (quit) quit->close();
        // Lets the quit dialog close first. On floor 0 there is nothing to collect, so the tower
        // closes and the climb stays stored; from floor 1 the reward dialog opens.
        runAfterDelay(this, [this] {
            if (getStoredInt("shell_floor", -1) < 1) close();
            else openDialog(1);
        }, 1.0f / 3.0f);
        break;
    case kCancel:
        if (quit) quit->close();
        break;
    case kCollect: {
        // Without an open reward dialog nothing is paid and the climb goes on.
        if (!reward) break;
        Node* list = reward->root()->findDescendantByName("Node_Found");
        int k = 0;
        for (int kind = 0; kind < kShellKinds && list; ++kind)
            if (Node* pic = list->getChildByTag(100 + kind)) {
                // Takes the layout shift out of x, so a shift of 0 gives 48 - 640 = -592.
                const Vec2 to{48.0f - (static_cast<float>(layoutShiftX()) + 640), 250};
                pic->runAction(Sequence::create(DelayTime::create(0.1f * static_cast<float>(k)),
                                                Spawn::create(MoveTo::create(0.5f, to), ScaleTo::create(0.5f, 0.7f)),
                                                CallFunc::create([] { playSoundEffect("glassIsLan_tra_remote"); }),
                                                RemoveSelf::create()));
                ++k;
            }
        // Paid at the tap: the icons only travel.
        collectShellRewards();
        // Waits for the last icon: three of them start at 0, 0.1 and 0.2, the last arrives at 0.7,
        // and this runs at 0.5 + 0.3 + 0.2 = 1.0 seconds. The dialog is looked up again because it
        // may be gone by then.
        runAfterDelay(this, [this] {
            if (auto* r = dynamic_cast<Popup*>(getChildByName("ui_shell_reward"))) r->close();
            refreshShellTower();
        }, 0.5f + 0.1f * static_cast<float>(k) + 0.2f);
        break;
    }
    case kGiveUp:
        if (quit) quit->close();
        // Drops the finds unpaid and must come before the refresh, which then reads a floor of -1
        // and shows the start view.
        giveUpShellClimb();
        refreshShellTower();
        break;
    default: break;
    }
}

}  // namespace game
