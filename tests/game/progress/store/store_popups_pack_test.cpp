// The store's, sales' and welcome pack's popups build from the asset pack in every theme.
#include "game/app/shared_popups.h"
#include "game/progress/store/coin_store_popup.h"
#include "game/app/game_config_store.h"
#include "game/progress/store/sale_popup.h"
#include "game/progress/store/sales_icon.h"
#include "game/progress/store/welcome_pack.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Creates each popup and the sales icon once under each of the seven themes, so a scene or picture
// that cannot be loaded in one theme shows up as a null result. The theme is a shared static
// setting and has to be set before anything is created. Nothing is added to a scene, so only the
// building is tested.
class StorePopupsPack : public progress_test::StateTest {};

TEST_F(StorePopupsPack, EveryPopupBuildsInEveryTheme) {
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        GameConfigStore::ui_theme = theme;
        EXPECT_TRUE(Popup::create<CoinStorePopup>());
        EXPECT_TRUE(Popup::create<PurchaseCompletePopup>());
        EXPECT_TRUE(initNoticePopup(coinPackNoticeSceneFile(), 17, 17, 3));
        // Kinds 0 to 5 are the whole valid range here; the second test refuses -1 and 6, and
        // likewise 4 for the rewards, which run from 0 to 3.
        for (int kind = 0; kind < 6; ++kind) EXPECT_TRUE(Popup::create<SaleDonePopup>(kind)) << kind;
        for (int b = 0; b < 4; ++b) EXPECT_TRUE(Popup::create<PurchaseRewardPopup>(b)) << b;
        EXPECT_TRUE(Popup::create<WelcomePackPopup>());
        EXPECT_TRUE(Popup::create<WelcomePackDonePopup>());
        EXPECT_TRUE(SalesEventIcon::create());
    }
}

TEST_F(StorePopupsPack, OutOfRangeKindsBuildNothing) {
    // Announced before the calls, because each refused kind is expected to be logged as well as to
    // return null.
    expectLog("out of range");
    EXPECT_FALSE(Popup::create<SaleDonePopup>(6));
    EXPECT_FALSE(Popup::create<SaleDonePopup>(-1));
    EXPECT_FALSE(Popup::create<PurchaseRewardPopup>(4));
}

}  // namespace
