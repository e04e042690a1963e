// The panda home's phase-complete, reward list, complete, grand-prize, info and help popups.
#include "game/home/panda/panda_home_popups.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/panda/panda_home_found.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_tables.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Builds the chain of popups that pays out a finished phase and shows the prizes, plus the help
// popup. Claiming a phase pays its rewards at the tap, then leads to the reward list, or after the
// last phase to the complete, grand-prize and info popups, opened one after another under the same
// parent. Callbacks that must outlive a popup are timed on that parent and hold references to what
// they use. PandaHomeStatics::bCongratsWin tells the reward list that it was reached by a claim
// and should animate the phase change.
constexpr int kCongratsName = 3484, kCongratsScene = 3490;
// The Name and Scene numbers are string pool entries, not ids of their own: a Name entry gives the
// node name that openOnce looks up, a Scene entry the string handed to Popup::init. kClaimTag
// below is a button tag and has nothing to do with the pool.
constexpr int kRewardListScene = 3510;
constexpr int kCompleteName = 3509, kCompleteScene = 3540;
constexpr int kFoundAllName = 3549, kFoundAllScene = 3550;
constexpr int kInfoName = 3562, kInfoScene = 3563;
constexpr int kHelpScene = 3434;
constexpr int kStateTimeline = 3530;
constexpr int kClaimTag = 5;
// Shared landing point of the coin and item flights started by both claim() methods.
const engine::Vec2 kPrizeTarget{65, 660};

// The default frame numbers serve the popups here except help, which passes 108, 120 and 140 for
// its own scene.
PopupFrame pandaFrame(const char* openSound, int openTo = 20, int closeFrom = 80, int closeTo = 100) {
    PopupFrame f;
    f.openSound = openSound;
    f.openTo = openTo;
    f.closeFrom = closeFrom;
    f.closeTo = closeTo;
    f.backdropAlpha = 220;
    return f;
}

// The node name is the guard against duplicates: if the parent already has a child of that name,
// or there is no parent, or creation fails, the result is null. The returned pointer carries no
// ownership, as the local reference ends with the function.
template <class T>
T* openOnce(engine::Node* parent, int nameEntry, int z = 1) {
    if (!parent || parent->getChildByName(poolString(nameEntry))) return nullptr;
    auto popup = Popup::create<T>();
    if (!popup) return nullptr;
    addPopupOnce(parent, popup.get(), poolString(nameEntry), z);
    return popup.get();
}

// Finds a button under the holder and gives it kClaimTag, without which the handlers registered
// through onTags({kClaimTag}) would not hear it. A textEntry of -1 means the label is the child
// literally named "Text"; otherwise it is looked up by pool entry. Returns null if the holder is
// missing or the child is not a button.
engine::ui::Button* claimButton(engine::Node* holder, int entry, int textId, int textEntry = -1) {
    auto* b = dynamic_cast<engine::ui::Button*>(holder ? homeChild(holder, entry) : nullptr);
    if (!b) return nullptr;
    b->setTag(kClaimTag);
    styleButton85(b);
    setTextFromId(textEntry >= 0 ? homeChild(b, textEntry) : engine::findChild(b, "Text"), textId);
    return b;
}

void title(engine::Node* holder, int textId) {
    if (!holder) return;
    homeShowTitle(homeChild(holder, 5), homeChild(holder, 6));
    setTextFromId(homeChild(holder, 6), textId);
}

// The three grand prizes in slots of entry 334 followed by 1..3; the first shows its amount apart.
void fillPrizes(engine::Node* holder, float yOffset, float scale, float firstScale) {
    // Slots count from 1 and prizes from 0, so prize 0 goes into slot 1. A missing slot or icon
    // skips just that prize.
    if (!holder) return;
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = homeChild(holder, 334, i + 1);
        HomeReward r = pandaTopReward(i);
        auto icon = getItemIconNode(r.kind, r.count, yOffset, false);
        if (!slot || !icon) continue;
        icon->setScale(i == 0 ? firstScale : scale);
        // The first prize hides the icon's own amount because entry 2038 shows it, with thousands
        // formatting, after the loop.
        if (engine::Node* t = engine::findChild(icon.get(), "Text")) {
            t->setScale(1.2f);
            t->setVisible(i != 0);
        }
        slot->addChild(icon.get());
    }
    homeSetText(homeChild(holder, 2038), formatThousands(pandaTopReward(0).count));
}

// A node's position is in its parent's space, so the parent does the conversion, not the node
// itself. Without a node or parent the result is a default Vec2.
engine::Vec2 worldOf(engine::Node* node) {
    return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
}

}  // namespace

