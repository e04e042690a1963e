// The chapter congratulation and the room completion and room reward popups of the home event.
#include "game/home/decoration/home_completion_popups.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_completion_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_reward_flights.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/items/reward_flight.h"

namespace game {

// Leads the player from a finished chapter to whatever comes next, one popup after another on the
// same parent. The chapter congratulation is followed by the sign board, or after a room's last
// chapter by the room completion, the room reward and then the step to the next room. The rewards
// are already stored when these popups open, so a claim flies icons and, for a chapter, settles
// the waiting claim. Each popup takes its first tap only and looks for its successor by name
// before adding it. bCongratsWin is raised just before the sign board is created.
bool HomeCongratsPopup::bCongratsWin = false;

namespace {

constexpr const char* kCatalog = "fat_decorate_home.csv";
const engine::Vec2 kCounter{60, 610};

PopupFrame completionFrame(const char* sound) {
    PopupFrame f;
    f.openSound = sound;
    f.backdropAlpha = 220;
    return f;
}

// Evaluated at program start for its side effects: it registers the popup's factory and a hook
// that clears the flag on reset. The hook is added only if the registration returned true, and the
// comma expression makes that half count as true.
const bool kRegistered =
    registerHomePopup(HomePopupKind::Congrats, [] { return engine::RefPtr<engine::Node>(HomeCongratsPopup::create()); }) &&
    (engine::addResetHook("home chapter congratulation", [] { HomeCongratsPopup::bCongratsWin = false; }), true);

void setTitle(engine::Node* holder, int catalogId) {
    if (!holder) return;
    engine::Node* text = homeChild(holder, 6);
    homeShowTitle(homeChild(holder, 5), text);
    setTextFromString(text, localizedFromCatalog(kCatalog, catalogId));
}

void styleAction(engine::Node* button, int textId) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(button)) styleButton85(b);
    if (button) setTextFromId(button->getChildByName("Text"), textId);
}

// A missing node gives the fixed point 640, 360, so an icon still has somewhere to fly from.
engine::Vec2 worldOf(engine::Node* n) { return n ? n->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360}; }

}  // namespace

// ---- chapter congratulation ----

engine::RefPtr<HomeCongratsPopup> HomeCongratsPopup::create() { return Popup::create<HomeCongratsPopup>(); }

bool HomeCongratsPopup::init() {
    (void)kRegistered;
    // Cleared at every opening, so the flag does not carry over from an earlier chapter.
    bCongratsWin = false;
    if (!Popup::init(poolString(2247), completionFrame("glassIsLan_sho_face"))) return false;
    engine::Node* panel = homeChild(root(), 3);
    if (!panel) return false;
    // The claim waiting in the store names the chapter; without one, the phase just advanced does.
    const HomeClaim claim = pendingHomeClaim();
    // A negative room means that no claim is waiting. The room and chapter are then read from the
    // event's current state.
    const int r = claim.room >= 0 ? claim.room : homeClampRoom(HomeScreenStatics::m_index);
    // Chapters count from 0 and the phase from 1: a claim for chapter 2 gives phase 3, the
    // next-chapter text says 4, and the rewards are read at g - 1 = 2.
    const int g = claim.room >= 0 ? claim.chapter + 1 : homePhaseIndex();
    room_ = r;
    phase_ = g;
    if (engine::Node* box = homeChild(panel, 2173)) {
        setTextFromId(homeChild(box, 457), 646);
        if (engine::Node* next = homeChild(box, 458)) {
            setTextFromString(next, localizedString(647) + " " + std::to_string(g + 1));
            // Hidden after the room's last chapter: with 5 chapters, phase 4 announces 5 and phase
            // 5 announces nothing.
            next->setVisible(g < homeRoomChapters(r));
        }
        setTitle(homeChild(box, 866), 12);
    }
    slots_ = homeChild(panel, 226);
    for (int i = 0; i < 4 && slots_; ++i) {
        const HomeReward rw = homeChapterReward(r, g - 1, i);
        engine::Node* slot = homeChild(slots_, 2036, i + 1);
        // A negative kind marks a place without a reward, and its slot stays empty.
        if (!slot || rw.kind < 0) continue;
        if (auto icon = homeItemIcon(rw.kind, rw.count, 18)) {
            icon->setScale(1.2f);
            slot->addChild(icon);
        }
    }
    claim_ = homeChild(panel, 714);
    homeSetEnabled(claim_, false);
    if (auto* b = dynamic_cast<engine::ui::Button*>(claim_)) styleButton85(b);
    if (claim_) setTextFromId(homeChild(claim_, 1182), 144);
    bindTagged(claim_, 1, [this](int) { onClaim(); });
    // The button opens up after a third of a second, so a tap carried over from the previous popup
    // does not claim at once. It stays off if the claim has been made by then.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3),
                                       engine::CallFunc::create([this] { homeSetEnabled(claim_, !claimed_); })));
    return true;
}

