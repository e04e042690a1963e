// The star tournament's screens: the ranking panel with its rows, the start popup and the home icon.
#include "game/events/tournament/tournament_screens.h"

#include <cmath>
#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/platform/settings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/tournament/tournament_state.h"

namespace game {
namespace {

// Builds the ranking panel, the start popup and the home icon from scene files, finding their
// nodes through string pool entries and filling them from the tournament state. The panel loads
// names and stars first, then binds thirty list rows and one extra player row, which shows only
// while the player's own list row is scrolled out of view. Both popups tick their countdown once a
// second. The start popup leads on to the ranking panel and passes it its turn in the home queue.
enum Tag { kClose = 0, kPlay = 1 };
constexpr const char* kCountdownLayout = "device/attack/thre_bearborn.csb";
// Room for the thirty rows: 30 * 75 = 2250, plus 15 spare. It must change together with kRowStep
// and the opponent count.
constexpr float kInnerHeight = 2265;
constexpr float kRowStep = 75;

std::string panelLayout() {
    return themedSceneFile("device/attack/thre_hide.csb",
                           {"transitive/flus_set.csb", "yip/trav_cough.csb", "neighbour/trav_guid.csb", "everyone/ole_slowly.csb",
                            "finalization/nest_subscript.csb", "boss/nest_lady.csb"});
}

std::string startLayout() {
    return themedSceneFile("device/attack/thre_host.csb",
                           {"transitive/flus_help.csb", "yip/trav_relational.csb", "neighbour/trav_flower.csb",
                            "everyone/ole_description.csb", "finalization/nest_asynchronous.csb", "boss/nest_enemy.csb"});
}

// Passes null through at each step, so both init() methods need only one test on the result.
engine::Node* panelOf(engine::Node* root) {
    engine::Node* frame = root ? root->getChildByName(poolString(3)) : nullptr;
    return frame ? frame->getChildByName(poolString(4)) : nullptr;
}

// Gives null when the panel or its clock node is absent, which is why the timers test countdown_.
// The time is set here at once, as the first tick comes a second later.
EventCountdownLabel* attachCountdown(engine::Node* panel, engine::Node* owner) {
    engine::Node* clock = panel ? poolDescendant(panel, 21) : nullptr;
    if (!clock) return nullptr;
    auto label = EventCountdownLabel::create();
    label->setupCountdownLabel(clock, owner, kCountdownLayout);
    label->updateCountdownLabel(tournamentTimeLeft());
    return label.get();
}

}  // namespace

// ---- rows ----

void TournamentRankRow::bindTournamentRankRow(engine::Node* root, engine::Node* owner, int index) {
    // The row object hangs under owner, while its visible nodes stay wherever root is. This
    // happens even for a null root, which leaves a bound row without nodes.
    if (owner) owner->addChild(this);
    root_ = root;
    index_ = index;
    if (!root_) return;
    // A root that already has a timeline keeps it; otherwise one is loaded and held on frame 0.
    if (!engine::timelineOf(root_))
        if (auto t = engine::loadTimeline(poolString(kTournamentRowScene))) {
            root_->runAction(t);
            t->gotoFrameAndPause(0);
        }
    engine::Node* content = root_->getChildByName(poolString(27));
    if (content) {
        rank_ = content->getChildByName(poolString(4544));
        name_ = content->getChildByName(poolString(589));
        reward_ = content->getChildByName(poolString(13));
        rewardText_ = reward_ ? reward_->getChildByName("Text") : nullptr;
        stars_ = content->getChildByName(poolString(194));
        highlight_ = content->getChildByName(poolString(2415));
    }
    // The index counts from 0 and the shown place from 1. It is written only here, since a refresh
    // never changes the row's index.
    if (rank_) setLabelText(rank_, std::to_string(index_ + 1));
    refreshTournamentRankRow();
}

void TournamentRankRow::refreshTournamentRankRow() {
    // Without a place the rank is 30, which matches no list row (0 to 29), so none is highlighted
    // there.
    const int p = tournamentPlayerRank();
    if (highlight_) highlight_->setVisible(index_ == p);
    setLabelText(name_, tournamentRowName(index_));
    // Only the top ten places pay coins, so rows from index 10 on hide the reward and leave its
    // text alone.
    if (reward_) reward_->setVisible(index_ < 10);
    if (index_ < 10) setLabelText(rewardText_, formatThousands(tournamentRewardCoins(index_)));
    setLabelText(stars_, std::to_string(tournamentRowStars(index_)));
}

// ---- panel ----

bool StarTournamentPanel::init() {
    PopupFrame frame;
    if (!Popup::init(panelLayout(), frame)) return false;
    engine::Node* panel = panelOf(root());
    if (!panel) return false;
    noPlace_ = panel->getChildByName(poolString(4522));
    setTextFromIdInLines(dynamic_cast<engine::ui::Text*>(noPlace_), 531, 2);
    // Both loads come before any row is bound, because binding reads names and stars. Loading the
    // stars again also scales them to the time passed by now, not to that of an earlier opening.
    loadTournamentNames();
    loadOpponentStars();
    playerRow_ = TournamentRankRow::create();
    // Uses a fixed node of the panel, outside the list, with the player's rank at opening as its
    // index.
    playerRow_->bindTournamentRankRow(panel->getChildByName(poolString(4523)), this, tournamentPlayerRank());
    list_ = dynamic_cast<engine::ui::ScrollView*>(panel->getChildByName(poolString(426)));
    if (list_) {
        list_->setScrollBarWidth(0);
        // Each scroll event decides anew whether the separate player row is needed.
        list_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { updateFloatingPlayerRow(); });
        list_->setInnerContainerSize({list_->getInnerContainerSize().width, kInnerHeight});
        for (int i = 0; i < kTournamentOpponents; ++i) {
            engine::Node* root = nullptr;
            // The layout itself holds the first three rows, named with 1 to 3; the others are
            // loaded from the row scene.
            if (i < 3) {
                root = list_->getChildByName(poolStringWith(9, i + 1));
            } else if (auto made = engine::loadSceneFile(poolString(kTournamentRowScene))) {
                // The list must take the node here: made ends with this branch, while root is
                // still used below.
                list_->addChild(made.get());
                root = made.get();
            }
            // Positions count up from the bottom, so row 0 sits at 2265 - 46 = 2219 and row 29 at
            // 2219 - 29 * 75 = 44.
            if (root) root->setPosition(370, kInnerHeight - 46 - kRowStep * static_cast<float>(i));
            auto row = TournamentRankRow::create();
            row->bindTournamentRankRow(root, this, i);
            // Added even when root is null, so that a position in rows_ stays equal to the rank it
            // shows.
            rows_.push_back(row);
        }
    }
    countdown_ = attachCountdown(panel, this);
    if (auto* close = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(7)))) {
        close->setTag(kClose);
        styleCloseButton(close);
    }
    setTextFromIdInLines(dynamic_cast<engine::ui::Text*>(panel->getChildByName(poolString(377))), 530, 2);
    if (auto* play = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(44)))) {
        play->setTag(kPlay);
        setTextFromId(play->getChildByName("Text"), 532);
    }
    if (engine::Node* title = panel->getChildByName(poolString(5))) setTextFromId(title->getChildByName("Text"), 529);
    onTags({kClose, kPlay}, [this](int tag) { onTournamentPanelButton(tag); });
    refreshTournamentPanel();
    // Only the countdown is renewed each second; ranks and stars stay as they were when the panel
    // was built.
    schedule([this](float) {
        if (countdown_) countdown_->updateCountdownLabel(tournamentTimeLeft());
    }, 1.0f, "tournament_countdown");
    return true;
}

