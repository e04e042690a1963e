// Where the merge event joins the game: home queue, home icon and its guide, level tickets, win panel, resets.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/platform/settings.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_icon.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_overlay.h"

namespace game {
namespace {

// Connects the merge event to the home scene, the level and the win panel by registering callbacks
// with each of them. All of it happens in the initialiser of one constant, before any scene runs.
// The callbacks do their work later and ask for the time left at that moment, so an event that
// starts or ends during a session is followed without registering again.
constexpr int kEventIconOrder = 190;
constexpr int kWinPanelOrder = 190;
constexpr int kHudOrder = 190;
constexpr int kGuideOpenScreenTag = 5;

// The order constants decide the sequence in which the resets run, not the order of the calls
// here.
void registerResets() {
    registerMergeEventReset(kMergeResetBoard, "board", [] { MergeBoardPanel::resetBoardRecords(); });
    registerMergeEventReset(kMergeResetChests, "chests and tickets", [] {
        resetChests();
        // Tickets are cleared together with the chests because every full set of them counts as a
        // chest; left in place they would carry over into the new window.
        engine::Settings::instance().setInt("merge_ticket", 0);
    });
    registerMergeEventReset(kMergeResetState, "merge record", [] { resetMergeConfig(); });
}

// Running the lambda is what matters; the bool gives it a variable to initialise. It must not
// touch scenes or nodes directly, as none exist yet.
const bool kMergeEventLinks = [] {
    registerResets();
    setMergeEventSecondsLeftSource(mergeEventSecondsLeft);

    registerPopupCandidate(PopupQueueSlot::MergeOffer, "merge event", [](const PopupQueueContext& ctx) {
        // The entry kind is tested first, so kind 0 never reaches the offer test, which can open a
        // new event window and reset progress.
        if (ctx.entryKind == 0 || !shouldOfferMergeEvent()) return false;
        engine::Node* opened = openMergeEntry(ctx.home);
        // The welcome asks for the next popup when closed; its start leaves that to the screen.
        if (auto* welcome = dynamic_cast<MergeWelcomePopup*>(opened)) welcome->setQueued(true);
        // Reports an offer only if something really opened.
        return opened != nullptr;
    });

    registerEventIcon(kEventIconOrder, "merge", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // Covers both an event that is not running, given as -1, and one with no time left.
        if (!column || mergeEventSecondsLeft() <= 0) return nullptr;
        // The temporary pointer from create() ends with this statement, so the column has to take
        // its own reference during the call.
        return addIconToColumn(column, MergeEventIcon::create().get());
    });
    registerIconGuide("merge", [](TutorialGuideLayer& guide, engine::Node* icon) {
        auto* merge = dynamic_cast<MergeEventIcon*>(icon);
        // An icon of another type makes the cast null, and the guide is then not shown.
        return merge && guide.showMergeIconGuide(merge->sceneRoot(), mergeEventSecondsLeft() >= 1);
    });
    registerGuidePanelAction(kGuideOpenScreenTag, [](engine::Node* home) { openMergeEntry(home); });
    TutorialGuideLayer::setMergeScreenStepShown(&MergeEventScreen::raiseGuide);

    TicketEvent tickets;
    tickets.name = "merge";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(mergeEventSecondsLeft()); };
    tickets.fly = [](engine::Vec2 world, int n) { MergeTicketCounter::flyTicketsFrom(world, n); };
    tickets.pending = [] { return MergeTicketCounter::count(); };
    tickets.resetPending = [] { MergeTicketCounter::resetForLevel(); };
    registerTicketEvent(std::move(tickets));

    GameHud::registerBinding(kHudOrder, "merge tickets", [](GameHud& hud, LevelScene&) {
        engine::Node* slot = hud.holder("Node_Tickets");
        auto node = engine::loadSceneFile(poolString(kPoolMergeTicketHud));
        if (!slot || !node) {
            // With no counter to attach, the count is cleared so that no earlier tickets reach the
            // win panel.
            MergeTicketCounter::count() = 0;
            return;
        }
        node->setPositionY(-110);
        MergeTicketCounter::attach(node.get(), slot);
    });

    WinStreakPanel::EventPanel panel;
    panel.name = "MergeTicketProgressPanel";
    panel.timeLeft = [] { return static_cast<std::int64_t>(mergeEventSecondsLeft()); };
    // Creating the panel also banks the level's tickets, so calling this factory changes stored
    // progress and is not just a matter of display.
    panel.create = []() -> engine::RefPtr<engine::Node> { return MergeTicketProgressPanel::create(); };
    WinStreakPanel::registerEventPanel(kWinPanelOrder, std::move(panel));
    return true;
}();

}  // namespace
}  // namespace game