PandaHomeCongratsPopup* openPandaHomeCongrats(engine::Node* parent) {
    return openOnce<PandaHomeCongratsPopup>(parent, kCongratsName);
}
PandaHomeRewardListPopup* openPandaHomeRewardList(engine::Node* parent) {
    return openOnce<PandaHomeRewardListPopup>(parent, kPandaRewardListName);
}
PandaHomeHelpPopup* openPandaHomeHelp(engine::Node* parent, int z) {
    return openOnce<PandaHomeHelpPopup>(parent, kPandaHelpName, z);
}

// phase_ counts from 1. A pending claim is stored from 0, so pending 2 gives phase_ 3. With
// nothing pending, the current phase index already equals the number of phases finished, and the
// clamp keeps it within 1 to kPandaPhases.
bool PandaHomeCongratsPopup::init() {
    // Starts false for each claim; claim() sets it again just before it opens the reward list.
    PandaHomeStatics::bCongratsWin = false;
    const int pending = pandaHomePendingPhaseClaim();
    phase_ = pending >= 0 ? pending + 1 : std::clamp(pandaHomePhase(), 1, kPandaPhases);
    if (!Popup::init(poolString(kCongratsScene), pandaFrame("glassIsLan_tap_functionality"))) return false;
    content_ = homeChild(root(), 3);
    if (!content_) return false;
    if (engine::Node* box = homeChild(content_, 2173)) {
        setTextFromId(homeChild(box, 457), 646);
        if (engine::Node* number = homeChild(box, 458)) {
            // Names the phase that comes next, so finishing phase 3 shows 4. After the last phase
            // there is no next one and the number is hidden.
            setTextFromString(number, localizedString(647) + " " + std::to_string(phase_ + 1));
            number->setVisible(phase_ != kPandaPhases);
        }
        title(homeChild(box, 866), 644);
    }
    if (engine::Node* slots = homeChild(content_, 226)) {
        for (int i = 0; i < 4; ++i) {
            HomeReward r = pandaChapterReward(phase_ - 1, i);
            engine::Node* slot = homeChild(slots, 2036, i + 1);
            if (auto icon = getItemIconNode(r.kind, r.count, 18, false); slot && icon) slot->addChild(icon.get());
        }
    }
    auto* b = claimButton(content_, 714, 144, 1182);
    button_ = b;
    // The button stays disabled for the first third of a second, so a tap left over from before
    // the popup opened cannot claim at once.
    if (b) b->setEnabled(false);
    runAfterDelay(this, [this] { homeSetEnabled(button_, true); }, 1.0f / 3.0f);
    onTags({kClaimTag}, [this](int) { claim(); });
    return true;
}

void PandaHomeCongratsPopup::claim() {
    // The popup stays up for 0.8 seconds after the payment, so a second tap in that time must not
    // get through and pay again.
    if (!takeFirstTap(kClaimTag)) return;
    homeSetEnabled(button_, false);
    engine::Node* parent = getParent();
    if (!parent) return;
    // Index from 0 for the reward table: phase_ 3 reads row 2. The delayed callbacks capture this
    // copy, so they do not depend on the saved phase, which may have moved on by then.
    const int done = phase_ - 1;
    engine::Node* slots = content_ ? homeChild(content_, 226) : nullptr;
    // The phase is paid at the tap, with its claim marker and (after the last phase) the restart of
    // the 30 items in the same step; the icons only fly.
    for (int i = 0; i < 4; ++i) {
        const HomeReward r = pandaChapterReward(done, i);
        // A negative kind or a count of zero marks a reward with nothing to add.
        if (r.kind >= 0 && r.count > 0) addItemCount(r.kind, r.count);
    }
    // Top reward 0 is paid as coins and 1 and 2 as items, matching the flights in
    // PandaHomeFoundAllPopup::claim(). Keep the two in step, or the player sees prizes that differ
    // from those paid.
    if (done >= kPandaPhases - 1) {
        // The grand prize of the 30 items comes with the last phase.
        addCoins(pandaTopReward(0).count);
        for (int i = 1; i < 3; ++i) {
            const HomeReward r = pandaTopReward(i);
            if (r.kind >= 0 && r.count > 0) addItemCount(r.kind, r.count);
        }
        pandaHomeRestartBoard();
    }
    // Cleared only after the rewards are added. While the marker is 0 or more, init() offers that
    // phase for claiming.
    pandaHomeSetPendingPhaseClaim(-1);
    for (int i = 0; i < 4; ++i) {
        HomeReward r = pandaChapterReward(done, i);
        engine::Vec2 from = worldOf(slots ? homeChild(slots, 2036, i + 1) : nullptr);
        // Timed on the parent: the popup leaves before the last flight starts would otherwise.
        engine::RefPtr<engine::Node> keep(parent);
        runAfterDelay(parent, [keep, r, from] {
            showItemShownFlight(r.kind, keep.get(), from, kPrizeTarget, r.count, 0.6f, false);
        }, 0.2f * static_cast<float>(i));
    }
    engine::RefPtr<engine::Node> keep(parent);
    engine::RefPtr<PandaHomeCongratsPopup> self(this);
    // Flights start at 0, 0.2, 0.4 and 0.6 seconds, so closing at 0.8 comes after the last has
    // begun. The next popup opens a third of a second later, about 1.13 seconds after the tap.
    // self keeps this popup alive until close() is called on it.
    runAfterDelay(parent, [self, keep, done] {
        self->close();
        runAfterDelay(keep.get(), [keep, done] {
            if (done < kPandaPhases - 1) {
                // Must be set before the list opens, since its init() picks the starting frames
                // through stateFrame().
                PandaHomeStatics::bCongratsWin = true;
                openPandaHomeRewardList(keep.get());
            } else {
                openOnce<PandaHomeCompletePopup>(keep.get(), kCompleteName);
            }
        }, 1.0f / 3.0f);
    }, 0.8f);
}