void StarTournamentPanel::refreshTournamentPanel() {
    // Ranks count from 0. Up to 28 the list is shown; 29 and kTournamentNoPlace (30) show the
    // message instead and hide the player row.
    const bool placed = tournamentPlayerRank() <= 28;
    if (noPlace_) noPlace_->setVisible(!placed);
    if (list_) list_->setVisible(placed);
    if (placed) {
        updateFloatingPlayerRow();
    } else if (playerRow_ && playerRow_->root()) {
        playerRow_->root()->setVisible(false);
    }
}

void StarTournamentPanel::updateFloatingPlayerRow() {
    if (!list_ || !playerRow_ || !playerRow_->root()) return;
    const float y = list_->getInnerContainerPosition().y;
    // g is the upper edge of the visible stretch, in rows, and the stretch is 4.2 rows long. At y
    // = -1500, g is -20 + 24.8 = 4.8, so ranks 5 to 9 count as in view and hide the extra row,
    // while 4 and 10 show it. At y = 0 the ranks in view are 25 to 29.
    const float g = static_cast<float>(static_cast<int>(std::fabs(y))) / -75.0f + 24.8f;
    const float p = static_cast<float>(tournamentPlayerRank());
    playerRow_->root()->setVisible(p + 0.5f < g || p - 0.5f > g + 4.2f);
}

