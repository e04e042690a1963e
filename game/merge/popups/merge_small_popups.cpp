// The island reward, help pages, build help, waiting items and chests, welcome back and daily chest popups.
#include "game/merge/popups/merge_small_popups.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/board/merge_info_bar.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Pays out and presents what a merge player is owed: island coins, waiting chests, queued board
// items and a welcome-back gift, alongside two help popups and a rewarded-video offer. The free
// functions change the stored state, while the popups call them and animate pictures as
// decoration, so a flight never carries the payment itself. Flying pictures are moved off the
// popup onto the merge screen or the board, which lets them finish after the popup has gone.
// Methods that pay are guarded by a flag or a first-tap check, because taps, timers and the
// popup's removal can lead to the same payment.
std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

// The title exists twice in the layout, as a picture and as text. Language index 0 shows the
// picture and every other index shows the text, so the two are never visible together. Either node
// may be null.
void titleByLanguage(engine::Node* text, engine::Node* picture) {
    const bool pictureShows = storedLanguageIndex() == 0;
    if (text) text->setVisible(!pictureShows);
    if (picture) picture->setVisible(pictureShows);
}

// Returns a world position 84 to the left of the coin counter. If the merge screen or one of the
// named nodes is not found, the fallback {980, 670} is used, which gives {896, 670}.
engine::Vec2 coinTarget() {
    auto* screen = dynamic_cast<Popup*>(mergePopupParent());
    engine::Node* coins = screen && screen->root() ? screen->root()->getChildByName("Node_Top") : nullptr;
    coins = coins ? coins->getChildByName("Node_CoinCounter") : nullptr;
    const engine::Vec2 at = coins ? coins->convertToWorldSpace({0, 0}) : engine::Vec2{980, 670};
    return {at.x - 84, at.y};
}

// A picture flies from its world place to a point 100 above the board's chest target, then goes.
void flyToBoard(engine::Node* picture, float delay) {
    engine::Node* screen = mergePopupParent();
    if (!picture || !screen) return;
    // Removing the picture from its parent can drop the last reference to it, so this one keeps it
    // alive until the screen has taken it as a child.
    engine::RefPtr<engine::Node> keep(picture);
    // The world position has to be read while the picture still hangs on its old parent, since it
    // depends on that parent's transform. It is then converted to the screen's space, so the
    // picture does not jump when it changes parent.
    const engine::Vec2 world = picture->convertToWorldSpace({0, 0});
    picture->removeFromParent();
    picture->setPosition(screen->convertToNodeSpace(world));
    screen->addChild(picture, 150);
    // Used as the target when the chest node cannot be found under the merge screen.
    engine::Vec2 to{1060, 350};
    if (auto* popup = dynamic_cast<Popup*>(screen); popup && popup->root())
        if (engine::Node* side = popup->root()->getChildByName("Node_Side"))
            if (engine::Node* chests = side->getChildByName("Node_Chests")) to = screen->convertToNodeSpace(chests->convertToWorldSpace({0, 100}));
    const engine::Vec2 c = randomCurveControlPoint(picture->getPosition(), to);
    // The same point serves as both Bezier control points. The flight and the shrinking share 0.7
    // seconds after the delay, so a delay of 0.5 removes the picture after 1.2 seconds. ScaleBy
    // multiplies the present scale: a picture at 0.5 ends at 0.15.
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::ScaleBy::create(0.7f, 0.3f), engine::BezierTo::create(0.7f, c, c, to)),
        engine::RemoveSelf::create()));
}

// Indexed by chest kind, so the index must stay within 0 to 2, the range takeWaitingChests()
// returns.
const char* const kChestPictures[3] = {"everybody/chain/tired/coff_moscow.png", "everybody/chain/tired/chest2.png",
                                       "everybody/chain/tired/chest3.png"};

}  // namespace

float islandRewardTextScale(int coins) { return coins > 999999 ? 0.7f : coins > 99999 ? 0.9f : 1.0f; }