bool PandaHomeRewardListPopup::init() {
    if (!Popup::init(poolString(kRewardListScene), pandaFrame("glassIsLan_ano_northern"))) return false;
    frame4_ = homeChildPath(root(), {3, 4});
    if (!frame4_) return false;
    engine::Node* box = homeChild(frame4_, 321);
    title(box, 642);
    if (box) {
        closeButton_ = homeChild(box, 7);
        if (auto* close = dynamic_cast<engine::ui::Button*>(closeButton_)) {
            close->setTag(0);
            styleCloseButton(close);
            // Stays disabled until the delayed callback at the end of init(), so the list cannot
            // be closed with this button while a phase change is still playing.
            close->setEnabled(false);
        }
        if (engine::Node* help = homeChild(box, 327)) help->setTag(1);
        if (engine::Node* shop = homeChild(box, 19)) shop->setTag(2);
        plays_ = homeChild(box, 479);
        fillPrizes(box, 18, 0.4f, 0.36f);
    }
    const int phase = pandaHomePhase();
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(homeChild(frame4_, 426))) {
        list->setScrollBarEnabled(false);
        // From phase index 2 on, the list scrolls to its far end to bring the later phases into
        // view.
        if (phase > 1) list->scrollToPercentHorizontal(100, 1.0f, true);
        for (int i = 0; i < kPandaPhases; ++i) {
            engine::Node* item = homeChild(list, 2048, i + 1);
            if (!item) continue;
            setTextFromString(homeChild(item, 2295), localizedString(257) + " " + std::to_string(i + 1));
            for (int j = 0; j < 4; ++j) {
                HomeReward r = pandaChapterReward(i, j);
                engine::Node* slot = homeChild(item, 2050, j + 1);
                if (auto icon = getItemIconNode(r.kind, r.count, 18, false); slot && icon) {
                    icon->setScale(0.34f);
                    slot->addChild(icon.get());
                }
            }
            engine::Node* state = homeChild(item, 2288);
            if (!state) continue;
            // Each row gets its own timeline, paused on the frame for its state, and states_ keeps
            // it for the phase-change animation. The entry is tested before that use because a
            // timeline may fail to load.
            if (auto tl = engine::loadTimeline(poolString(kStateTimeline))) {
                state->runAction(tl);
                tl->gotoFrameAndPause(stateFrame(i));
                states_[static_cast<std::size_t>(i)] = tl.get();
            }
            if (auto* go = dynamic_cast<engine::ui::Button*>(homeChild(state, 2290))) {
                // The rows share tag 3, so the handler knows that a go button was tapped but not
                // which row it was in.
                go->setTag(3);
                styleToggleButton(go);
                setTextFromId(engine::findChild(go, "Text"), 643);
            }
            if (engine::Node* texts = homeChild(state, 2291)) setTextFromId(homeChild(texts, 2294), 256);
        }
    }
    if (engine::Node* holder = homeChild(frame4_, 2297)) countdown_ = homeChild(holder, 193);
    // Both texts are filled once here, so the countdown is not blank until the first tick. The
    // timer then renews the countdown alone, not the plays.
    refreshPandaHomeRewardListPlays();
    refreshPandaHomeRewardList();
    schedule([this](float) { refreshPandaHomeRewardList(); }, 1.0f, "panda_list_countdown");
    onTags({0, 1, 2, 3}, [this](int tag) { onButton(tag); });
    active_ = true;
    // Without a fresh claim the close button is enabled after 0.833 seconds. After one, the phase
    // change plays first and the button follows 0.833 seconds later, about 1.67 in all.
    runAfterDelay(this, [this] {
        if (!PandaHomeStatics::bCongratsWin) {
            homeSetEnabled(closeButton_, true);
            return;
        }
        const int p = pandaHomePhase();
        // The row just finished runs from current (0) to done (54), while the next runs from its
        // locked-side frame 70 to 128. With p at 2, these are rows 1 and 2; when p equals
        // kPandaPhases there is no next row to play.
        if (p >= 1 && p <= kPandaPhases && states_[static_cast<std::size_t>(p - 1)])
            states_[static_cast<std::size_t>(p - 1)]->gotoFrameAndPlay(0, 54, false);
        if (p < kPandaPhases && states_[static_cast<std::size_t>(p)])
            states_[static_cast<std::size_t>(p)]->gotoFrameAndPlay(70, 128, false);
        runAfterDelay(this, [this] {
            PandaHomeStatics::bCongratsWin = false;
            homeSetEnabled(closeButton_, true);
        }, 0.833f);
    }, 0.833f);
    return true;
}

