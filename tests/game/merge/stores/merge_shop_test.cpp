// The merge storage, the information popups, the ruby market, the boss-drop pass and the stores, on the merge screen.
#include "game/merge/stores/merge_storage.h"

#include <functional>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/text_tables.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/stores/merge_boss_pass.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/stores/merge_ruby_market_popup.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage_popup.h"
#include "game/merge/stores/merge_stores.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// The tests share this fixture. Most open the merge screen on a board they choose, or put one
// popup on the plain test scene, and then compare the popup's nodes with the stored records. Where
// no merge screen is opened, home is null and popup finds nothing.
class MergeShopTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
    }
    // The home scene with the merge screen open on a stored board of the given cells.
    game::MergeEventScreen* openScreen(std::initializer_list<std::array<int, 4>> cells = {}) {
        // The cells start zeroed, which means empty. The first two numbers of an entry give the
        // cell's place and the last two its kind and level, so {1, 0, 4, 2} puts a level 2 item of
        // kind 4 beside the corner cell.
        game::MergeCells all{};
        for (const auto& c : cells) {
            auto& cell = all[static_cast<std::size_t>(game::mergeCellIndex(c[0], c[1]))];
            cell.kind = c[2];
            cell.level = c[3];
        }
        // Opens the event window before the board is written, since an event reset after that
        // could wipe the record.
        game::mergeEventSecondsLeft();
        // The board's key depends on the season, so a test that overrides the season must do it
        // before calling openScreen. The record also has to be in the store before the scene is
        // built from it.
        store().setString(game::mergeSeason() == 1 ? "merge_plate2" : "merge_plate", game::formatBoardRecord(all));
        home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        auto* screen = dynamic_cast<game::MergeEventScreen*>(game::openMergeEventScreen(home.get()));
        advance(1.2);
        return screen;
    }
    game::MergeBoardPanel* board() { return game::MergeBoardPanel::instance(); }
    // Gives null both when the popup is not on the merge screen and when it has another type.
    // Popups that hang on another popup or on the running scene are not found here.
    template <class T>
    T* popup(const char* name) {
        auto* screen = home ? home->getChildByName(game::kMergeScreenName) : nullptr;
        return screen ? dynamic_cast<T*>(screen->getChildByName(name)) : nullptr;
    }
    // The first node of that name under root (a path "A/B" goes on from there).
    static engine::Node* deep(engine::Node* root, const std::string& path) {
        // The search goes depth first through the descendants, and root itself is not matched. It
        // does not go back: for "A/B" it settles on the first A, and returns null if that one has
        // no B below it, even when a later A has. A step may also skip levels, as B can lie at any
        // depth under A.
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        // Held in a std::function because the lambda calls itself, which it could not do through a
        // plain auto variable.
        std::function<engine::Node*(engine::Node*)> walk = [&](engine::Node* n) -> engine::Node* {
            for (const auto& c : n->getChildren()) {
                if (c->getName() == first) return c.get();
                if (engine::Node* f = walk(c.get())) return f;
            }
            return nullptr;
        };
        engine::Node* found = root ? walk(root) : nullptr;
        if (!found || slash == std::string::npos) return found;
        return deep(found, path.substr(slash + 1));
    }
    // Returns "?" for a missing node or one that is not a text, so a wrong path shows up as a
    // failed comparison and not as a crash.
    static std::string textOf(engine::Node* n) {
        auto* t = dynamic_cast<engine::ui::Text*>(n);
        return t ? t->getString() : "?";
    }
    // Items already on the board stay as they are, since just the usable cells of kind 0 are
    // filled. The board is saved at the end so that the stored record agrees with what is shown.
    void fillBoard(int kind, int level) {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 9; ++c)
                if (game::isUsableMergeCell(c, r) && board()->itemAt(c, r)->kind() == 0) board()->itemAt(c, r)->set(kind, level, true);
        board()->saveBoard();
    }
    engine::RefPtr<game::HomeScene> home;
};

