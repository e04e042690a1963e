// The video coin offer popup, its done popup and their home-scene hooks.
#include "game/progress/videos/video_coin_offer_popup.h"

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/progress/videos/video_coin_offer_state.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {
namespace {

// Shows the offer to watch a video for coins, pays when the video reports back, and then shows the
// coins landing. The home queue calls openVideoCoinOfferFromQueue, which adds the offer to the
// home scene under a fixed name; its watch button only requests a video of kVideoCoinOfferKind.
// The handler registered for that kind adds the coins, finds the offer by the same name to remove
// it, and puts up the done popup. Closing the done popup starts a flight that is display only.
enum Entry {
    kOfferFile = 1997, kMain = 3, kContent = 4, kCloseButton = 7, kTitleText = 6, kTitlePicture = 5,
    kMessage = 20, kWatchButton = 2006, kWatchLabel = 2008, kDoneLabelHolder = 5, kCollectButton = 44,
    kDoneMessage = 471,
};
constexpr const char* kTable = "fat_treasure_express.csv";
enum TextId { kOfferMessageId = 17, kOfferWatchId = 18, kOfferTitleId = 19, kDoneLabelId = 20, kDoneMessageId = 21,
              kDoneCollectId = 22 };
constexpr float kLoopAfter = 5.0833f;

void setCatalogText(engine::Node* text, int id) { setTextFromString(text, localizedFromCatalog(kTable, id)); }

}  // namespace

std::string videoRewardDoneSceneFile() {
    return themedSceneFile("device/dare/dedu_deduction.csb",
                           std::array<const char*, 6>{"transitive/flus_should.csb", "yip/trav_bcl.csb",
                                                      "neighbour/trav_terrific.csb", "everyone/ole_aa.csb",
                                                      "finalization/nest_flat.csb", "boss/nest_tailor.csb"});
}

bool VideoCoinOfferPopup::init() {
    PopupFrame frame;
    frame.openTo = 305;
    frame.closeFrom = 400;
    frame.closeTo = 420;
    if (!Popup::init(poolString(kOfferFile), frame)) return false;
    engine::Node* content = child(poolString(kMain));
    if (!content) return false;
    // The delay equals 305 / 60, and 305 is the last opening frame set above; change both
    // together. From then on frames 65 to 305 loop until the popup closes.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLoopAfter), engine::CallFunc::create([this] {
                                           if (timeline()) timeline()->gotoFrameAndPlay(65, 305, true);
                                       })));
    if (auto* close = engine::findChildAs<engine::ui::Button>(content, poolString(kCloseButton)))
        styleCloseButton(close);
    auto* watch = engine::findChildAs<engine::ui::Button>(content, poolString(kWatchButton));
    if (watch) styleButton85(watch);
    // The tap pays nothing and leaves the popup open; the handler registered at the end for the
    // same kind does both when the video has paid.
    onTags({kWatch}, [](int) {
        playSoundEffect(kClickSound);
        requestRewardedVideo(kVideoCoinOfferKind);
    });

    engine::Node* title = engine::findChild(content, poolString(kTitleText));
    engine::Node* picture = engine::findChild(content, poolString(kTitlePicture));
    setCatalogText(title, kOfferTitleId);
    setCatalogText(engine::findChild(content, poolString(kMessage)), kOfferMessageId);
    if (watch) setCatalogText(engine::findChild(watch, poolString(kWatchLabel)), kOfferWatchId);
    // Language index 0 uses the drawn title and the others the text one, so the two are not shown
    // together.
    const bool pictureTitle = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(pictureTitle);
    if (title) title->setVisible(!pictureTitle);
    return true;
}

void VideoCoinOfferPopup::close() {
    if (isClosing()) return;
    // Cancels the delayed jump into the loop, which could otherwise restart the timeline in the
    // middle of the closing.
    stopAllActions();
    setQueued(true);  // closing without watching lets the home queue go on
    Popup::close();
}

bool VideoRewardDonePopup::init() {
    if (!Popup::init(videoRewardDoneSceneFile())) return false;
    engine::Node* content = child(poolString(kMain) + "/" + poolString(kContent));
    if (!content) return false;
    setCatalogText(engine::findChild(content, poolString(kDoneLabelHolder) + "/Text"), kDoneLabelId);
    setCatalogText(engine::findChild(content, poolString(kDoneMessage)), kDoneMessageId);
    if (auto* collect = engine::findChildAs<engine::ui::Button>(content, poolString(kCollectButton)))
        collect->setTitleText(localizedFromCatalog(kTable, kDoneCollectId));
    // Both buttons carry tag 0, which the base binds to close(): either one pays.
    return true;
}

void VideoRewardDonePopup::close() {
    if (isClosing()) return;
    // Taken before the base closes the popup, because the flight is added to the parent and both
    // of its end points are converted to the parent's space.
    engine::Node* parent = getParent();
    Popup::close();
    // The coins were stored when the video paid; these only show them landing.
    const engine::Vec2 from{static_cast<float>(layoutShiftX() + 640), 360};
    showCoinsShownFlight(parent, reward_frame::toNodeSpace(parent, from),
                       reward_frame::toNodeSpace(parent, CoinCounter::endPos), kVideoCoinOfferCoins);
}

// The order of the tests matters: videoCoinOfferCanShow() runs first and moves the stored count. A
// 13th ask that then meets entry kind 0, or an offer that is already open, is used up, and the
// next chance comes 13 asks later.
bool openVideoCoinOfferFromQueue(const PopupQueueContext& ctx) {
    // Every ask counts, whatever the entry kind.
    if (!videoCoinOfferCanShow() || ctx.entryKind == 0 || !ctx.home) return false;
    const std::string name = poolString(kVideoCoinOfferEntry);
    if (ctx.home->getChildByName(name)) return false;
    auto popup = VideoCoinOfferPopup::create();
    return popup && addPopupOnce(ctx.home, popup.get(), name);
}

namespace {

// Runs during static initialisation, so it only registers callbacks; scenes and popups are touched
// when those are called.
const bool kRegistered = [] {
    registerPopupCandidate(PopupQueueSlot::VideoCoinOffer, "video coin offer", openVideoCoinOfferFromQueue);
    registerVideoReward(kVideoCoinOfferKind, "video coin offer", [](HomeScene& home) {
        // Paid here, when the video pays: a kill before the done popup is tapped loses nothing.
        addCoins(kVideoCoinOfferCoins);
        // Removed directly and not through close(), so neither the closing frames nor
        // setQueued(true) run here.
        if (engine::Node* offer = home.getChildByName(poolString(kVideoCoinOfferEntry))) offer->removeFromParent();
        if (auto done = VideoRewardDonePopup::create()) home.addChild(done, 1, kVideoRewardDoneName);
    });
    return true;
}();

}  // namespace

}  // namespace game
