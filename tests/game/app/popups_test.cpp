// The popup base and the shared popups: frame, close, buttons, texts, switches, languages.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/layer.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup.h"
#include "game/app/screen_metrics.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/text_tables.h"
#include "game/app/popup_routing.h"
#include "game/app/game_config_store.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

using testsupport::nodeAt;
using testsupport::nodeAs;
using testsupport::tapNode;

// Drives real popups as a player would: build one, add it to a scene, let time advance through its
// animation, tap nodes found by path, then look at texts, sounds, stored settings and posted
// notifications. A popup closes over time, so a tap first marks it as closing and the node leaves
// the scene only after more time has passed. The home scene tests also check what counts as idle
// and that a popup's button can open another layer. Recorders are created before the action they
// watch.
class PopupTest : public testsupport::GameTest {
protected:
    // Returns a raw pointer although the RefPtr ends with the call, so it is good only while the
    // scene keeps the child. After a close has finished, look the popup up by name instead.
    template <class T>
    T* open(engine::RefPtr<T> p, const std::string& name) {
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        scene()->addChild(p.get(), 1, name);
        return p.get();
    }
};

TEST_F(PopupTest, NoticeFrameOpensAndClosesAsTheHouseStyle) {
    // Set before the popup is built, because the root's shift is worked out from it: (1440 - 1280)
    // / 2 = 80.
    game::screenSize = 1440;
    engine::Audio::instance().clearCalls();
    testsupport::NotificationRecorder posts;
    auto* notice = open(game::initNoticePopup("popup/notice_popup.csb", 907, 938, 901, 1, 0), "LayerNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(testsupport::playedEffects(), std::vector<std::string>{"flexibility/glassIsLan_ano_northern.ogg"});
    EXPECT_FLOAT_EQ(notice->root()->getPositionX(), 80) << "shifted by (1440 - 1280) / 2";
    auto* dim = dynamic_cast<engine::LayerColor*>(nodeAt("Panel_Bg/PopupBackdrop", notice->root()));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getFillColor(), (engine::Color4B{0, 0, 0, 170}));
    // The dimmer keeps the 1280 by 720 design size and is scaled up: 1280 * 1.2 = 1536, enough to
    // cover the 1440 width used here.
    EXPECT_FLOAT_EQ(dim->getScale(), 1.2f);
    EXPECT_EQ(dim->getContentSize(), engine::Size(1280, 720));
    EXPECT_EQ(notice->timeline()->getEndFrame(), 35);

    EXPECT_EQ(nodeAs<engine::ui::Text>("Panel_Main/Text_Title", notice->root())->getString(), "Notice");
    EXPECT_EQ(nodeAs<engine::ui::Text>("Panel_Main/Text_Message", notice->root())->getString(),
              "Network unavailable\nPlease check your connection");
    EXPECT_EQ(nodeAs<engine::ui::Button>("Panel_Main/Button_Ok", notice->root())->getTitleText(), "OK");

    advance(1.0);
    // Clears the opening sound, so the list checked after the tap holds just the closing one.
    engine::Audio::instance().clearCalls();
    auto* ok = nodeAs<engine::ui::Button>("Panel_Main/Button_Ok", notice->root());
    // Press and release are sent apart to see the pressed look, 0.95 scale and grey tint, before
    // the release restores the scale and starts the close.
    testsupport::touchDown(testsupport::worldCentre(ok));
    EXPECT_FLOAT_EQ(ok->getScale(), 0.95f);
    EXPECT_EQ(ok->getColor(), (engine::Color3B{180, 180, 180}));
    testsupport::touchUp(testsupport::worldCentre(ok));
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    EXPECT_TRUE(notice->isClosing());
    EXPECT_EQ(testsupport::playedEffects(), std::vector<std::string>{"flexibility/glassIsLan_cop_parser.ogg"});
    EXPECT_EQ(notice->timeline()->getStartFrame(), 80);
    // Brackets the closing time: the popup is still in the scene after 0.25 s and gone by 0.4 s.
    advance(0.25);
    EXPECT_NE(scene()->getChildByName("LayerNotice"), nullptr);
    advance(0.15);
    EXPECT_EQ(scene()->getChildByName("LayerNotice"), nullptr);
    EXPECT_FALSE(posts.saw("check_show_layer")) << "not opened by the queue";
}

