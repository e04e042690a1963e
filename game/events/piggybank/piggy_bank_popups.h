// The piggy bank's screens: the fill popup of a won level, the panel, the home icon, help and pay-out popups.
#pragma once
#include <functional>

#include "game/app/event_icon_base.h"
#include "game/app/popup.h"

namespace engine::ui {
// Declared only, as this header uses nothing but pointers to it; code that calls its methods must
// include the button header.
class Button;
}

namespace game {

class EventCountdownLabel;

// Entries of the string pool, not texts: poolString turns them into node names and scene files.
// The panel and fill names are also used to look up a node already on screen, so adding and
// finding must use the same entry.
enum PiggyBankEntry : int {
    kPiggyPanelName = 5196,
    kPiggyFillName = 2349,
    kPiggyPanelScene = 2947,
    kPiggyHelpScene = 2967,
    kPiggyCollectScene = 2981,
    kPiggyIconScene = 2990,
};
// Plain node names, handed to addPopupOnce as they are.
constexpr const char* kPiggyHelpName = "LayerPiggyBankHelp";
constexpr const char* kPiggyCollectName = "LayerPiggyBankOpen";

// Adds its coins as it opens; shows them, then hands the level its result screen.
class PiggyBankFillPopup : public Popup {
public:
    const char* typeName() const override { return "PiggyBankFillPopup"; }
    // resultScreen: shown when the fill ends (the level's result).
    bool init(std::function<void()> resultScreen);
    int amount() const { return amount_; }
    engine::Node* amountLabel() const { return amountLabel_; }
    engine::Node* guideBubble() const { return guide_; }
    engine::ui::Button* tapArea() const { return area_; }

private:
    // Lets Popup's create template reach the private constructor, so a popup is made and
    // initialised in one step.
    friend class Popup;
    PiggyBankFillPopup() = default;
    void countDown(float after);
    void finish(float after);
    void onGuideTap();
    // Called from finish just before the popup removes itself; an empty function is skipped.
    std::function<void()> result_;
    // The node pointers are borrowed from the popup's own tree and stay null where the layout has
    // no such node.
    engine::Node* guide_ = nullptr;
    engine::Node* amountLabel_ = nullptr;
    engine::ui::Button* area_ = nullptr;
    // Drawn once in init and already in the bank by then; the countdown changes only the label.
    int amount_ = 0;
    bool tapped_ = false;
};

class PiggyBankPanel : public Popup {
public:
    const char* typeName() const override { return "PiggyBankPanel"; }
    bool init();
    // Call again after the coins change while the panel is open.
    void refreshPiggyBankPanel();
    engine::ui::Button* buyButton() const { return buy_; }
    engine::Node* lockMark() const { return lock_; }
    engine::Node* priceLabel() const { return price_; }
    engine::Node* banner() const { return banner_; }
    engine::Node* statusLine() const { return status_; }
    engine::Node* bar() const { return bar_; }

private:
    friend class Popup;
    PiggyBankPanel() = default;
    void onButton(int tag);
    engine::ui::Button* buy_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::Node* lock_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::Node* status_ = nullptr;
    engine::Node* bar_ = nullptr;
    EventCountdownLabel* countdown_ = nullptr;
};

class PiggyBankIcon : public EventIconBase {
public:
    // Returns null when the icon cannot be set up, so the caller has to check before using it.
    static engine::RefPtr<PiggyBankIcon> create();
    const char* typeName() const override { return "PiggyBankIcon"; }
    void refreshPiggyBankIcon() { refreshIcon(); }
    engine::Node* lastDayTag() const { return lastDay_; }

protected:
    // Receives the seconds left and only switches the last-day tag.
    void onRefresh(std::int64_t left) override;

private:
    PiggyBankIcon() = default;
    engine::Node* lastDay_ = nullptr;
};

class PiggyBankHelpPopup : public Popup {
public:
    const char* typeName() const override { return "PiggyBankHelpPopup"; }
    bool init();

private:
    friend class Popup;
    PiggyBankHelpPopup() = default;
};

// Shown after the buy-out was paid: its button flies the coins already credited.
class PiggyBankCollectPopup : public Popup {
public:
    const char* typeName() const override { return "PiggyBankCollectPopup"; }
    // coins is the amount already paid, used for the label and the flight; nothing is credited
    // here.
    bool init(int coins);
    int coins() const { return coins_; }

private:
    friend class Popup;
    PiggyBankCollectPopup() = default;
    int coins_ = 0;
};

}  // namespace game