// ---- storage ----

TEST_F(MergeShopTest, StorageRecordsLoadAndSave) {
    // With no record in the store, loading still gives three empty slots.
    game::loadStorage();
    ASSERT_EQ(game::storageSlots().size(), 3u);
    EXPECT_EQ(game::storedItemAt(0).kind, 0);

    // The item record holds two numbers a slot and the generator record five. "5*3*7" is therefore
    // one whole item and a stray number.
    store().setString("merge_storage", "5*3*7");
    store().setString("merge_storage_birth", "4*9*1");
    game::loadStorage();
    ASSERT_EQ(game::storageSlots().size(), 3u);
    EXPECT_EQ(game::storedItemAt(0).kind, 5);
    EXPECT_EQ(game::storedItemAt(0).level, 3);
    EXPECT_EQ(game::storedItemAt(1).kind, 0);  // the single 7 is ignored
    EXPECT_EQ(game::storedItemAt(0).birthCount, 0);  // fewer than 5 pieces: zeros
    game::saveStorage();
    // Saving writes each of the three slots in full, empty ones as zeros: 3 x 2 = 6 numbers for
    // the items and 3 x 5 = 15 for the generator values.
    EXPECT_EQ(store().getString("merge_storage"), "5*3*0*0*0*0");
    EXPECT_EQ(store().getString("merge_storage_birth"), "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");

    // Full: nothing changes. Two matches: the lower one goes.
    EXPECT_TRUE(game::storeItemValues({5, 3, 0, 0, 0, 0, 0}));
    // Takes the last of the three slots, so the next item must be refused and the record left
    // alone.
    EXPECT_TRUE(game::storeItemValues({2, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(game::hasFreeStorageSlot());
    EXPECT_FALSE(game::storeItemValues({9, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store().getString("merge_storage"), "5*3*5*3*2*1");
    EXPECT_TRUE(game::removeStoredItem(5, 3));
    // Removing empties the slot in place and does not move the others up: the second 5*3 keeps its
    // position.
    EXPECT_EQ(store().getString("merge_storage"), "0*0*5*3*2*1");
    EXPECT_FALSE(game::removeStoredItem(7, 7));

    // A new event empties the items, keeps the owned count and the generator values.
    store().setString("merge_storage_birth", "6*100*1*2*3");
    // The argument is a change and not a total: 3 owned slots become 4, and that number has to
    // survive the reset.
    game::changeStorageSlotCount(1);
    game::resetMergeEvent();
    EXPECT_EQ(store().getString("merge_storage"), "");
    EXPECT_EQ(game::storageSlotCount(), 4);
    game::loadStorage();
    EXPECT_EQ(game::storedItemAt(2).kind, 0);
    // This record has exactly five pieces, so it is read, unlike the three-piece one above, and
    // its first number is the birth count.
    EXPECT_EQ(game::storedItemAt(0).birthCount, 6);
}

TEST_F(MergeShopTest, SlotPricesAndBuying) {
    // The prices do not rise steadily: slot 24 costs 5000000 and slot 25 drops to 2000000. An
    // index below zero gives 0.
    const std::pair<int, std::int64_t> prices[] = {{-1, 0},       {3, 100},      {17, 500000},    {18, 1000000},
                                                   {24, 5000000}, {25, 2000000}, {32, 3000000},   {100, 48000000}};
    for (const auto& [slot, price] : prices) EXPECT_EQ(game::storageSlotPrice(slot), price) << slot;

    // Brings the balance to exactly 99 whatever the test started with, one coin short of the 100
    // that slot 3 costs.
    game::addCoins(99 - game::getCoins());
    EXPECT_EQ(game::buyStorageSlotAt(3), game::StorageBuyResult::CoinsShort);
    EXPECT_EQ(game::getCoins(), 99);
    EXPECT_EQ(game::storageSlotCount(), 3);
    game::addCoins(1);
    // A balance equal to the price is enough, and it is spent down to 0.
    EXPECT_EQ(game::buyStorageSlotAt(3), game::StorageBuyResult::Bought);
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(game::storageSlotCount(), 4);

    // The owned count is held between 3 and 100: 4 - 50 ends at 3, and 3 + 500 ends at 100.
    game::changeStorageSlotCount(-50);
    EXPECT_EQ(game::storageSlotCount(), 3);
    game::changeStorageSlotCount(500);
    EXPECT_EQ(store().getInt("merge_storage_count"), 100);
    // All 100 owned: nothing for sale, nothing charged.
    game::addCoins(60000000);
    // The balance of 60000000 is above the 48000000 that the price function gives for index 100,
    // so the refusal comes from the count and not from a lack of coins.
    EXPECT_EQ(game::buyStorageSlotAt(100), game::StorageBuyResult::NotForSale);
    EXPECT_EQ(game::getCoins(), 60000000);
}

TEST_F(MergeShopTest, StoragePopupStoresTakesOutAndBuys) {
    openScreen({{0, 0, 13, 6}, {1, 0, 4, 2}});
    game::MergeBoardItem* gen = board()->itemAt(0, 0);
    const std::int64_t ready = now() + 500;
    // The values differ from an empty state on purpose. They are compared one by one after the
    // item has gone into storage and come back, so a field dropped on the way would show.
    gen->setGeneratorState({true, 2, ready, true, {1, 0}});
    // Both ends are given in world space, from the middle of the item to the middle of the storage
    // button, because the two nodes have different parents.
    testsupport::drag(gen->convertToWorldSpace({0, 0}),
                      game::MergeStorageButton::current()->sceneNode()->convertToWorldSpace({0, 0}));
    EXPECT_EQ(board()->itemAt(0, 0)->kind(), 0);
    EXPECT_EQ(store().getString("merge_storage"), "13*6*0*0*0*0");

    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Side/ItemButtonStorage/Button", home.get()));
    auto* storage = popup<game::MergeStoragePopup>("LayerMergeStorage");
    ASSERT_NE(storage, nullptr);
    advance(0.5);
    // Three owned slots and one more offered for sale. The sale slot comes last, at index 3.
    ASSERT_EQ(storage->scrollView()->getChildrenCount(), 4u);
    EXPECT_TRUE(storage->slotAt(3)->buyButton()->isVisible());
    EXPECT_EQ(textOf(storage->slotAt(3)->priceText()), "100");
    // An owned slot with nothing in it has nothing to give back, so its button is off.
    EXPECT_FALSE(storage->slotAt(1)->slotButton()->isEnabled());

    // The info button opens the chain; then the item goes back with its generator values.
    ASSERT_TRUE(testsupport::tapNode(storage->slotAt(0)->infoButton()));
    auto* info = popup<game::MergeItemInfoPopup>("LayerMergeInfomation");
    ASSERT_NE(info, nullptr);
    info->close();
    advance(0.5);
    // A tap on a filled slot moves the item to the board. The corner cell was freed by the drag,
    // and the item is found there again.
    ASSERT_TRUE(testsupport::tapNode(storage->slotAt(0)->slotButton()));
    EXPECT_EQ(store().getString("merge_storage"), "0*0*0*0*0*0");
    const game::MergeBoardItem* back = board()->itemAt(0, 0);
    ASSERT_EQ(back->item(), MergeItemData(13, 6));
    EXPECT_EQ(back->generatorState().charges, 2);
    EXPECT_EQ(back->generatorState().readyTime, ready);
    EXPECT_TRUE(back->generatorState().fed);
    EXPECT_EQ(back->generatorState().feedCounts[0], 1);

    // Buying the fourth slot lays out a fifth for sale.
    ASSERT_TRUE(testsupport::tapNode(storage->slotAt(3)->buyButton()));
    // The slot cost 100, so 4900 is what remains of a starting balance of 5000.
    EXPECT_EQ(game::getCoins(), 4900);
    EXPECT_EQ(storage->scrollView()->getChildrenCount(), 5u);
    EXPECT_FALSE(storage->slotAt(3)->buyButton()->isVisible());
    EXPECT_EQ(textOf(storage->slotAt(4)->priceText()), "500");

    // A full board keeps the item in its slot.
    game::storeItemValues({4, 5, 0, 0, 0, 0, 0});
    // The item was put straight into the storage data, so the open popup has to be told to redraw
    // the slot before it can be tapped.
    storage->slotAt(0)->refreshStorageSlot();
    fillBoard(1, 1);
    ASSERT_TRUE(testsupport::tapNode(storage->slotAt(0)->slotButton()));
    // The refusal shows a tip, and the item must stay stored, or it would be lost between storage
    // and board.
    EXPECT_EQ(game::mergeTipText(), game::localizedString(423));
    EXPECT_EQ(game::storedItemAt(0).kind, 4);

    testsupport::NotificationRecorder posts;
    // With a balance of 0 the slot priced 500 cannot be bought: the tap asks for the coin store,
    // and the owned count stays 4.
    game::addCoins(-game::getCoins());
    ASSERT_TRUE(testsupport::tapNode(storage->slotAt(4)->buyButton()));
    EXPECT_TRUE(posts.saw("show_coins_store"));
    EXPECT_EQ(game::storageSlotCount(), 4);
}

TEST_F(MergeShopTest, AllHundredSlotsOwnedShowNoneForSale) {
    // Stored before the popup is created, since the popup lays out its slots from this number. 100
    // children and not 101 shows that no sale slot was added.
    store().setInt("merge_storage_count", 100);
    auto popup = game::Popup::create<game::MergeStoragePopup>();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    EXPECT_EQ(popup->scrollView()->getChildrenCount(), 100u);
    // The height grows with the number of slots: 395 + 14 x 129 = 2201 for a hundred, against a
    // view height of 430 for seventeen.
    EXPECT_FLOAT_EQ(popup->scrollView()->getInnerContainerSize().height, 395 + 14 * 129);
    EXPECT_EQ(game::storageViewHeight(17), 430);
}

// ---- information popups ----

TEST_F(MergeShopTest, ItemChainShowsFoundLevelsAndGeneratorRows) {
    game::markMergeCollectionFound(11, 1);
    auto info = game::Popup::create<game::MergeItemInfoPopup>();
    ASSERT_TRUE(info);
    scene()->addChild(info);
    info->showItemChain(11, 1);  // top level 9
    // Cells are numbered from 1 like the levels. The popup has 16 of them, and for a chain that
    // ends at level 9 cells 10 to 16 are hidden.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(info->cell(n)->isVisible(), n <= 9) << n;
    EXPECT_EQ(textOf(deep(info.get(), "Text_Caption")), game::mergeItemName(11) + " lv.1");

    // Level 6 of chain 13 is a generator: locked, no row until found.
    info->showItemChain(13, 6);
    EXPECT_TRUE(info->cell(6)->getChildByName("Image_Lock")->isVisible());
    EXPECT_EQ(info->chainRow(6), nullptr);
    game::markMergeCollectionFound(13, 6);
    // The chain is shown a second time after the mark, so that the cells are drawn from the new
    // found state.
    info->showItemChain(13, 6);
    EXPECT_FALSE(info->cell(6)->getChildByName("Image_Lock")->isVisible());
    game::MergeInfoChainRow* row = info->chainRow(6);
    ASSERT_NE(row, nullptr);

    // The tip opens on a touch, closes on a second; the pending close then does nothing.
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(row->button()));
    EXPECT_TRUE(row->tipOpen());
    ASSERT_TRUE(testsupport::tapNode(row->button()));
    EXPECT_FALSE(row->tipOpen());
    // Waits longer than the tip's own closing time, so a close left over from the first opening
    // would have run by now.
    advance(3);
    EXPECT_FALSE(row->tipOpen());
    ASSERT_TRUE(testsupport::tapNode(row->button()));
    // Left alone, the tip closes by itself within 2.6 seconds.
    advance(2.6);
    EXPECT_FALSE(row->tipOpen());

    EXPECT_EQ(game::chainRowSpacing(2), 120);
    EXPECT_EQ(game::chainRowSpacing(3), 100);
    EXPECT_EQ(game::chainRowSpacing(1), 82);
    EXPECT_EQ(game::chainRowSpacing(4), 82);
    game::setMergeSeasonOverride(5);
    // In this season the name comes out empty, and the caption keeps the space in front of the
    // level.
    EXPECT_EQ(game::mergeItemCaption(3, 2), " lv.2");
}

TEST_F(MergeShopTest, GeneratorPopupTabsFollowTheOutputTables) {
    // The number of levels a kind has decides the tabs: with three, the fourth tab is hidden and
    // the row moves 100 to the right, and with four it stays at 0.
    struct Case {
        int kind, levels;
    };
    for (const Case c : {Case{26, 4}, Case{27, 3}, Case{28, 3}}) {
        auto p = game::Popup::create<game::MergeGeneratorInfoPopup>();
        ASSERT_TRUE(p);
        scene()->addChild(p);
        p->showGeneratorInfo(c.kind, 1);
        EXPECT_EQ(p->tab(3)->isVisible(), c.levels == 4) << c.kind;
        EXPECT_EQ(deep(p.get(), "Node_Tabs")->getPositionX(), c.levels == 3 ? 100 : 0);
        // The expected products are read from the game's own table and not written out here, so a
        // change of the table does not break the test as long as the popup follows it.
        const auto* out = game::mergeGeneratorRecord(c.kind, 1);
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(p->productSlot(i)->isVisible(), i < static_cast<int>(out->items.size()));
        EXPECT_EQ(textOf(p->productSlot(0)->getChildByName("Text")),
                  game::mergeItemCaption(out->items[0].kind, out->items[0].level));
        advance(0.5);
        ASSERT_TRUE(testsupport::tapNode(p->tab(1)->getChildByName("Button")));
        // Tabs count from 0 and levels from 1, so tab 1 selects level 2.
        EXPECT_EQ(p->selectedLevel(), 2);
        // Taken off the scene so that the popup of the next kind does not share it with this one.
        p->removeFromParent();
    }
}

// ---- ruby market ----

TEST_F(MergeShopTest, MarketPricesAndBuying) {
    // The fields are kind, level, stock, percent, currency and price. 80 percent of 50 gives a
    // price of 40, and the badge shows the part taken off, 100 - 80 = 20. A percent of 0 means no
    // discount: full price and an empty badge.
    const game::RubyMarketOffer off{3, 3, 2, 80, 2, 50};
    EXPECT_EQ(game::rubyOfferPrice(off), 40);
    EXPECT_EQ(game::rubyOfferBadge(off), "20");
    EXPECT_EQ(game::rubyOfferPrice({3, 3, 2, 0, 2, 50}), 50);
    EXPECT_EQ(game::rubyOfferBadge({3, 3, 2, 0, 2, 50}), "");

    EXPECT_EQ(game::buyRubyMarketOffer(off), game::RubyBuyResult::RubiesShort);
    // Exactly the discounted price, so the later purchase also proves that 40 and not 50 is
    // charged.
    game::addMergeRubies(40);
    // Out of stock is reported although there are rubies enough to pay.
    EXPECT_EQ(game::buyRubyMarketOffer({3, 3, 0, 80, 2, 50}), game::RubyBuyResult::NotForSale);
    game::addCoins(-game::getCoins());
    // Currency 1 is paid in coins and currency 2 in rubies, so this offer fails on the emptied
    // coin balance while the 40 rubies stay untouched.
    EXPECT_EQ(game::buyRubyMarketOffer({4, 4, 1, 0, 1, 8000}), game::RubyBuyResult::CoinsShort);
    // None of the refused purchases may leave an item in the queue.
    EXPECT_TRUE(game::pendingMergeItems().empty());
    EXPECT_EQ(game::buyRubyMarketOffer(off), game::RubyBuyResult::Bought);
    EXPECT_EQ(game::mergeRubyCount(), 0);
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{3, 3}}));

    // A refresh costs 20 rubies. With 19 it is refused and takes nothing, and with one more it
    // goes through and leaves 0.
    game::addMergeRubies(19);
    EXPECT_FALSE(game::refreshRubyMarketForRubies());
    EXPECT_EQ(game::mergeRubyCount(), 19);
    game::addMergeRubies(1);
    const int refill = game::getMergeConfig(0);
    EXPECT_TRUE(game::refreshRubyMarketForRubies());
    EXPECT_EQ(game::mergeRubyCount(), 0);
    // A paid refresh renews the offers but must not move the refill value in slot 0.
    EXPECT_EQ(game::getMergeConfig(0), refill);
}

TEST_F(MergeShopTest, MarketPopupBuysTheShownOfferAndRedrawsOnRefill) {
    // Set before openScreen, because both the board's key and the screen are built for the season
    // in force at that moment.
    game::setMergeSeasonOverride(1);
    openScreen();
    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Bottom/ItemMergeButtonRubyMarket/Button", home.get()));
    auto* market = popup<game::MergeRubyMarketPopup>("LayerMergeRubyMarket");
    ASSERT_NE(market, nullptr);
    advance(0.5);
    // The market's two intro steps show over the screen and each take a tap.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", game::TutorialGuideLayer::shared()));
        advance(0.5);
    }
    // Offer 0 is the free piggy: no charge, one less in stock, queued for the board.
    const int coins = game::getCoins();
    ASSERT_TRUE(testsupport::tapNode(market->slot(0)->getChildByName("Button_Buy")));
    EXPECT_EQ(game::getCoins(), coins);
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{26, 1}}));
    EXPECT_EQ(game::rubyMarketEntries()[0].stock, 0);
    EXPECT_TRUE(market->slot(0)->getChildByName("Image_SoldOut")->isVisible());
    EXPECT_NE(popup<game::MergeRubyMarketCompletePopup>("LayerMergeRubyMarketComplete"), nullptr);
    popup<game::Popup>("LayerMergeRubyMarketComplete")->close();
    advance(0.5);

    // Offer 4 costs rubies: short, the store opens beside the market and nothing changes.
    const auto before = game::rubyMarketEntries();
    ASSERT_TRUE(testsupport::tapNode(market->slot(4)->getChildByName("Button_Buy")));
    EXPECT_NE(popup<game::MergeStorePopup>("LayerMergeStore"), nullptr);
    // The earlier entries were taken as a copy, so this compares the stock before the tap with the
    // stock now.
    EXPECT_EQ(game::rubyMarketEntries()[4].stock, before[4].stock);
    popup<game::Popup>("LayerMergeStore")->close();
    advance(0.5);

    // Refresh with 19 rubies: the store opens inside the market.
    game::addMergeRubies(19);
    ASSERT_TRUE(testsupport::tapNode(deep(market, "Button_Refresh")));
    // This time the store is a child of the market and not of the merge screen, so it is looked up
    // on the market directly.
    EXPECT_NE(market->getChildByName("LayerMergeStore"), nullptr);
    EXPECT_EQ(game::mergeRubyCount(), 19);
    dynamic_cast<game::Popup*>(market->getChildByName("LayerMergeStore"))->close();
    advance(0.5);

    // Offers renewed in the store after the draw: a buy only redraws, the next tick too.
    game::regenerateRubyMarket();
    // Six slots an offer follow slot 0, so offer 4 starts at 4 x 6 + 1 = 25, and its third field,
    // the stock, is at 27.
    game::setMergeConfig(4 * 6 + 1 + 2, 5);
    EXPECT_EQ(game::buyRubyMarketOffer(market->shownOffers()[4]), game::RubyBuyResult::RubiesShort);
    game::setMergeConfig(0, game::getMergeConfig(0) + 21600);
    // After slot 0 has moved on by 21600, a little over a second is enough for the open popup to
    // show the stored stock of 5, without being closed and opened again.
    advance(1.1);
    EXPECT_EQ(market->shownOffers()[4].stock, 5);
}

