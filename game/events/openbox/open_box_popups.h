// The open box's popups: help and rules, the board cleared, the grand prize, the quest pass panel and
// the sale offer and delivered sale.
#pragma once
#include <array>
#include <vector>

#include "game/app/popup.h"
#include "game/events/openbox/open_box_state.h"

namespace engine {
class Timeline;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace game {

constexpr const char* kOpenBoxHelpName = "LayerOpenBoxHelp";
constexpr const char* kOpenBoxSaleName = "LayerOpenBoxSale";
constexpr const char* kOpenBoxSaleCompleteName = "LayerOpenBoxSaleComplete";
enum OpenBoxPopupEntry : int {
    kOpenBoxPassName = 2448,
    kOpenBoxCongratsName = 3081,
    kOpenBoxChestName = 3082,
    kOpenBoxRulesName = 3142,
};

class OpenBoxHelpPopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxHelpPopup"; }
    bool init();

private:
    friend class Popup;
    OpenBoxHelpPopup() = default;
};

class OpenBoxRulesPopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxRulesPopup"; }
    bool init();

private:
    friend class Popup;
    OpenBoxRulesPopup() = default;
};

// The board cleared: its close starts the next board (or redraws them after the 20th).
class OpenBoxChestOfFortunePopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxChestOfFortunePopup"; }
    bool init();
    void close() override;
    engine::Node* message() const { return message_; }

private:
    friend class Popup;
    OpenBoxChestOfFortunePopup() = default;
    engine::Node* message_ = nullptr;
};

// The grand prize (paid when the 20th board was cleared): the count-up, then the board-cleared popup.
class OpenBoxCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxCongratsPopup"; }
    bool init();
    void close() override;
    void countOpenBoxGrandPrize(int total);
    engine::Node* prizeLabel() const { return prize_; }

private:
    friend class Popup;
    OpenBoxCongratsPopup() = default;
    engine::Node* prize_ = nullptr;
    engine::Node* button_ = nullptr;
    bool leaving_ = false;
};

// The quest pass: ten rows of two rewards reached by keys, claimed together.
class OpenBoxPassPanel : public Popup {
public:
    const char* typeName() const override { return "OpenBoxPassPanel"; }
    bool init();
    void refreshOpenBoxPassPanel();
    void claimOpenBoxPass();
    engine::Node* claimButton() const { return claim_; }
    engine::Node* marker(int i) const { return i == 0 ? marker1_ : marker2_; }
    engine::ui::ScrollView* track() const { return track_; }
    engine::Node* claimedMark(int row, bool extra) const;

private:
    friend class Popup;
    OpenBoxPassPanel() = default;
    void onButton(int tag);
    struct Tile {
        engine::Node* tile = nullptr;
        engine::Node* mark = nullptr;
        engine::Timeline* glow = nullptr;
        engine::Node* label = nullptr;
    };
    std::array<Tile, 10> first_{};
    std::array<Tile, 10> extra_{};
    engine::Node* claim_ = nullptr;
    engine::Node* marker1_ = nullptr;
    engine::Node* marker2_ = nullptr;
    engine::Node* headerTile_ = nullptr;
    engine::Node* headerPicture_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::Timeline* titleGlow_ = nullptr;
    engine::ui::ScrollView* track_ = nullptr;
};

class OpenBoxSaleOfferPopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxSaleOfferPopup"; }
    bool init();

private:
    friend class Popup;
    OpenBoxSaleOfferPopup() = default;
};

// The delivered sale (already paid by the delivery): its collect flies it and redraws the screen.
class OpenBoxSaleCompletePopup : public Popup {
public:
    const char* typeName() const override { return "OpenBoxSaleCompletePopup"; }
    bool init();
    void close() override;

private:
    friend class Popup;
    OpenBoxSaleCompletePopup() = default;
    std::array<engine::Node*, 4> slots_{};
    bool leaving_ = false;
};

// Pays one delivered sale of item 82 with the counter and opens its popup on the scene.
void payOpenBoxSalePurchase(engine::Node* scene);

}  // namespace game
