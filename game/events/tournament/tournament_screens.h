// The star tournament's ranking panel, its start popup and its home icon.
#pragma once
#include <vector>

#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"
#include "game/events/countdown/event_countdown_label.h"

namespace engine::ui {
class ScrollView;
}

namespace game {


// One row of the ranking (index 0..29), or the floating copy of the player's row.
class TournamentRankRow : public engine::Node {
public:
    static engine::RefPtr<TournamentRankRow> create() { return engine::makeRef<TournamentRankRow>(); }
    const char* typeName() const override { return "TournamentRankRow"; }
    void bindTournamentRankRow(engine::Node* root, engine::Node* owner, int index);
    void refreshTournamentRankRow();

    int index() const { return index_; }
    engine::Node* root() const { return root_; }
    engine::Node* rankText() const { return rank_; }
    engine::Node* nameText() const { return name_; }
    engine::Node* rewardNode() const { return reward_; }
    engine::Node* rewardText() const { return rewardText_; }
    engine::Node* starsText() const { return stars_; }
    engine::Node* highlight() const { return highlight_; }

private:
    engine::Node* root_ = nullptr;
    int index_ = 0;
    engine::Node* rank_ = nullptr;
    engine::Node* name_ = nullptr;
    engine::Node* reward_ = nullptr;
    engine::Node* rewardText_ = nullptr;
    engine::Node* stars_ = nullptr;
    engine::Node* highlight_ = nullptr;
};

class StarTournamentPanel : public Popup {
public:
    const char* typeName() const override { return "StarTournamentPanel"; }
    bool init();
    void refreshTournamentPanel();
    void updateFloatingPlayerRow();
    void onTournamentPanelButton(int tag);

    const std::vector<engine::RefPtr<TournamentRankRow>>& rows() const { return rows_; }
    TournamentRankRow* playerRow() const { return playerRow_.get(); }
    engine::ui::ScrollView* list() const { return list_; }
    engine::Node* noPlaceMessage() const { return noPlace_; }
    EventCountdownLabel* countdown() const { return countdown_.get(); }

private:
    friend class Popup;
    StarTournamentPanel() = default;
    engine::Node* panel_ = nullptr;
    engine::Node* noPlace_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    engine::RefPtr<TournamentRankRow> playerRow_;
    std::vector<engine::RefPtr<TournamentRankRow>> rows_;
    engine::RefPtr<EventCountdownLabel> countdown_;
};

// Announces a running tournament once: "tournament_showed" is stored when it is built.
class StarTournamentStartPopup : public Popup {
public:
    const char* typeName() const override { return "StarTournamentStartPopup"; }
    bool init();
    EventCountdownLabel* countdown() const { return countdown_.get(); }

private:
    friend class Popup;
    StarTournamentStartPopup() = default;
    engine::RefPtr<EventCountdownLabel> countdown_;
};

class StarTournamentIcon : public EventIconBase {
public:
    static engine::RefPtr<StarTournamentIcon> create();  // initStarTournamentIcon
    const char* typeName() const override { return "StarTournamentIcon"; }
    void refreshStarTournamentIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    StarTournamentIcon() = default;
};

// Adds the ranking panel (layer 4) to parent unless one is open; the panel or null.
StarTournamentPanel* openStarTournamentPanel(engine::Node* parent);
// The home queue's tournament slot: the start popup when the tournament may show and the home
// was not entered at launch.
bool tournamentQueueCandidate(int entryKind, engine::Node* home);

}  // namespace game