// ---- boss-drop pass ----

TEST_F(MergeShopTest, PassTiersAndClaims) {
    // The pairs sit on both sides of an edge: 9 drops reach no tier and 10 reach the first, 449
    // reach 24 tiers and 450 the last one, 25.
    for (const auto& [drops, tiers] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {10, 1}, {449, 24}, {450, 25}})
        EXPECT_EQ(game::bossPassTiersReached(drops), tiers) << drops;

    game::mergeEventSecondsLeft();  // the window is open: no reset wipes the record below
    // 450 drops reach all 25 tiers, and with both rows claimed up to 20 the claim has tiers 21 to
    // 25 left to pay.
    game::setMergeConfig(game::kMergeBossDropSlot, 450);
    game::setMergeConfig(game::kBossPassFreeIndexSlot, 20);
    game::setMergeConfig(game::kBossPassSecondIndexSlot, 20);
    const int coins = game::getCoins();
    const int chests0 = game::mergeChestCount(0);
    auto pass = game::Popup::create<game::MergeBossPassPopup>();
    ASSERT_TRUE(pass);
    scene()->addChild(pass);
    EXPECT_FALSE(pass->marker()->isVisible());
    advance(0.5);
    testsupport::NotificationRecorder posts;
    // One tap claims both rows together.
    ASSERT_TRUE(testsupport::tapNode(deep(pass.get(), "Button_Claim")));
    // Tiers 21 to 25 of both rows: 43+43, 45, 11x3000+11x10000, 45, 45x3+47.
    EXPECT_EQ(game::getCoins(), coins + 13000);
    // No board is up here: the chest items wait for the plate, as the merge items wait in the queue.
    EXPECT_EQ(game::getMergeConfig(game::kMergeWaitingChestSlot), 5);
    EXPECT_EQ(game::getMergeConfig(game::kMergeWaitingChestSlot + 2), 1);
    EXPECT_EQ(game::mergeChestCount(0), chests0);
    // The two 43s of tier 21 turn into merge items, one queue entry each.
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{28, 2}, {28, 2}}));
    EXPECT_EQ(game::getMergeConfig(121), 25);
    EXPECT_EQ(game::getMergeConfig(122), 25);
    EXPECT_TRUE(posts.saw("merge_miss_boss_drop_count_change"));
    bool listed = false;
    // The reward list is looked for by type among the pass's children, so its node name does not
    // matter.
    for (const auto& c : pass->getChildren()) listed = listed || dynamic_cast<game::RewardListPopup*>(c.get());
    EXPECT_TRUE(listed);
    advance(5);
    EXPECT_EQ(game::getCoins(), coins + 13000);  // the list only shows what the claim stored

    // Nothing new: no list, nothing changes.
    const std::size_t children = pass->getChildrenCount();
    // With both indices at 25 a further claim returns an empty list and adds no popup.
    EXPECT_TRUE(game::claimBossPass().empty());
    EXPECT_EQ(pass->getChildrenCount(), children);
    // Stored indices out of range are kept to the table.
    game::setMergeConfig(121, -4);
    EXPECT_EQ(game::bossPassFreeIndex(), 0);
    game::setMergeConfig(122, 90);
    EXPECT_EQ(game::bossPassSecondIndex(), 25);
}

