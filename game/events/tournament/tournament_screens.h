// The star tournament's screens: the ranking panel with its rows, the start popup and the home icon.
#pragma once
#include <vector>

#include "game/app/event_icon_base.h"
#include "game/app/popup.h"

namespace engine::ui {
// Declares the views of the tournament: a row bound to existing nodes, the ranking panel that
// holds such rows, the start popup and the home icon. The views keep no scores of their own; they
// read them from the tournament state on each refresh. Popups are set up through init(), the icon
// through its own create().
class ScrollView;
}

namespace game {

class EventCountdownLabel;

// String pool indexes, to be passed through poolString() to get the scene or screen name.
enum TournamentEntry : int {
    kTournamentPanelName = 5261,
    kTournamentRowScene = 4526,
    kTournamentIconScene = 4549,
};

// Does nothing useful until bindTournamentRankRow() has run: it finds the nodes once, and later
// refreshes reuse them.
class TournamentRankRow : public engine::Node {
public:
    static engine::RefPtr<TournamentRankRow> create() { return engine::makeRef<TournamentRankRow>(); }
    const char* typeName() const override { return "TournamentRankRow"; }
    void bindTournamentRankRow(engine::Node* root, engine::Node* owner, int index);
    void refreshTournamentRankRow();
    int index() const { return index_; }
    engine::Node* root() const { return root_; }
    engine::Node* nameText() const { return name_; }
    engine::Node* rewardNode() const { return reward_; }
    engine::Node* rewardText() const { return rewardText_; }
    engine::Node* starsText() const { return stars_; }
    engine::Node* highlight() const { return highlight_; }

private:
    engine::Node* root_ = nullptr;
    // Place counted from 0, fixed at binding; the shown rank is one higher.
    int index_ = 0;
    // This and the node pointers below are plain lookups under root_ and own nothing. Each stays
    // null when the layout lacks the node.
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
    engine::Node* noPlaceMessage() const { return noPlace_; }
    engine::ui::ScrollView* list() const { return list_; }
    TournamentRankRow* playerRow() const { return playerRow_.get(); }
    // Gives null for an index outside the built rows, also when the panel has no list and rows_ is
    // empty.
    TournamentRankRow* row(int i) const { return i >= 0 && i < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(i)].get() : nullptr; }

private:
    friend class Popup;
    StarTournamentPanel() = default;
    void onTournamentPanelButton(int tag);
    engine::Node* noPlace_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    // Bound to the rank the player had when the panel was built; scrolling changes only its
    // visibility.
    engine::RefPtr<TournamentRankRow> playerRow_;
    std::vector<engine::RefPtr<TournamentRankRow>> rows_;
    EventCountdownLabel* countdown_ = nullptr;
};

// Building it marks the tournament as shown, so create it only when it is really to be displayed.
class StarTournamentStartPopup : public Popup {
public:
    const char* typeName() const override { return "StarTournamentStartPopup"; }
    bool init();

private:
    friend class Popup;
    StarTournamentStartPopup() = default;
    void onTournamentStartPopupButton(int tag);
    EventCountdownLabel* countdown_ = nullptr;
};

class StarTournamentIcon : public EventIconBase {
public:
    static engine::RefPtr<StarTournamentIcon> create();
    const char* typeName() const override { return "StarTournamentIcon"; }
    void refreshStarTournamentIcon() { refreshIcon(); }

protected:
    // Ignores the time left and draws the badge from the player's rank.
    void onRefresh(std::int64_t left) override;

private:
    StarTournamentIcon() = default;
};

}  // namespace game