// Has no guard of its own against a second call: the popup's claimed_ flag keeps it to one
// payment. The coins are added in every season, and what follows depends on the season.
void claimIslandReward(int coins) {
    addCoins(coins);
    const int index = currentBuildIndex();
    // Index 3 still moves on to 4; from 4 upwards the index stays and only the coins are paid.
    if (mergeSeason() == 0 && index <= 3) {
        setCurrentBuildIndex(index + 1);
        // An open build popup is switched to the new build directly. When there is no merge screen
        // or no such popup, the cast yields null and the step is skipped.
        if (auto* build = dynamic_cast<MergeBuildPopup*>(mergePopupParent() ? mergePopupParent()->getChildByName("LayerMergeBuild") : nullptr))
            build->selectBuild(index + 1, true);
        // Posted after the new index is stored, so an observer that reads the current build
        // already gets the new one.
        engine::Notifications::instance().post("merge_build_item_finish");
    } else if (mergeSeason() == 1) {
        // Paid with the coins, so a relaunch never pays this island twice.
        setIslandRewardIndex(currentIslandIndex());
        // The first islands' pink chest is earned here; its popup after the close pays it.
        if (currentIslandIndex() <= 1) earnMergePinkChest();
    }
}

// Returns the kinds that had chests waiting, not how many. With 2, 0 and 1 in slots 52, 53 and 54,
// it adds two chests of kind 0 and one of kind 2 and returns {0, 2}. The slots are zeroed on the
// way, so a second call returns an empty list.
std::vector<int> takeWaitingChests() {
    std::vector<int> kinds;
    for (int kind = 0; kind < 3; ++kind) {
        const int n = getMergeConfig(52 + kind);
        if (n <= 0) continue;
        kinds.push_back(kind);
        changeMergeChestCount(n, kind);
        setMergeConfig(52 + kind, 0);
    }
    return kinds;
}

std::vector<MergeItemData> placeWaitingItems() {
    std::vector<MergeItemData> placed;
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // Without a board the queue is left untouched, so the items wait for a later call.
    if (!board) return placed;
    // This is a copy, so clearing and refilling the queue below does not disturb the loop.
    const auto queued = pendingMergeItems();
    std::vector<MergeItemData> left;
    for (const auto& item : queued) {
        // An item counts as placed only if a cell is free and the board accepts it. A refused item
        // goes to the list that is queued again, in its old order.
        if (board->freeCellCount() > 0 && board->placeItemRandomly(item.kind, item.level, {})) placed.push_back(item);
        else left.push_back(item);
    }
    // The queue keeps exactly the items that found no cell.
    clearPendingMergeItems();
    for (const auto& item : left) queueMergeItemToAdd(item.kind, item.level);
    return placed;
}

// ---- island reward ----

bool MergeIslandRewardPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_sys_yellow";
    f.openTo = 55;
    if (!Popup::init(poolString(kPoolMergeIslandReward), f)) return false;
    // The sum is read once and used for both the count-up and the payment, so the player is paid
    // exactly the figure shown at the end.
    coins_ = mergeIslandRewardCoins();
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(434));
    titleByLanguage(title, find("Image_Title"));
    setTextFromString(find("Text_1"), fatMerge(435));
    setTextFromString(find("Text_2"), fatMerge(436));
    setTextFromString(find("Text_Coins"), formatThousands(0));
    if (auto* claim = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
        styleButton85(claim);
        setTextFromString(claim->getChildByName("Text"), fatMerge(437));
        // The button stays disabled and shrunk to nothing until the last step of countUp() brings
        // it back.
        claim->setEnabled(false);
        claim->setScale(0);
    }
    onTags({1}, [this](int) { claim(); });
    // 120 steps at 60 a second make the count last about two seconds.
    schedule([this](float) { countUp(); }, 1.0f / 60, "count_up");
    return true;
}