TEST_F(MergeShopTest, PassChestItemsJoinTheBoardQueue) {
    // No board is up, so the three chest items end in the merge queue as level 4 items, in the
    // order they were granted.
    for (int item : {35, 36, 37}) game::addItemCount(item, 1);
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{23, 4}, {24, 4}, {25, 4}}));
}

// ---- stores ----

TEST_F(MergeShopTest, StoreChestDiscountAndRequests) {
    openScreen();
    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Side/Button_Store", home.get()));
    auto* seaside = popup<game::MergeSeasideStorePopup>("LayerMergeStoreSeaside");
    ASSERT_NE(seaside, nullptr);
    advance(1.2);
    // One coin below the chest's price of 4000: the tap asks for the coin store, and the chest
    // count stays at 2.
    game::addCoins(3999 - game::getCoins());
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode(deep(seaside, "Button_Chest")));
    EXPECT_TRUE(posts.saw("show_coins_store"));
    EXPECT_EQ(game::mergeChestCount(0), 2);
    game::addCoins(1);
    ASSERT_TRUE(testsupport::tapNode(deep(seaside, "Button_Chest")));
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(game::mergeChestCount(0), 3);  // stored at the tap; the jump only shows it
    ASSERT_TRUE(testsupport::tapNode(deep(seaside, "Button_Offer1")));
    ASSERT_TRUE(testsupport::tapNode(deep(seaside, "Button_Discount")));
    // Paid offers are just requested here, in the order of the taps. Their rewards follow from a
    // purchase report, which the next test sends.
    EXPECT_EQ(testsupport::requested(), (std::vector<std::string>{"zenkoSendMessage(73)", "zenkoSendMessage(75)"}));
    ASSERT_TRUE(testsupport::tapNode(deep(seaside, "Button_Info0")));
    EXPECT_EQ(textOf(deep(seaside, "MergeTipsBubble/Text")), game::localizedString(417));

    // The discount: 24 h on, 24 h off, then on again.
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 86399);  // the store opened a second ago
    store().setInt("merge_store_disconut", 0);
    // With the stored value cleared, the first read starts a new day of discount, so it returns
    // the full 86400 seconds.
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 86400);
    advanceClock(86399);
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 1);
    advanceClock(1);
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 0);
    advance(1.1);
    // The timer node is refreshed by the store's own tick, which needs frames to run, hence the
    // short advance after the clock was moved.
    EXPECT_FALSE(deep(seaside, "Node_Timer")->isVisible());
    advanceClock(86398);  // with the 1.1 s above: a day after the end, less a fraction
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 0);
    // The pause is now just over 86400 seconds long, and this read starts the next discount.
    advanceClock(1);
    EXPECT_EQ(game::mergeStoreDiscountSecondsLeft(), 86400);
}

