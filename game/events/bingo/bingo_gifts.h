// The bingo gift chain: five cards taken in order, the third one bought.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class BingoRewardPopup : public Popup {
public:
    const char* typeName() const override { return "BingoRewardPopup"; }
    bool init();
    void close() override;
    void refreshGiftChain();
    // Takes the free card in line (stored with its index advance), then shows it.
    void takeBingoGift();
    // Shows card `card` taken (its goods already stored); advanced: the chain moved on.
    void showTakenGift(int card, bool advanced);

    bool isBusy() const { return busy_; }
    bool purchasePending() const { return purchasePending_; }
    engine::ui::Button* cardButton(int c) const { return cards_[static_cast<std::size_t>(c)].button; }

private:
    friend class Popup;
    BingoRewardPopup() = default;
    void onButton(int tag);
    struct Card {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::ui::Button* button = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* taken = nullptr;
        engine::Node* frame = nullptr;
        engine::Node* glow = nullptr;
        std::array<engine::Node*, 4> slots{nullptr, nullptr, nullptr, nullptr};
    };
    std::array<Card, 5> cards_{};
    engine::ui::Button* closeButton_ = nullptr;
    bool busy_ = true;
    bool purchasePending_ = false;
};

}  // namespace game