// Runs one step per scheduled call, with k going from 0 to 119. Steps 0 to 118 show a rolling
// approximation, and step 119 shows the exact sum, enables the claim button and stops the
// schedule.
void MergeIslandRewardPopup::countUp() {
    if (step_ >= 120) return;
    engine::Node* text = find("Text_Coins");
    const int k = step_++;
    if (k < 119) {
        // The division comes first, so the remainder is dropped until the final step. With 5000
        // coins a share is 41, and at k = 59 c is 2460. Its last two digits are then replaced by
        // 59 * 37 % 100 = 83, so the text reads 2483.
        const int c = static_cast<int>(static_cast<long long>(coins_) / 120 * (k + 1));
        // The lower digits roll until the last step.
        setTextFromString(text, formatThousands(c - c % 100 + (k * 37) % 100));
    } else {
        setTextFromString(text, formatThousands(coins_));
        if (text) text->setScale(islandRewardTextScale(coins_));
        if (auto* claim = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
            claim->setEnabled(true);
            claim->runAction(engine::ScaleTo::create(0.3f, 1.0f));
        }
        unschedule("count_up");
    }
    // Halfway through the count a single particle burst is attached to the text; it removes itself
    // when it finishes.
    if (k == 59 && text) {
        if (auto fx = engine::ParticleSystem::create("happily/hot_healthily.plist")) {
            fx->setPosition(text->getContentSize().width / 2, 38);
            fx->setAutoRemoveOnFinish(true);
            text->addChild(fx);
        }
    }
}

// claimed_ is set before anything is paid, so a repeated tap cannot reach the payment again.
void MergeIslandRewardPopup::claim() {
    if (claimed_ || !takeFirstTap(1)) return;
    claimed_ = true;
    if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) b->setEnabled(false);
    playSoundEffect("glassIsLan_cop_parser");
    // Paid with the claim; the coins only fly.
    claimIslandReward(coins_);
    // Must be registered before close() is called below, as it is the step that follows the
    // closing in season 1.
    if (mergeSeason() == 1) setOnClosed(continueAfterIslandRewardV2);
    // The flight is given to the merge screen and not to this popup, which is about to close.
    if (engine::Node* screen = mergePopupParent())
        showCoinsShownFlight(screen, {static_cast<float>(screenSize) / 2, 360}, coinTarget(), coins_);
    close();
}

// ---- help pages ----