TEST_F(PopupTest, QueuedPopupAsksForTheNextWhenClosedByTagZero) {
    testsupport::NotificationRecorder posts;
    auto* notice = open(game::initNoticePopup("popup/notice_popup.csb", 907, 909, 901, 1, 0), "LayerNotice");
    notice->setQueued(true);
    advance(0.6);
    ASSERT_TRUE(tapNode("LayerNotice/NoticeRoot/Panel_Main/Button_Close"));
    // The result is not checked, since the tap may find nothing to press. What matters is the
    // count below: a second close would post a second request and make the queue advance twice.
    tapNode("LayerNotice/NoticeRoot/Panel_Main/Button_Close");  // a second tap while closing
    advance(0.5);
    EXPECT_EQ(scene()->getChildByName("LayerNotice"), nullptr);
    EXPECT_EQ(posts.count("check_show_layer"), 1u);
}

TEST_F(PopupTest, NoticeBreaksLongMessagesAndBadFilesGiveNull) {
    game::setStoredLanguageIndex(4);
    auto notice = game::initNoticePopup("popup/notice_popup.csb", 907, 909, 901, 2, 0);
    ASSERT_TRUE(notice);
    EXPECT_EQ(nodeAs<engine::ui::Text>("Panel_Main/Text_Message", notice->root())->getString(), "请稍后\n再试。");
    EXPECT_EQ(nodeAs<engine::ui::Text>("Panel_Main/Text_Message", notice->root())->getFontName(),
              game::languageInfo(4).font);
    allowLog("missing");
    // A file that cannot be built gives a null popup and a log line, and addPopupOnce accepts that
    // null and returns false, so callers can pass the result straight on.
    EXPECT_FALSE(game::initNoticePopup("popup/no_such_popup.csb", 7, 9, 1, 1, 0));
    EXPECT_TRUE(logged("popup not built"));
    EXPECT_FALSE(game::addPopupOnce(scene(), nullptr, "LayerX"));
}

TEST_F(PopupTest, SettingsSwitchesAndLanguage) {
    auto* settings = open(game::Popup::create<game::SettingsPopup>(), game::SettingsPopup::kNodeName);
    ASSERT_NE(settings, nullptr);
    advance(0.5);
    const std::string base = "LayerSetting/SettingRoot/Panel_Main/";
    EXPECT_EQ(nodeAs<engine::ui::Text>(base + "Text_Sound")->getString(), "Sound");
    EXPECT_FALSE(nodeAt(base + "Button_Sound/Image_Off")->isVisible());
    ASSERT_TRUE(tapNode(base + "Button_Sound"));
    // The stored value is inverted: 0 means on and 1 means off, so an unset key leaves the switch
    // on and the first tap stores 1.
    EXPECT_EQ(engine::Settings::instance().getInt("sound"), 1);
    EXPECT_TRUE(nodeAt(base + "Button_Sound/Image_Off")->isVisible());
    ASSERT_TRUE(tapNode(base + "Button_Music"));
    EXPECT_EQ(engine::Settings::instance().getInt("music"), 1);
    ASSERT_TRUE(tapNode(base + "Button_Music"));
    EXPECT_EQ(engine::Settings::instance().getInt("music"), 0);
    EXPECT_GE(game::backgroundMusicId(), 0) << "turning music on starts it";
    // Flag files count from one while language indexes count from zero: index 0 shows the file
    // ending in 1, index 4 the one ending in 5.
    EXPECT_EQ(nodeAs<engine::ui::ImageView>(base + "Button_Language/Image_Flag")->getTextureFile(),
              "note/concurrent/menu_bg13_ui_1.png");

    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(tapNode(base + "Button_Language"));
    // The language popup is a child of the settings popup, not of the scene, so its button is
    // looked up from that node.
    auto* languages = settings->getChildByName(game::LanguagesPopup::kNodeName);
    ASSERT_NE(languages, nullptr);
    advance(0.5);
    ASSERT_TRUE(tapNode("LanguagesRoot/Panel_Main/Button_Lang4", languages));
    EXPECT_EQ(game::storedLanguageIndex(), 4);
    // Compares the whole list, so both the order and the absence of other posts matter. The
    // settings popup stays open and must refresh its own texts and flag.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"lang_changed", "update_language"}));
    EXPECT_EQ(nodeAs<engine::ui::Text>(base + "Text_Sound")->getString(), "音效");
    EXPECT_EQ(nodeAs<engine::ui::ImageView>(base + "Button_Language/Image_Flag")->getTextureFile(),
              "note/concurrent/menu_bg13_ui_5.png");
}

