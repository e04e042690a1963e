// The star tournament's ranking panel, its start popup and its home icon.
#include "game/events/tournament/tournament_screens.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/tournament/tournament_state.h"
#include "game/events/tournament/tournament_ui.h"
#include "game/app/settings_access.h"

namespace game {
namespace {

constexpr int kRows = 30;
constexpr int kLastListedPlace = 28;

engine::Node* under(const engine::Node* root, int entry) {
    return root ? root->getChildByName(poolString(entry)) : nullptr;
}

std::string panelScene() {
    return themedSceneFile("device/attack/thre_hide.csb",
                           {"transitive/flus_set.csb", "yip/trav_cough.csb", "neighbour/trav_guid.csb",
                            "everyone/ole_slowly.csb", "finalization/nest_subscript.csb", "boss/nest_lady.csb"});
}

std::string startScene() {
    return themedSceneFile("device/attack/thre_host.csb",
                           {"transitive/flus_help.csb", "yip/trav_relational.csb", "neighbour/trav_flower.csb",
                            "everyone/ole_description.csb", "finalization/nest_asynchronous.csb", "boss/nest_enemy.csb"});
}

void styleClose(engine::Node* button) { styleCloseButton(dynamic_cast<engine::ui::Button*>(button)); }

}  // namespace

void TournamentRankRow::bindTournamentRankRow(engine::Node* root, engine::Node* owner, int index) {
    if (owner) owner->addChild(this);
    root_ = root;
    index_ = index;
    if (!root_) return;
    if (auto tl = engine::loadTimeline(poolString(kTournamentRowScene))) {
        root_->runAction(tl);
        tl->gotoFrameAndPause(0);
    }
    engine::Node* content = poolDescendant(root_, kTournamentPlate);
    if (!content) return;
    rank_ = under(content, kTournamentRankText);
    name_ = under(content, kTournamentNameText);
    reward_ = under(content, kTournamentRewardNode);
    rewardText_ = reward_ ? reward_->getChildByName("Text") : nullptr;
    stars_ = under(content, kTournamentStarsText);
    highlight_ = under(content, kTournamentHighlight);
    if (rank_) setLabelText(rank_, std::to_string(index_ + 1));
    refreshTournamentRankRow();
}

void TournamentRankRow::refreshTournamentRankRow() {
    const int p = tournamentPlayerRank();
    if (highlight_) highlight_->setVisible(index_ == p);
    setLabelText(name_, tournamentRowName(index_));
    if (reward_) {
        reward_->setVisible(index_ < 10);
        if (index_ < 10) setLabelText(rewardText_, formatThousands(tournamentRewardCoins(index_)));
    }
    setLabelText(stars_, std::to_string(tournamentRowStars(index_)));
}

bool StarTournamentPanel::init() {
    if (!Popup::init(panelScene())) return false;
    panel_ = under(under(root(), 3), 4);
    if (!panel_) return false;
    noPlace_ = under(panel_, kTournamentNoPlaceText);
    setTextFromIdArg(noPlace_, 531, 2);
    loadTournamentNames();
    loadOpponentStars();

    playerRow_ = TournamentRankRow::create();
    playerRow_->bindTournamentRankRow(under(panel_, kTournamentPlayerRow), this, tournamentPlayerRank());

    list_ = dynamic_cast<engine::ui::ScrollView*>(under(panel_, kTournamentList));
    if (!list_) return false;
    list_->setScrollBarWidth(0);
    list_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { updateFloatingPlayerRow(); });
    list_->setInnerContainerSize({list_->getInnerContainerSize().width, kTournamentInnerHeight});
    for (int i = 0; i < kRows; ++i) {
        engine::Node* node = nullptr;
        if (i < 3) {
            node = list_->getChildByName(poolStringWith(9, i + 1));
        } else if (auto made = engine::loadSceneFile(poolString(kTournamentRowScene))) {
            list_->addChild(made.get());
            node = made.get();
        }
        if (!node) return false;
        node->setPosition({370, kTournamentInnerHeight - 46 - 75.0f * static_cast<float>(i)});
        auto row = TournamentRankRow::create();
        row->bindTournamentRankRow(node, this, i);
        rows_.push_back(row);
    }

    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(under(panel_, kTournamentCountdown), this, kTournamentCountdownScene);
    countdown_->updateCountdownLabel(tournamentTimeLeft());