bool MergeHelpPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    // Season 0 has its own layout, and every other season uses the seaside one. The node names
    // looked up below are the same for both.
    if (!Popup::init(poolString(mergeSeason() != 0 ? kPoolMergeHelpSeaside : kPoolMergeHelp), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromId(title, 409);
    titleByLanguage(title, find("Image_Title"));
    setTextFromIdArg(find("Text_1"), 410, 3);
    setTextFromIdArg(find("Text_2"), 411, 3);
    setTextFromIdArg(find("Text_3"), 412, 4);
    return true;
}

void MergeHelpPopup::close() {
    // A second call while the popup is closing would otherwise schedule the start guide twice.
    if (isClosing()) return;
    Popup::close();
    // The board is looked up when the delay ends, not when it starts, because it may be gone by
    // then. The callback captures nothing from the popup.
    runAfterDelay(this, [] {
        if (MergeBoardPanel* board = MergeBoardPanel::instance()) board->showStartGuide();
    }, 0.3f);
}

bool MergeBuildHelpPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    if (!Popup::init(poolString(kPoolMergeBuildHelp), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(409));
    titleByLanguage(title, find("Image_Title"));
    setTextFromString(find("Text_1"), fatMerge(430));
    setTextFromString(find("Text_2"), fatMerge(431));
    setTextFromString(find("Text_3"), fatMerge(432));
    engine::Node* extra = find("Text_4");
    // The fourth text belongs to season 0 alone; in other seasons it is hidden and left unfilled.
    if (extra) extra->setVisible(mergeSeason() == 0);
    if (mergeSeason() == 0) setTextFromString(extra, fatMerge(99));
    return true;
}

// ---- waiting chests and items ----

bool MergePlateAddChestPopup::init() {
    PopupFrame f;
    f.openTo = 120;
    f.backdropAlpha = 170;
    // A failed load returns before the chests are taken, so they stay in their waiting slots.
    if (!Popup::init(poolString(kPoolMergePlateAddChest), f)) return false;
    // The chests are stored as the popup opens; the pictures only show them on their way.
    const auto kinds = takeWaitingChests();
    engine::Node* row = find("Node_Chests");
    const int n = static_cast<int>(kinds.size());
    for (int i = 0; i < n && row; ++i) {
        auto picture = engine::Sprite::create(kChestPictures[kinds[static_cast<std::size_t>(i)]]);
        picture->setName("Chest_" + std::to_string(kinds[static_cast<std::size_t>(i)]));
        // Centres the row around x = 0 with 180 between pictures: two chests stand at -90 and 90,
        // three at -180, 0 and 180.
        picture->setPosition(180.0f * (static_cast<float>(i) - static_cast<float>(n - 1) / 2), 0);
        row->addChild(picture);
        shown_.push_back(picture.get());
    }
    runAfterDelay(this, [this] {
        // Each flight takes 1.2 seconds, yet the popup goes after 0.333. That works because
        // flyToBoard() has moved the pictures to the merge screen by then.
        for (auto* p : shown_) flyToBoard(p, 0.5f);
        // The pictures remove themselves after flying, so the raw pointers must not be kept.
        shown_.clear();
        runAfterDelay(this, [this] { removeFromParent(); }, 0.333f);
    }, 1.667f);
    return true;
}

bool MergePlateAddItemPopup::init() {
    PopupFrame f;
    f.openTo = 120;
    if (!Popup::init(poolString(kPoolMergePlateAddItemPopup), f)) return false;
    engine::Node* row = find("Node_Items");
    // Only pictures are made here. The queue stays as it is until onOpened() places the items, so
    // closing before that loses nothing.
    const auto items = pendingMergeItems();
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n && row; ++i) {
        auto picture = engine::Sprite::create(mergeItemPictureName(items[static_cast<std::size_t>(i)].kind, items[static_cast<std::size_t>(i)].level));
        // Eight pictures to a row, 110 apart and centred. Item 9 has i % 8 = 1, so it sits at x =
        // -275 in the lower row.
        picture->setPosition(110.0f * (static_cast<float>(i % 8) - 3.5f), i < 8 ? 0.0f : -110.0f);
        row->addChild(picture);
    }
    return true;
}

void MergePlateAddItemPopup::onOpened() {
    MergeBoardPanel* board = MergeBoardPanel::instance();
    engine::Node* row = find("Node_Items");
    const auto placed = placeWaitingItems();
    // Each placed item is on the board and stored; its picture flies onto the cell.
    if (board && row) {
        const auto& pictures = row->getChildren();
        std::size_t next = 0;
        for (std::size_t i = 0; i < placed.size() && next < pictures.size(); ++i, ++next) {
            engine::RefPtr<engine::Node> pic(pictures[next]);
            const engine::Vec2 world = pic->convertToWorldSpace({0, 0});
            pic->removeFromParent();
            pic->setPosition(board->convertToNodeSpace(world));
            board->addChild(pic, 100);
            MergeBoardItem* target = nullptr;
            for (int r = 0; r < kMergeRows && !target; ++r)
                for (int c = 0; c < kMergeColumns && !target; ++c) {
                    MergeBoardItem* it = board->itemAt(c, r);
                    if (it->item() == placed[i]) target = it;
                }
            // When no matching item is found on the board, the picture stays where it is and only
            // changes scale.
            const engine::Vec2 to = target ? target->cellPosition() : pic->getPosition();
            pic->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                    engine::Spawn::create(engine::MoveTo::create(0.5f, to), engine::ScaleTo::create(0.5f, kMergeItemPictureScale)),
                                                    engine::RemoveSelf::create()));
        }
    }
    // Runs even if nothing was placed or there is no board. The flights take one second in all, so
    // they end before the popup closes.
    runAfterDelay(this, [this] { close(); }, 1.6666666f);
}

