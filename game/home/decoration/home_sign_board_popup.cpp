// The home event's chapter board, its rules page and the notice after the dining room's rewards.
#include "game/home/decoration/home_sign_board_popup.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_completion_popups.h"
#include "game/home/decoration/home_completion_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/decoration/room_build_panel.h"

namespace game {
namespace {

// Shows the home event's chapter board, its rules page and an unlock notice, and registers the
// board and the rules page under their popup kinds. HomeSignBoardPopup::init fills the scene for
// the current room, then runs a timed sequence: an idle loop, stepA and stepB. After a finished
// chapter, signalled by the shared flag HomeCongratsPopup::bCongratsWin, the steps animate the
// move from the old chapter row to the next and only then enable the close button. A row button,
// or the notice's button in room 1, also closes the open build panel through closeHomeBuildPanel.
constexpr const char* kCatalog = "fat_decorate_home.csv";
constexpr const char* kShopRequest = "show_layer_panda_home_shop";

// The close range comes before the opening's last frame: boardFrame(120, 140, 108) opens up to
// frame 108 and closes over 120 to 140.
PopupFrame boardFrame(int closeFrom, int closeTo, int openTo) {
    PopupFrame f;
    f.openTo = openTo;
    f.closeFrom = closeFrom;
    f.closeTo = closeTo;
    f.backdropAlpha = 220;
    return f;
}

// The label's scale multiplies with its icon's, so 1.3 under an icon at 0.28 gives about 0.36 of
// the label's own size.
void scaleText(engine::Node* icon, float scale, bool hide = false) {
    if (!icon) return;
    if (engine::Node* t = icon->getChildByName("Text")) {
        t->setScale(scale);
        if (hide) t->setVisible(false);
    }
}

// A negative kind marks an empty reward place; the slot then stays as the scene has it.
void placeIcon(engine::Node* slot, const HomeReward& r, float scale) {
    if (!slot || r.kind < 0) return;
    if (auto icon = homeItemIcon(r.kind, r.count, 18)) {
        icon->setScale(scale);
        scaleText(icon.get(), 1.3f);
        slot->addChild(icon);
    }
}

// Both creators are registered during static initialization, before a caller can ask for these
// popup kinds at run time. The && runs the second registration only when the first returned true.
const bool kRegistered = registerHomePopup(HomePopupKind::SignBoard, [] {
    return engine::RefPtr<engine::Node>(HomeSignBoardPopup::create());
}) && registerHomePopup(HomePopupKind::Help, [] { return engine::RefPtr<engine::Node>(HomeHelpPopup::create()); });

}  // namespace

// A null node or one that is not a Button is passed over, so callers can hand in a lookup's result
// unchecked. The tag lets one handler serve several buttons.
void HomePartsPopup::bindTagged(engine::Node* node, int tag, std::function<void(int)> fn) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(node)) {
        b->setTag(tag);
        bindButton(b, std::move(fn));
    }
}

// The two pool entries must match nodeNameEntry in the panels' kSpec, because a panel is found by
// its node name alone. With no such panel open nothing happens; a panel already leaving ignores
// the call.
void closeHomeBuildPanel(engine::Node* parent, int room) {
    if (!parent) return;
    engine::Node* panel = parent->getChildByName(poolString(room == 1 ? 2072 : 91));
    if (auto* p = dynamic_cast<RoomBuildPanel*>(panel)) p->closeBuildPanel();
}

// ---- sign board ----

engine::RefPtr<HomeSignBoardPopup> HomeSignBoardPopup::create() { return Popup::create<HomeSignBoardPopup>(); }

// Gives null for a null parent, for no child of that name and for a child of another type.
HomeSignBoardPopup* HomeSignBoardPopup::find(const engine::Node* parent) {
    return parent ? dynamic_cast<HomeSignBoardPopup*>(parent->getChildByName(poolString(2070))) : nullptr;
}

