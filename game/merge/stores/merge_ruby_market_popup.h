// The ruby market "LayerMergeRubyMarket": eight offers, buying, refresh for rubies, and its completion popup.
#pragma once

#include <vector>

#include "game/app/popup.h"
#include "game/merge/items/merge_state.h"

namespace game {

constexpr int kRubyMarketRefreshCost = 20;

// The discount badge's number ("20" for a pay percent of 80), empty without a discount.
std::string rubyOfferBadge(const RubyMarketOffer& offer);

enum class RubyBuyResult { Bought, RubiesShort, CoinsShort, NotForSale };
// Charges the offer's price in its currency, queues the item and lowers the stock; nothing on failure.
RubyBuyResult buyRubyMarketOffer(const RubyMarketOffer& offer);
// 20 rubies for eight new offers; false (nothing changed) when short.
bool refreshRubyMarketForRubies();

class MergeRubyMarketPopup : public Popup {
public:
    const char* typeName() const override { return "MergeRubyMarketPopup"; }
    bool init();
    void refreshRubyMarket();
    void rubyMarketTick();
    void close() override;
    engine::Node* slot(int k) const;
    const std::vector<RubyMarketOffer>& shownOffers() const { return shown_; }

private:
    void onTouch(int tag);
    void buy(int e);
    std::vector<RubyMarketOffer> shown_;
    int shownRefill_ = 0;
};

class MergeRubyMarketCompletePopup : public Popup {
public:
    const char* typeName() const override { return "MergeRubyMarketCompletePopup"; }
    bool init();
    void setBoughtItem(int kind, int level);
};

}  // namespace game