// ---- welcome back ----

bool MergeWelcomeBackPopup::init() {
    PopupFrame f;
    if (!Popup::init(poolString(kPoolMergeWelcomeBack), f)) return false;
    // Drops the callback on the last frame and holds frame 0, because run() plays the timeline
    // itself once the guide has been tapped.
    timeline()->clearLastFrameCallFunc();
    timeline()->gotoFrameAndPause(0);
    setTextFromString(find("Text_Title"), fatMerge(50));
    observe("guide_taped", [this](engine::Ref*) { run(); });
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    // Without the guide step there is no tap to wait for: the gift comes at once.
    if (!guide || !guide->showMergeGuideText49()) runAfterDelay(this, [this] { run(); }, 0.0f);
    return true;
}

// Can be reached from the guide notification or from the delayed call in init(); started_ lets
// just the first one through.
void MergeWelcomeBackPopup::run() {
    if (started_) return;
    started_ = true;
    timeline()->gotoFrameAndPlay(0, 70, false);
    // The gift starts to fly at 1.0 second and is granted at 1.7, after which the popup removes
    // itself. The picture needs 0.9 seconds, so it lands at about 1.9, by then a child of the
    // merge screen.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                           if (engine::Node* gift = find("Image_Gift")) flyToBoard(gift, 0.2f);
                                       }),
                                       engine::DelayTime::create(0.7f), engine::CallFunc::create([this] { grant(); }),
                                       engine::RemoveSelf::create()));
}

// Called from the sequence in run() and again from onExit(); granted_ makes the second call do
// nothing. Clearing the key ends the debt, and two chests of kind 0 are added.
void MergeWelcomeBackPopup::grant() {
    if (granted_) return;
    granted_ = true;
    engine::Settings::instance().setInt(kMergeWelcomeBackKey, 0);
    changeMergeChestCount(2, 0);
}

// If the popup leaves before the tap, started_ is false and nothing is granted, so the stored key
// still marks the gift as owed.
void MergeWelcomeBackPopup::onExit() {
    // Cut short after the tap: the gift is still given, once.
    if (started_) grant();
    Popup::onExit();
}

// ---- daily chest ----

bool MergeDailyChestPopup::init() {
    if (!Popup::init(poolString(kPoolMergeDailyChestPopup))) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    // Starts in the plain chest state, with cell_ at -1, until a caller passes a board item.
    setDailyChestItem(nullptr);
    if (auto* video = dynamic_cast<engine::ui::Button*>(find("Button_Video"))) styleButton85(video);
    onTags({1}, [this](int) {
        playSoundEffect(kClickSound);
        if (!takeFirstTap(1)) return;
        // The cell waits in the store, so a video watched after a relaunch still frees it.
        if (cell_ >= 0) engine::Settings::instance().setInt("merge_video_bubble_cell", cell_);
        // The kind is worked out at the tap, so it follows the last item set. The cell is stored
        // before the request goes out.
        requestRewardedVideo(videoKind());
        close();
    });
    return true;
}

// Null and an item of kind 0 both mean there is no item. Otherwise row and column are packed into
// one number: row 2, column 5 becomes 25. This stays unambiguous only while columns are below 10.
void MergeDailyChestPopup::setDailyChestItem(const MergeBoardItem* item) {
    cell_ = item && item->kind() != 0 ? item->row() * 10 + item->column() : -1;
    engine::Node* picture = find("Image_Item");
    if (!picture) return;
    if (cell_ >= 0) {
        setNodePicture(picture, mergeItemPictureName(item->kind(), item->level()));
        picture->setScale(0.7f);
    } else {
        setNodePicture(picture, "everybody/chain/tired/coff_moscow.png");
        picture->setScale(0.55f);
    }
}

// Derived from cell_ and not stored separately, so the picture shown and the video requested
// cannot disagree.
int MergeDailyChestPopup::videoKind() const { return cell_ >= 0 ? kMergeBubbleVideo : kMergeDailyChestVideo; }

}  // namespace game