bool HomeSignBoardPopup::init() {
    (void)kRegistered;
    if (!Popup::init(poolString(2267), boardFrame(80, 100, 20))) return false;
    active_ = true;
    // The room is clamped once and handed to the builders, so the rewards, the list and the rows
    // agree on it.
    const int room = homeClampRoom(HomeScreenStatics::m_index);
    engine::Node* content = homeChildPath(root(), {3, 4});
    if (!content) return false;
    engine::Node* panel = homeChild(content, 321);
    if (panel) {
        engine::Node* heading = homeChild(panel, 6);
        homeShowTitle(homeChild(panel, 5), heading);
        setTextFromString(heading, localizedString(642));
        buildRewards(panel, room);
        close_ = homeChild(panel, 7);
        if (auto* b = dynamic_cast<engine::ui::Button*>(close_)) styleCloseButton(b);
        bindTagged(close_, kClose, [this](int t) { onSignBoardButton(t); });
        homeSetEnabled(close_, false);  // enabled once the opening has run
        bindTagged(homeChild(panel, 327), kHelp, [this](int t) { onSignBoardButton(t); });
        bindTagged(homeChild(panel, 19), kShop, [this](int t) { onSignBoardButton(t); });
        tickets_ = homeChild(panel, 479);
    }
    engine::Node* living = homeChild(content, 2281);
    engine::Node* dining = homeChild(content, 2282);
    // The scene holds a list for each room; room 1 uses the dining list and any other value the
    // living one. The unused list is hidden so the two don't overlap.
    list_ = room == 1 ? dining : living;
    if (engine::Node* other = room == 1 ? living : dining) other->setVisible(false);
    if (list_) list_->setVisible(true);
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(list_)) view->setScrollBarEnabled(false);
    if (engine::Node* box = homeChild(content, 2297)) countdown_ = homeChild(box, 193);

    // Must be set before buildRows, which passes it to homeChapterRowState to choose each row's
    // starting look. The copy also tells stepA and stepB whether there is a change to animate.
    congrats_ = HomeCongratsPopup::bCongratsWin;
    buildRows(room);
    // From phase 2 on, the living room's list scrolls to its end within a second, along whichever
    // axis the scene gave it. At phases 0 and 1 it stays at the start.
    if (room == 0 && homePhaseIndex() > 1) {
        if (auto* view = dynamic_cast<engine::ui::ScrollView*>(list_)) {
            if (view->getDirection() == engine::ui::ScrollView::Direction::Vertical) {
                view->scrollToBottom(1.0f, true);
            } else {
                view->scrollToRight(1.0f, true);
            }
        }
    }
    refreshSignBoardTickets();

    using namespace engine;
    // The delays add up: the idle loop over frames 20 to 75 starts at 1/3 s, after the opening
    // that ends at frame 20; stepA runs at 5/6 s and stepB at 5/3 s.
    runAction(Sequence::create(DelayTime::create(1.0f / 3), CallFunc::create([this] { homePlayFrames(root(), 20, 75, true); }),
                               DelayTime::create(0.5f), CallFunc::create([this] { stepA(); }),
                               DelayTime::create(5.0f / 6), CallFunc::create([this] { stepB(); })));
    // Called once directly because the schedule's first tick comes a second later, and the text
    // would show the scene's placeholder until then.
    refreshSignBoardCountdown();
    schedule([this](float) { refreshSignBoardCountdown(); }, 1.0f, "countdown");
    return true;
}

// Places the room's three top rewards. Slots are named from 1 and rewards counted from 0, so
// reward 0 goes into slot 1. A missing slot, an empty reward or a missing icon skips that place
// only.
void HomeSignBoardPopup::buildRewards(engine::Node* panel, int room) {
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = homeChild(panel, 334, i + 1);
        const HomeReward r = homeTopReward(room, i);
        if (!slot || r.kind < 0) continue;
        auto icon = homeItemIcon(r.kind, r.count, 18);
        if (!icon) continue;
        icon->setScale(i == 0 ? 0.3f : 0.35f);
        scaleText(icon.get(), 1.3f, i == 0);
        slot->addChild(icon);
        // The first reward's own label was hidden above; its count is shown in a separate text
        // with thousands formatting.
        if (i == 0) homeSetText(homeChild(panel, 2038), formatThousandsText(std::to_string(r.count)));
    }
}