void HomeCongratsPopup::onClaim() {
    if (claimed_) return;
    claimed_ = true;
    homeSetEnabled(claim_, false);
    // Uses the values kept by init, because settling the claim below can move the event on and a
    // fresh look at its phase would name another chapter.
    const int g = phase_;
    const int r = room_;
    // The rewards were stored with the piece that finished the chapter: these only fly.
    for (int i = 0; i < 4; ++i) {
        const HomeReward rw = homeChapterReward(r, g - 1, i);
        if (rw.kind < 0) continue;
        // Icons start 0.2 seconds apart by slot number, so the fourth leaves after 0.6 seconds.
        // The flight goes to the parent, as this popup closes after 0.8.
        flyPaidIcon(getParent(), rw.kind, rw.count, worldOf(slots_ ? homeChild(slots_, 2036, i + 1) : nullptr),
                    0.2f * static_cast<float>(i));
    }
    // The claim is settled at the tap (after the room's last chapter the event moves on now), so a
    // kill during the popups that follow does not offer it again.
    settleHomeClaim();
    // Offered again after a relaunch, over the board itself: the board deals the next room now.
    if (resumed_ && homeIsRoomLastChapter(r, g - 1))
        if (HomeScreen* screen = HomeScreen::find(getParent())) screen->rebuildHomeBoard();
    const int chapter = g - 1;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::CallFunc::create([this, r, chapter] {
                                           // The callback does not capture this: it holds the
                                           // parent by a counted reference and the room and
                                           // chapter by value, so it can still run when the popup
                                           // is gone. It is set before close so that the closing
                                           // finds it.
                                           engine::RefPtr<engine::Node> parent(getParent());
                                           setOnClosed([parent, r, chapter] { followUp(parent.get(), r, chapter); });
                                           close();
                                       })));
}

// chapter counts from 0 here, unlike phase_. Only the last chapter of a room goes on to the
// completion popup.
void HomeCongratsPopup::followUp(engine::Node* parent, int room, int chapter) {
    if (!parent) return;
    if (!homeIsRoomLastChapter(room, chapter)) {
        // One board under one name: a board already open keeps its own state.
        if (parent->getChildByName(poolString(2070))) return;
        // Raised before create, so the board can read it while it is being set up, and lowered
        // again if no board was made. The check above returns first, so an open board does not see
        // the flag change.
        bCongratsWin = true;
        if (auto board = HomeSignBoardPopup::create()) {
            addPopupOnce(parent, board.get(), poolString(2070));
        } else {
            bCongratsWin = false;
        }
        return;
    }
    if (parent->getChildByName(poolString(2266))) return;
    if (auto done = HomeRoomCompletePopup::create(room)) addPopupOnce(parent, done.get(), poolString(2266));
}

// ---- room complete ----

engine::RefPtr<HomeRoomCompletePopup> HomeRoomCompletePopup::create(int room) {
    return Popup::create<HomeRoomCompletePopup>(room);
}

bool HomeRoomCompletePopup::init(int room) {
    if (!Popup::init(poolString(2302), completionFrame("glassIsLan_cou_relational"))) return false;
    engine::Node* panel = homeChildPath(root(), {3, 4});
    if (!panel) return false;
    // A negative room stands for the room on screen; either way the result is brought into the
    // valid range.
    room_ = homeClampRoom(room >= 0 ? room : HomeScreenStatics::m_index);
    const bool dining = room_ == 1;
    // The scene carries both rooms' backgrounds, and the one that does not belong is hidden: bg_1
    // for the dining room, bg_2 otherwise.
    if (engine::Node* bg = homeChildNamed(panel, dining ? "bg_1" : "bg_2")) bg->setVisible(false);
    setTitle(panel, 13);
    setTextFromId(homeChild(panel, 377), 648);
    button_ = homeChild(panel, 44);
    styleAction(button_, 48);
    bindTagged(button_, 0, [this](int) { onButton(); });
    return true;
}