TEST_F(MergeShopTest, PaidPacksArePaidOnceWithTheirPopups) {
    openScreen();
    const int coins = game::getCoins();
    // Both reports arrive before a frame runs, and the rewards then come in turn: the chest and
    // the coins are checked after about one second, the rubies after another.
    game::java_reports::itemBought(24);
    game::java_reports::itemBought(99);
    advance(1.1);
    EXPECT_EQ(game::mergeChestCount(2), 1);
    EXPECT_EQ(game::getCoins(), coins + 50000);
    // These popups hang on the running scene and not on the merge screen, so the popup helper
    // would not find them.
    auto* done = dynamic_cast<game::MergeStageCompletePopup*>(engine::Director::instance().getRunningScene()->getChildByName("LayerMergeStoreComplete"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(textOf(deep(done, "Text_Amount")), "50,000");
    advance(1.1);
    EXPECT_EQ(game::mergeRubyCount(), 160);
    auto* ruby = dynamic_cast<game::MergeRubyRewardPopup*>(engine::Director::instance().getRunningScene()->getChildByName("LayerMergeStoreCompleteRuby"));
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(textOf(deep(ruby, "Text_Count")), "160");
    // Lets both popups play on, to show that their animations do not add the chest, coins or
    // rubies a second time.
    advance(3);
    EXPECT_EQ(game::mergeChestCount(2), 1);
    EXPECT_EQ(game::getCoins(), coins + 50000);
    EXPECT_EQ(game::mergeRubyCount(), 160);
}

}  // namespace