void StarTournamentPanel::onTournamentPanelButton(int tag) {
    // Both buttons close the panel; play then opens the level layer as well.
    close();
    if (tag == kPlay) showPopupLayer(kLayerPlayLevel);
}

// ---- start popup ----

bool StarTournamentStartPopup::init() {
    // Stored as it is built: the popup opens once per tournament, also across a restart.
    engine::Settings::instance().setInt("tournament_showed", 1);
    // The flag is already stored, so a failed build is not tried again until resetTournament()
    // clears it.
    if (!Popup::init(startLayout())) return false;
    engine::Node* panel = panelOf(root());
    if (!panel) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(7)))) {
        close->setTag(kClose);
        styleCloseButton(close);
    }
    // Three tips in step: pool entries 457 to 459 take texts 533 to 535.
    for (int i = 0; i < 3; ++i)
        setTextFromIdInLines(dynamic_cast<engine::ui::Text*>(panel->getChildByName(poolString(457 + i))), 533 + i, 2);
    countdown_ = attachCountdown(panel, this);
    if (auto* go = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(44)))) {
        go->setTag(kPlay);
        setTextFromId(go->getChildByName("Text"), 532);
    }
    if (engine::Node* title = panel->getChildByName(poolString(5))) setTextFromId(title->getChildByName("Text"), 529);
    onTags({kClose, kPlay}, [this](int tag) { onTournamentStartPopupButton(tag); });
    schedule([this](float) {
        if (countdown_) countdown_->updateCountdownLabel(tournamentTimeLeft());
    }, 1.0f, "tournament_start_countdown");
    return true;
}

void StarTournamentStartPopup::onTournamentStartPopupButton(int tag) {
    // The queue mark is left as it is here, so closing a queued popup moves the home on to its
    // next one.
    if (tag != kPlay) {
        close();
        return;
    }
    // The ranking panel takes the queue's turn: it asks for the next popup when it closes.
    const bool queued = isQueued();
    // Must come before close(), or this popup's closing would also call up the next one while the
    // ranking panel opens. The mark was saved above to be handed on.
    setQueued(false);
    close();
    engine::Node* parent = getParent();
    if (engine::Node* opened = parent ? openPopupLayer(parent, kLayerStarTournament) : nullptr)
        if (auto* panel = dynamic_cast<Popup*>(opened)) panel->setQueued(queued);
}

// ---- icon ----

engine::RefPtr<StarTournamentIcon> StarTournamentIcon::create() {
    engine::RefPtr<StarTournamentIcon> icon(new StarTournamentIcon());
    EventIconSpec spec;
    spec.layout = poolString(kTournamentIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(tournamentTimeLeft()); };
    spec.window = kTournamentWindow;
    spec.loop = false;
    spec.screenName = poolString(kTournamentPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<StarTournamentPanel>(); };
    // Time left is either positive or -1, so the stars are loaded only during a running round,
    // scaled to the present moment for the badge's rank.
    if (tournamentTimeLeft() > 0) loadOpponentStars();
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (engine::Node* root = icon->sceneRoot()) root->setScale(1.15f);
    // Captures a plain pointer, since a counted one held by the icon's own observer would keep the
    // icon alive.
    icon->observe("update_monthly_icon", [raw = icon.get()](engine::Ref*) { raw->refreshIcon(); });
    return icon;
}

void StarTournamentIcon::onRefresh(std::int64_t) {
    // The same limit as in the ranking panel: rank 28 shows badge 29, and from 29 on there is no
    // badge.
    const int p = tournamentPlayerRank();
    showBadge(p <= 28, p + 1);
}

}  // namespace game