void HomeRoomCompletePopup::onButton() {
    if (done_) return;
    done_ = true;
    // The closing is played by hand here, sound and frames 80 to 100, because the next popup has
    // to be added before this one leaves the tree.
    playSoundEffect(frame().closeSound);
    homeSetEnabled(button_, false);
    homePlayFrames(root(), 80, 100);
    runAction(engine::Sequence::create(engine::DelayTime::create(4.0f / 15), engine::CallFunc::create([this] {
                                           engine::Node* parent = getParent();
                                           // Returning here skips only the next popup; RemoveSelf
                                           // is a separate step and still takes this one away.
                                           if (!parent || parent->getChildByName(poolString(2311))) return;
                                           if (auto next = HomeRoomRewardPopup::create(room_))
                                               addPopupOnce(parent, next.get(), poolString(2311));
                                       }),
                                       engine::RemoveSelf::create()));
}

// ---- room reward ----

engine::RefPtr<HomeRoomRewardPopup> HomeRoomRewardPopup::create(int room) { return Popup::create<HomeRoomRewardPopup>(room); }

bool HomeRoomRewardPopup::init(int room) {
    if (!Popup::init(poolString(2312), completionFrame("glassIsLan_lak_snowy"))) return false;
    engine::Node* panel = homeChildPath(root(), {3, 4});
    if (!panel) return false;
    room_ = homeClampRoom(room >= 0 ? room : HomeScreenStatics::m_index);
    slots_ = homeChild(panel, 328);
    for (int i = 0; i < 3 && slots_; ++i) {
        const HomeReward rw = homeTopReward(room_, i);
        engine::Node* slot = homeChild(slots_, 334, i + 1);
        if (!slot || rw.kind < 0) continue;
        auto icon = homeItemIcon(rw.kind, rw.count, 15);
        if (!icon) continue;
        // Slot 0 is the coins: a smaller icon whose own text is hidden, with the amount written
        // into a separate label with thousands separators.
        icon->setScale(i == 0 ? 0.52f : 0.6f);
        if (engine::Node* t = icon->getChildByName("Text")) {
            t->setScale(1.2f);
            if (i == 0) t->setVisible(false);
        }
        slot->addChild(icon);
        if (i == 0) homeSetText(homeChild(slots_, 2038), formatThousands(rw.count));
    }
    setTitle(panel, 12);
    setTextFromId(homeChild(panel, 377), 648);
    claim_ = homeChild(panel, 44);
    styleAction(claim_, 144);
    bindTagged(claim_, 0, [this](int) { onClaim(); });
    return true;
}

void HomeRoomRewardPopup::onClaim() {
    if (claimed_) return;
    claimed_ = true;
    homeSetEnabled(claim_, false);
    // Stored with the room's last piece: the coins and items only fly.
    engine::Node* parent = getParent();
    for (int i = 0; i < 3 && parent; ++i) {
        const HomeReward rw = homeTopReward(room_, i);
        const engine::Vec2 from = worldOf(slots_ ? homeChild(slots_, 334, i + 1) : nullptr);
        if (i == 0) {
            // The coin flight takes both its ends in the parent's space, so they are converted
            // here, while the icon flight below is given the world position.
            showCoinsShownFlight(parent, parent->convertToNodeSpace(from), parent->convertToNodeSpace(kCounter), rw.count);
        } else if (rw.kind >= 0) {
            flyPaidIcon(parent, rw.kind, rw.count, from, 0.2f * static_cast<float>(i));
        }
    }
    using namespace engine;
    // The flights get 0.8 seconds before the closing frames start. followUp comes a third of a
    // second later, while the popup is still attached, because it finds everything through
    // getParent.
    runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] {
                                   playSoundEffect(frame().closeSound);
                                   homePlayFrames(root(), 80, 100);
                               }),
                               DelayTime::create(1.0f / 3), CallFunc::create([this] { followUp(); }),
                               DelayTime::create(0.5f), RemoveSelf::create()));
}

void HomeRoomRewardPopup::followUp() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // Outside the dining room the next step belongs to the living room's build panel, which must
    // still be open under the same parent; if it is not, nothing more is shown.
    if (room_ != 1) {
        if (auto* living = dynamic_cast<LivingRoomBuildPanel*>(parent->getChildByName(poolString(91))))
            living->showNextRoomUnlock();
        return;
    }
    // After the dining room the unlock popup opens directly on the parent, once, guarded by its
    // name.
    if (parent->getChildByName(poolString(2324))) return;
    if (auto unlock = HomeUnlockPopup::create()) addPopupOnce(parent, unlock.get(), poolString(2324));
}

}  // namespace game