// Fills one scene row per chapter and keeps its nodes for stepA. Chapter c is counted from 0,
// while its node name and title use c + 1, so c = 2 reads as chapter 3.
void HomeSignBoardPopup::buildRows(int room) {
    const int chapters = homeRoomChapters(room);
    const int phase = homePhaseIndex();
    rows_.clear();
    for (int c = 0; c < chapters && list_; ++c) {
        Row row;
        row.node = homeChild(list_, 2048, c + 1);
        if (!row.node) continue;
        row.box = homeChildNamed(row.node, "box");
        row.lock = homeChild(row.node, 2286);
        // Locks start hidden and come back below only for a Locked row, so the scene's own
        // visibility doesn't matter.
        if (row.lock) row.lock->setVisible(false);
        for (int i = 0; i < 4; ++i) placeIcon(homeChild(row.node, 2050, i + 1), homeChapterReward(room, c, i), 0.28f);
        row.panel = homeChild(row.node, 2288);
        const std::string title = localizedString(257) + " " + std::to_string(c + 1);
        setTextFromString(homeChild(row.node, 2295), title);
        // The lock covers the row with its own copy of the title, so both texts must be set.
        if (row.lock) setTextFromString(homeChild(row.lock, 2296), title);
        if (row.panel) {
            engine::Node* button = homeChild(row.panel, 2290);
            if (auto* b = dynamic_cast<engine::ui::Button*>(button)) styleToggleButton(b);
            bindTagged(button, kRow, [this](int t) { onSignBoardButton(t); });
            if (button) setTextFromId(button->getChildByName("Text"), 643);
            if (engine::Node* go = homeChild(row.panel, 2291)) {
                engine::Node* text = homeChild(go, 2294);
                homeShowTitle(homeChild(go, 2292), text);
                setTextFromId(text, 256);
            }
        }
        const HomeChapterRow state = homeChapterRowState(c, phase, congrats_);
        // The row's timeline is parked on the frame for its state; stepA later plays the change
        // from fixed frames.
        if (engine::Timeline* t = row.panel ? engine::timelineOf(row.panel) : nullptr)
            t->gotoFrameAndPause(homeChapterRowFrame(state));
        if (state == HomeChapterRow::Locked) {
            if (row.box) row.box->setVisible(false);
            if (row.lock) row.lock->setVisible(true);
        }
        rows_.push_back(row);
    }
}

engine::Node* HomeSignBoardPopup::rowNode(int c) const {
    return c >= 0 && c < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(c)].node : nullptr;
}

// Without a finished chapter this only enables the close button. Otherwise it animates the change,
// and the button waits for stepB.
void HomeSignBoardPopup::stepA() {
    if (!congrats_) {
        homeSetEnabled(close_, true);
        return;
    }
    const int phase = homePhaseIndex();
    auto rowAt = [this](int c) -> Row* {
        return c >= 0 && c < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(c)] : nullptr;
    };
    // The phase already counts the finished chapter: at phase 2, row 1 plays its completion and
    // row 2 its unlocking. rowAt returns null outside the list, so after the last chapter there is
    // simply no next row.
    if (Row* done = rowAt(phase - 1)) {
        if (engine::Timeline* t = done->panel ? engine::timelineOf(done->panel) : nullptr) t->gotoFrameAndPlay(0, 54, false);
    }
    if (Row* next = rowAt(phase)) {
        if (engine::Timeline* t = next->panel ? engine::timelineOf(next->panel) : nullptr) t->gotoFrameAndPlay(70, 128, false);
        if (next->box) next->box->setVisible(true);
        if (next->lock) {
            next->lock->setVisible(true);
            // Opacity must cascade, or the fade would leave the lock's child nodes, such as its
            // title, fully visible.
            next->lock->setCascadeOpacityEnabled(true);
            next->lock->runAction(engine::FadeOut::create(1.0f));
        }
    }
}

// Clears the shared flag as well as the copy once the change has been played, so that a board
// opened later doesn't repeat it. Only now can a board with a change to show be closed by its
// close button.
void HomeSignBoardPopup::stepB() {
    if (!congrats_) return;
    congrats_ = false;
    HomeCongratsPopup::bCongratsWin = false;
    homeSetEnabled(close_, true);
}