// Gives the resting frame of a row: 0 for the current phase, 54 for earlier ones, 70 for later
// ones. After a claim it steps back one phase so the animation can start from the old state. With
// the saved phase at 2, rows 0, 1 and 2 give 54, 0, 70 after a claim, and 54, 54, 0 otherwise.
int PandaHomeRewardListPopup::stateFrame(int phase) const {
    const int current = PandaHomeStatics::bCongratsWin ? pandaHomePhase() - 1 : pandaHomePhase();
    if (phase == current) return 0;
    return phase < current ? 54 : 70;
}

void PandaHomeRewardListPopup::refreshPandaHomeRewardList() {
    homeSetText(countdown_, formatDuration(pandaHomeTimeLeft()));
}

void PandaHomeRewardListPopup::refreshPandaHomeRewardListPlays() {
    homeSetText(plays_, std::to_string(pandaHomePlays().plays));
}

// Help and shop leave the list open and active. The closing choices clear active_ first, so
// further taps are ignored while the popup goes away.
void PandaHomeRewardListPopup::onButton(int tag) {
    if (!active_) return;
    switch (tag) {
    case 1:
        playSoundEffect(kClickSound);
        // Passes the list's own z order in place of the default 1.
        openPandaHomeHelp(getParent(), getLocalZOrder());
        break;
    case 2:
        playSoundEffect(kClickSound);
        engine::Notifications::instance().post(kPandaShopRequest);
        break;
    case 3: {
        active_ = false;
        // The parent is taken before close(), because the popup may no longer have one afterwards,
        // and the reference keeps it alive for the delayed call.
        engine::RefPtr<engine::Node> parent(getParent());
        close();
        if (parent) runAfterDelay(parent.get(), [parent] { closePandaHomeCollection(parent.get()); }, 1.0f / 3.0f);
        break;
    }
    default:
        active_ = false;
        close();
        break;
    }
}

bool PandaHomeCompletePopup::init() {
    if (!Popup::init(poolString(kCompleteScene), pandaFrame("glassIsLan_dee_child"))) return false;
    engine::Node* frame4 = homeChildPath(root(), {3, 4});
    if (!frame4) return false;
    title(frame4, 659);
    setTextFromId(homeChild(frame4, 377), 660);
    auto* b = claimButton(frame4, 44, 48);
    // Pays nothing, since the grand prize was added with the last phase's claim; the tap only
    // moves on to the popup that shows the prizes.
    onTags({kClaimTag}, [this, b](int) {
        if (!takeFirstTap(kClaimTag)) return;
        homeSetEnabled(b, false);
        engine::RefPtr<engine::Node> parent(getParent());
        close();
        if (parent) runAfterDelay(parent.get(), [parent] { openOnce<PandaHomeFoundAllPopup>(parent.get(), kFoundAllName); }, 0.267f);
    });
    return true;
}