TEST_F(PopupTest, InboxButtonOpensTheRegisteredInboxWithItsCount) {
    int unread = 3;
    game::setUnreadMailCounter([&] { return unread; });
    game::setInboxPopupFactory([] { return engine::RefPtr<engine::Node>(engine::Layer::create()); });
    open(game::Popup::create<game::SettingsPopup>(), game::SettingsPopup::kNodeName);
    advance(0.5);
    const std::string badge = "LayerSetting/SettingRoot/Panel_Main/Button_Inbox/Image_Badge";
    EXPECT_TRUE(nodeAt(badge)->isVisible());
    EXPECT_EQ(nodeAs<engine::ui::Text>(badge + "/Text")->getString(), "3");
    // Changing the number alone tells the popup nothing; the post is what makes it ask the counter
    // again and hide the badge at zero.
    unread = 0;
    engine::Notifications::instance().post("mail_changed");
    EXPECT_FALSE(nodeAt(badge)->isVisible());
    ASSERT_TRUE(tapNode("LayerSetting/SettingRoot/Panel_Main/Button_Inbox"));
    EXPECT_NE(scene()->getChildByName("LayerInbox"), nullptr);
}

TEST_F(PopupTest, HomeIsIdleOnlyWithoutPopupsAndWithTouches) {
    game::HomeScene::setEntryKind(0);
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    EXPECT_TRUE(game::isHomeSceneIdle());
    game::setHomeTouchEnabled(false);
    EXPECT_FALSE(game::isHomeSceneIdle());
    // Touches go back on first, so the popup is the only thing left that can make the scene busy.
    game::setHomeTouchEnabled(true);
    auto notice = game::initNoticePopup("popup/notice_popup.csb", 907, 909, 901, 1, 0);
    home->addChild(notice.get(), 1, "LayerNotice");
    EXPECT_FALSE(game::isHomeSceneIdle());
}

}  // namespace

namespace {

class FarmOffer : public testsupport::GameTest {};

TEST_F(FarmOffer, ThemedFileTextsAndPlayButton) {
    // An empty layer stands in for the play popup, so the test sees the routing without building
    // the real one.
    game::registerPopupLayer({game::kLayerPlayLevel, [] { return std::string("LayerPlay"); }, 0,
                              [] { return engine::RefPtr<engine::Node>(engine::Layer::create()); }});
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    for (int theme : {0, 3}) {
        game::GameConfigStore::ui_theme = theme;
        auto popup = game::Popup::create<game::FarmOfferPopup>();
        ASSERT_TRUE(popup) << theme;
        EXPECT_EQ(nodeAs<engine::ui::Text>("Panel_Main/Text_Title", popup->root())->getString(), "Not enough farm cash");
    }
    // Built after the loop, so it uses theme 3, and the button image expected below belongs to
    // that theme.
    auto popup = game::Popup::create<game::FarmOfferPopup>();
    EXPECT_EQ(nodeAs<engine::ui::Button>("Panel_Main/Button_Ok", popup->root())->getNormalFile(), "note/event/btn_85.png");
    home->addChild(popup.get(), 1, "LayerFarmOffer");
    advance(0.5);
    ASSERT_TRUE(tapNode("LayerFarmOffer/FarmOfferRoot/Panel_Main/Button_Ok"));
    EXPECT_NE(home->getChildByName("LayerPlay"), nullptr);
    EXPECT_TRUE(popup->isClosing());
}

}  // namespace