void HomeSignBoardPopup::onSignBoardButton(int tag) {
    // Close and row taps clear active_, so further taps during the closing animation do nothing.
    // Help and shop leave the board active beneath them.
    if (!active_) return;
    switch (tag) {
    case kClose:
        active_ = false;
        close();
        break;
    case kHelp:
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            // The rules page is added beside the board, not inside it, and the name check keeps a
            // second tap from building another.
            if (!parent->getChildByName(poolString(2069))) {
                if (auto help = HomeHelpPopup::create()) addPopupOnce(parent, help.get(), poolString(2069));
            }
        }
        break;
    case kShop:
        playSoundEffect(kClickSound);
        // The board only posts the request and doesn't build the shop itself.
        engine::Notifications::instance().post(kShopRequest);
        break;
    case kRow: {
        active_ = false;
        close();
        const int room = HomeScreenStatics::m_index;
        // Before the board leaves its parent, so the parent is still known.
        runAction(engine::Sequence::create(engine::DelayTime::create(kPopupRemoveDelay * 0.5f),
                                           engine::CallFunc::create([this, room] { closeHomeBuildPanel(getParent(), room); })));
        break;
    }
    default: break;
    }
}

void HomeSignBoardPopup::refreshSignBoardCountdown() {
    homeSetText(countdown_, formatDuration(homeEventSecondsLeft()));
}

// Shows how many openings the tickets pay for, not the number of tickets.
void HomeSignBoardPopup::refreshSignBoardTickets() { homeSetText(tickets_, std::to_string(homeTicketOpens().opens)); }

// ---- help ----

engine::RefPtr<HomeHelpPopup> HomeHelpPopup::create() { return Popup::create<HomeHelpPopup>(); }

// Fills the rules page from the event's catalog. It fails when the scene or its content node is
// missing.
bool HomeHelpPopup::init() {
    if (!Popup::init(poolString(2155), boardFrame(120, 140, 108))) return false;
    engine::Node* content = homeChild(root(), 3);
    if (!content) return false;
    engine::Node* close = homeChild(content, 7);
    if (auto* b = dynamic_cast<engine::ui::Button*>(close)) styleCloseButton(b);
    bindTagged(close, 0, [this](int) { onHomeHelpButton(); });
    setTextFromStringArg(homeChild(content, 457), localizedFromCatalog(kCatalog, 7), 2);
    setTextFromStringArg(homeChild(content, 458), localizedFromCatalog(kCatalog, 8), 2);
    setTextFromStringArg(homeChild(content, 459), localizedFromCatalog(kCatalog, 9), 1);
    if (engine::Node* build = homeChild(content, 2163)) {
        engine::Node* text = homeChild(build, 2056);
        homeShowTitle(homeChild(build, 2055), text);
        setTextFromStringArg(text, localizedFromCatalog(kCatalog, 21), 2);
    }
    engine::Node* title = homeChild(content, 6);
    homeShowTitle(homeChild(content, 5), title);
    setTextFromString(title, localizedString(328));
    return true;
}

void HomeHelpPopup::onHomeHelpButton() { close(); }

// ---- unlock notice ----

engine::RefPtr<HomeUnlockPopup> HomeUnlockPopup::create() { return Popup::create<HomeUnlockPopup>(); }

// Prepares the notice and its single button, kept in ok_ so that the tap handler can disable it.
bool HomeUnlockPopup::init() {
    if (!Popup::init(poolString(2326), boardFrame(80, 100, 20))) return false;
    engine::Node* content = homeChild(root(), 3);
    if (!content) return false;
    if (engine::Node* box = homeChild(content, 4)) setTextFromString(homeChild(box, 6), localizedFromCatalog(kCatalog, 14));
    ok_ = homeChild(content, 44);
    if (auto* b = dynamic_cast<engine::ui::Button*>(ok_)) styleButton85(b);
    bindTagged(ok_, 0, [this](int) { onHomeUnlockButton(); });
    if (ok_) setTextFromId(ok_->getChildByName("Text"), 48);
    setTextFromIdArg(homeChild(content, 377), 652, 2);
    return true;
}

void HomeUnlockPopup::onHomeUnlockButton() {
    // done_ makes the first tap the only one that counts, so the close and the delayed panel step
    // run once.
    if (done_) return;
    done_ = true;
    homeSetEnabled(ok_, false);
    const int room = HomeScreenStatics::m_index;
    close();  // its sound and frames 80 to 100; removed 1/3 s later
    // Half the removal delay, 1/6 s, leaves the notice still in its parent, which getParent()
    // needs. The room was read at the tap, so a later change of m_index has no effect. Only the
    // dining room's panel is closed this way.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPopupRemoveDelay * 0.5f), engine::CallFunc::create([this, room] {
                                           if (room == 1) closeHomeBuildPanel(getParent(), room);
                                       })));
}

}  // namespace game