    styleClose(under(panel_, 7));
    setTextFromIdArg(under(panel_, kTournamentTip), 530, 2);
    if (engine::Node* play = under(panel_, kTournamentPlayButton)) {
        play->setTag(1);
        setTextFromId(play->getChildByName("Text"), 532);
    }
    if (engine::Node* title = under(panel_, 5)) setTextFromId(title->getChildByName("Text"), 529);
    onTags({1}, [this](int tag) { onTournamentPanelButton(tag); });

    refreshTournamentPanel();
    schedule([this](float) { countdown_->updateCountdownLabel(tournamentTimeLeft()); }, 1.0f, "tournament_countdown");
    return true;
}

void StarTournamentPanel::refreshTournamentPanel() {
    const int p = tournamentPlayerRank();
    const bool listed = p <= kLastListedPlace;
    if (noPlace_) noPlace_->setVisible(!listed);
    if (list_) list_->setVisible(listed);
    if (listed) updateFloatingPlayerRow();
    else if (playerRow_ && playerRow_->root()) playerRow_->root()->setVisible(false);
}

void StarTournamentPanel::updateFloatingPlayerRow() {
    if (!list_ || !playerRow_ || !playerRow_->root()) return;
    const float y = list_->getInnerContainerPosition().y;
    const float g = static_cast<float>(static_cast<int>(std::fabs(y))) / -75.0f + 24.8f;
    const float p = static_cast<float>(tournamentPlayerRank());
    playerRow_->root()->setVisible(p + 0.5f < g || p - 0.5f > g + 4.2f);
}

void StarTournamentPanel::onTournamentPanelButton(int tag) {
    close();
    if (tag == 1) showPopupLayer(kLayerPlayLevel);
}

StarTournamentPanel* openStarTournamentPanel(engine::Node* parent) {
    return dynamic_cast<StarTournamentPanel*>(openPopupLayer(parent, kLayerStarTournament));
}

bool StarTournamentStartPopup::init() {
    const std::string file = startScene();
    storeInt("tournament_showed", 1);
    if (!Popup::init(file)) return false;
    engine::Node* panel = under(under(root(), 3), 4);
    if (!panel) return false;
    styleClose(under(panel, 7));
    for (int k = 0; k < 3; ++k) setTextFromIdArg(under(panel, 457 + k), 533 + k, 2);
    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(under(panel, kTournamentCountdown), this, kTournamentCountdownScene);
    countdown_->updateCountdownLabel(tournamentTimeLeft());
    if (engine::Node* go = under(panel, kTournamentPlayButton)) {
        go->setTag(1);
        setTextFromId(go->getChildByName("Text"), 532);
    }
    if (engine::Node* title = under(panel, 5)) setTextFromId(title->getChildByName("Text"), 529);
    onTags({1}, [this](int) {
        close();
        showPopupLayer(kLayerStarTournament);
    });
    schedule([this](float) { countdown_->updateCountdownLabel(tournamentTimeLeft()); }, 1.0f, "tournament_countdown");
    return true;
}

bool tournamentQueueCandidate(int entryKind, engine::Node* home) {
    if (!home || entryKind == 0 || !canShowTournament() || home->getChildByName(kTournamentStartName)) return false;
    auto popup = Popup::create<StarTournamentStartPopup>();
    if (!popup) return false;
    popup->setQueued(true);
    return addPopupOnce(home, popup.get(), kTournamentStartName);
}

engine::RefPtr<StarTournamentIcon> StarTournamentIcon::create() {
    engine::RefPtr<StarTournamentIcon> icon(new StarTournamentIcon());
    EventIconSpec spec;
    spec.layout = poolString(kTournamentIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(tournamentTimeLeft()); };
    spec.window = kTournamentWindow;
    spec.loop = false;
    spec.screenName = poolString(kTournamentPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<StarTournamentPanel>(); };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (tournamentTimeLeft() > 0) loadOpponentStars();
    icon->observe("update_monthly_icon", [raw = icon.get()](engine::Ref*) { raw->refreshStarTournamentIcon(); });
    return icon;
}

void StarTournamentIcon::onRefresh(std::int64_t) {
    const int p = tournamentPlayerRank();
    showBadge(p <= kLastListedPlace, p + 1);
}

}  // namespace game