bool PandaHomeFoundAllPopup::init() {
    if (!Popup::init(poolString(kFoundAllScene), pandaFrame("glassIsLan_cha_built_in"))) return false;
    engine::Node* frame4 = homeChildPath(root(), {3, 4});
    if (!frame4) return false;
    prizes_ = homeChild(frame4, 328);
    fillPrizes(prizes_, 15, 0.6f, 0.52f);
    title(frame4, 644);
    setTextFromId(homeChild(frame4, 377), 648);
    auto* b = claimButton(frame4, 44, 144);
    button_ = b;
    onTags({kClaimTag}, [this](int) { claim(); });
    return true;
}

void PandaHomeFoundAllPopup::claim() {
    if (!takeFirstTap(kClaimTag)) return;
    homeSetEnabled(button_, false);
    engine::RefPtr<engine::Node> parent(getParent());
    if (!parent) return;
    // Offsets the fixed starting x of the coin flight. The item flights need no such shift, as
    // worldOf() reads their slots' real positions.
    const float shift = pandaShift();
    // Paid with the last phase's claim: these only fly.
    showCoinsShownFlight(parent.get(), {530.83f + shift, 340.76f}, kPrizeTarget, pandaTopReward(0).count);
    for (int i = 1; i < 3; ++i) {
        HomeReward r = pandaTopReward(i);
        engine::Vec2 from = worldOf(prizes_ ? homeChild(prizes_, 334, i + 1) : nullptr);
        // i starts at 1, so the two items leave at 0.2 and 0.4 seconds, after the coins and before
        // the popup closes at 0.6.
        runAfterDelay(parent.get(), [parent, r, from] {
            playSoundEffect("thusactually");
            showItemShownFlight(r.kind, parent.get(), from, kPrizeTarget, r.count, 0.6f, false);
        }, 0.2f * static_cast<float>(i));
    }
    engine::RefPtr<PandaHomeFoundAllPopup> self(this);
    runAfterDelay(parent.get(), [self, parent] {
        self->close();
        runAfterDelay(parent.get(), [parent] { openOnce<PandaHomeInfoPopup>(parent.get(), kInfoName); }, 1.0f / 3.0f);
    }, 0.6f);
}

bool PandaHomeInfoPopup::init() {
    if (!Popup::init(poolString(kInfoScene), pandaFrame("glassIsLan_ano_northern"))) return false;
    engine::Node* frame4 = homeChildPath(root(), {3, 4});
    if (!frame4) return false;
    title(frame4, 661);
    setTextFromIdArg(homeChild(frame4, 377), 652, 2);
    auto* b = claimButton(frame4, 44, 48);
    onTags({kClaimTag}, [this, b](int) {
        if (!takeFirstTap(kClaimTag)) return;
        homeSetEnabled(b, false);
        engine::RefPtr<engine::Node> parent(getParent());
        close();
        if (parent) runAfterDelay(parent.get(), [parent] {
            // The board state was already restarted when the last phase was claimed, so what
            // remains is to bring the screen back in line with it: through the album if one is
            // open, otherwise on the panel directly.
            if (parent->getChildByName(poolString(kPandaAlbumName))) {
                closePandaHomeCollection(parent.get());
            } else if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(kPandaPanelName)))) {
                // The claim was offered again on opening the panel, without an album to close.
                panel->rebuildPandaHomeBoard();
            }
        }, 1.0f / 3.0f);
    });
    return true;
}

// Closes on tag 0 alone and touches no saved state, so it can be opened over another popup without
// affecting a claim.
bool PandaHomeHelpPopup::init() {
    if (!Popup::init(poolString(kHelpScene), pandaFrame("glassIsLan_ano_northern", 108, 120, 140))) return false;
    engine::Node* content = homeChild(root(), 3);
    if (!content) return false;
    if (engine::Node* box = homeChild(content, 2163)) {
        homeShowTitle(homeChild(box, 3364), homeChild(box, 3365));
        setTextFromIdArg(homeChild(box, 3365), 658, 2);
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(content->getChildByName(poolString(7)))) {
        close->setTag(0);
        styleCloseButton(close);
    }
    setTextFromIdArg(homeChild(content, 457), 649, 3);
    setTextFromIdArg(homeChild(content, 458), 650, 2);
    setTextFromIdArg(homeChild(content, 459), 651, 3);
    engine::Node* picture = content->getChildByName(poolString(5));
    engine::Node* text = content->getChildByName(poolString(6));
    homeShowTitle(picture, text);
    setTextFromId(text, 328);
    onTags({0}, [this](int) { close(); });
    return true;
}

}  // namespace game
