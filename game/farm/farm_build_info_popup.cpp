// The farm's build info popup and the chest reward box that leads to the area reward.
#include "game/farm/farm_build_info_popup.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_stars_popup.h"
#include "game/home/villa/villa_state.h"
#include "game/progress/items/item_icon.h"

namespace game {

// Shows the next farm part with its price, progress and rewards, and plays the completion that
// ends in the area reward. In the normal path, the build button pays for the part, closes the
// popup and hands the outcome to the map, which builds it shortly after. With isCompleted set,
// init instead starts a timed chain: the completed mark, then the chest box on the home scene,
// then the reward screen, after which the chest box closes the info popup and itself. The static
// flag carries that choice into init, so it has to be set before the popup is created.
bool FarmBuildingInfoPopup::isCompleted = false;

namespace {

constexpr const char* kTable = "fat_farm.csv";
enum Entry {
    kTitleBox = 5, kCloseButton = 7, kBuildButton = 3873, kPrice = 194, kTip = 377, kHintButton = 5927, kHintNode = 5928,
    kHintLine = 5929, kTwoRewards = 5931, kThreeRewards = 5932, kSlot = 2036, kPicture = 5911, kBar = 229,
    kChest = 1460, kSparkle = 387,
};
// kChapterName is the base of a run of ids with the chapter index added: chapter 3 reads text 85.
enum Text { kTipText = 78, kChapterName = 82 };

// Registers the reset hook during static initialisation; the bool exists only to give that call a
// place to run.
const bool kReset = (engine::addResetHook("farm build info", [] { FarmBuildingInfoPopup::isCompleted = false; }), true);

std::string progressText(int x, int y) { return std::to_string(x) + "/" + std::to_string(y); }

// The picture of a part: the chapter's sheet first, so its frame is found.
std::string partPicture(int n) {
    const std::string sheet = farmChapterSheet(getFarmChapterIndex());
    auto& cache = engine::SpriteFrameCache::instance();
    if (!sheet.empty() && !cache.isSpriteFramesWithFileLoaded(sheet)) cache.addSpriteFramesWithFile(sheet);
    return farmNextPartPicture(n);
}

}  // namespace

// Counts the leading rows whose part count has been reached, so the result is the index of the
// next reward. With thresholds 2, 5 and 9, a built count of 5 gives row 2 and a count of 1 gives
// row 0. Stopping at the first unreached row relies on the table being in ascending order of
// parts.
int FarmBuildingInfoPopup::rewardRow(int built) {
    int row = 0;
    for (const FarmPartReward& r : farmChapterRewardTable(getFarmChapterIndex())) {
        if (built < r.parts) break;
        ++row;
    }
    return std::min(row, 7);
}

bool FarmBuildingInfoPopup::init() {
    (void)kReset;
    PopupFrame frame;
    frame.backdropAlpha = 220;
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles), frame)) return false;
    const int c = getFarmChapterIndex();
    if (auto* close = dynamic_cast<engine::ui::Button*>(poolDescendant(root(), kCloseButton))) styleCloseButton(close);
    if (auto* build = dynamic_cast<engine::ui::Button*>(poolDescendant(root(), kBuildButton))) {
        build->setTag(kBuild);
        styleButton85(build);
        setLabelText(poolDescendant(build, kPrice), std::to_string(getNextFarmBuildCost()));
    }
    if (engine::Node* title = poolDescendant(root(), kTitleBox))
        setTextFromString(title->getChildByName("Text"), localizedFromCatalog(kTable, kChapterName + c));
    setTextFromString(poolDescendant(root(), kTip), localizedFromCatalog(kTable, kTipText));
    if (engine::Node* hint = poolDescendant(root(), kHintNode)) {
        // The timeline is run on the hint node and parked at frame 0; onButton later fetches it
        // from that node by its action tag, so it has to stay attached.
        if (auto line = engine::loadTimeline(poolString(kHintLine))) {
            hint->runAction(line);
            line->gotoFrameAndPause(0);
        }
    }
    if (auto* hint = dynamic_cast<engine::ui::Button*>(poolDescendant(root(), kHintButton))) hint->setTag(kHint);
    onTags({kBuild, kHint}, [this](int tag) { onButton(tag); });
    showRewards();
    showProgress();
    // Runs after showProgress because it replaces the label and picture set there.
    if (isCompleted) playCompleted();
    return true;
}

// Both groups are hidden first, so nothing is shown when the row lies past the end of the table or
// the reward has neither two nor three items.
void FarmBuildingInfoPopup::showRewards() {
    const int c = getFarmChapterIndex();
    const auto& table = farmChapterRewardTable(c);
    const int row = rewardRow(farmPartsBuilt(c));
    engine::Node* two = poolDescendant(root(), kTwoRewards);
    engine::Node* three = poolDescendant(root(), kThreeRewards);
    if (two) two->setVisible(false);
    if (three) three->setVisible(false);
    if (row >= static_cast<int>(table.size())) return;
    const auto& items = table[static_cast<std::size_t>(row)].items;
    engine::Node* group = items.size() == 2 ? two : items.size() == 3 ? three : nullptr;
    if (!group) return;
    group->setVisible(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Slot names count from 1, so item 0 goes into the slot ending in 1.
        engine::Node* slot = group->getChildByName(poolString(kSlot) + std::to_string(i + 1));
        if (!slot) continue;
        const auto [kind, amount] = items[i];
        if (auto icon = getItemIconNode(kind, amount, 20, false)) {
            icon->setScale(0.5f);
            // The icon's own text children are hidden because the amount is written to the slot's
            // "Text" node instead.
            for (const auto& child : icon->getChildren())
                if (dynamic_cast<engine::ui::Text*>(child.get())) child->setVisible(false);
            slot->addChild(icon, 0, "icon");
        }
        setLabelText(slot->getChildByName("Text"), farmRewardAmountText(kind, amount));
    }
}

// A chapter is shown as two halves, each with its own bar. With 20 parts the goal is 10: progress
// 10 reads 10/10, while 13 reads 3/10 and fills the bar to 30 percent. The test is "greater than",
// so a half that has just been finished shows as full and not as 0. A goal of 0 gives an empty bar
// instead of a division by zero.
void FarmBuildingInfoPopup::showProgress() {
    const int c = getFarmChapterIndex();
    const int goal = farmChapterPartCount(c) / 2;
    int x = farmAreaProgress(c);
    if (x > goal) x -= goal;
    setLabelText(find("Text_Progress"), progressText(x, goal));
    setNodePicture(poolDescendant(root(), kPicture), partPicture(0));
    setBarPercent(poolDescendant(root(), kBar), goal > 0 ? static_cast<float>(x) * 100.0f / static_cast<float>(goal) : 0);
    const int shown = farmShownChapter();
    // Building is offered only while the chapter on show is the current one and still has parts to
    // build.
    const bool offered = shown == c && !isFarmChapterComplete(shown);
    if (engine::Node* build = poolDescendant(root(), kBuildButton)) build->setVisible(offered && !isCompleted);
}

// Puts the popup into its finished state, with no build or close button, so the player cannot
// leave before the chest box appears. The label reads x/x over the whole chapter, unlike the
// half-chapter figures of showProgress. The mark appears after 0.667 s and the chest box 0.5 s
// later.
void FarmBuildingInfoPopup::playCompleted() {
    const int c = getFarmChapterIndex();
    const int x = std::min(farmAreaProgress(c), farmChapterPartCount(c));
    if (engine::Node* build = poolDescendant(root(), kBuildButton)) build->setVisible(false);
    if (engine::Node* close = poolDescendant(root(), kCloseButton)) close->setVisible(false);
    engine::Node* text = find("Text_Progress");
    setLabelText(text, progressText(x, x));
    setNodePicture(poolDescendant(root(), kPicture), partPicture(x));
    engine::Node* done = find("Node_Completed");
    runAfterDelay(this, [this, text, done] {
        if (text) text->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 30.0f), engine::Hide::create()));
        if (done) done->setVisible(true);
        if (timeline()) timeline()->gotoFrameAndPlay(30, 60, false);
        runAfterDelay(this, [done] {
            if (done) done->setVisible(false);
            HomeScene* home = HomeScene::current();
            if (auto box = Popup::create<FarmChestRewardPopup>(); box && home)
                addPopupOnce(home, box.get(), FarmChestRewardPopup::kNodeName, 1);
        }, 0.5f);
    }, 0.667f);
}

void FarmBuildingInfoPopup::onButton(int tag) {
    if (tag == kHint) {
        engine::Node* hint = poolDescendant(root(), kHintNode);
        auto* line = hint ? dynamic_cast<engine::Timeline*>(hint->getActionByTag(engine::kTimelineActionTag)) : nullptr;
        // A tap while the hint is open jumps to its last frames, 105 to 120; otherwise the whole
        // run from 0 to 120 is played, which ends with those same frames.
        if (hintShown_) {
            if (line) line->gotoFrameAndPlay(105, 120, false);
            hintShown_ = false;
        } else {
            hintShown_ = true;
            if (line) line->gotoFrameAndPlay(0, 120, false);
            // The earlier timer must go before a new one starts. If the hint is opened at 0 s,
            // closed at 1 s and reopened at 1.5 s, the first timer would clear hintShown_ at 2 s
            // with the hint still on screen, and the next tap would replay it instead of closing
            // it.
            stopActionByTag(21);
            auto clear = engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] { hintShown_ = false; }));
            clear->setTag(21);
            runAction(clear);
        }
        return;
    }
    if (tag != FarmBuildingInfoPopup::kBuild || !takeFirstTap(kBuild)) return;
    playSoundEffect(kClickSound);
    if (villaStarCount() < getNextFarmBuildCost()) {
        if (auto popup = FarmNotEnoughStarsPopup::create())
            addPopupOnce(getParent(), popup.get(), FarmNotEnoughStarsPopup::kNodeName);
        releaseTap(kBuild);
        return;
    }
    // Payment can still yield no outcome after the star check; the tap is then released and the
    // popup stays open. On success the tap stays taken, since the popup is closing.
    const auto outcome = payNextFarmPart();
    if (!outcome) {
        releaseTap(kBuild);
        return;
    }
    for (int entry : {int(kBuildButton), int(kCloseButton)})
        if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(root(), entry))) b->setEnabled(false);
    close();
    // The map builds it after the popup's close; the part is counted already.
    if (FarmMapLayer* map = FarmMapLayer::current())
        runAfterDelay(map, [outcome] {
            // The map is looked up again when the delay ends, and the outcome is captured by
            // value, so the callback does not depend on the popup.
            if (FarmMapLayer* m = FarmMapLayer::current()) m->buildNextFarmPart(*outcome);
        }, 1.0f / 3.0f);
}

FarmBuildingInfoPopup* openFarmBuildingInfoPopup(bool completed) {
    HomeScene* home = HomeScene::current();
    if (!home) return nullptr;
    const std::string name = poolString(FarmBuildingInfoPopup::kNamePoolEntry);
    // Tested before the flag is touched, so a refused opening leaves isCompleted as it was.
    if (home->getChildByName(name)) return nullptr;
    if (completed) FarmBuildingInfoPopup::isCompleted = true;
    auto popup = Popup::create<FarmBuildingInfoPopup>();
    if (!popup || !addPopupOnce(home, popup.get(), name)) return nullptr;
    return popup.get();
}

void closeFarmBuildingInfoPopup() {
    if (HomeScene* home = HomeScene::current())
        if (auto* popup = dynamic_cast<FarmBuildingInfoPopup*>(
                home->getChildByName(poolString(FarmBuildingInfoPopup::kNamePoolEntry))))
            popup->close();
}

// The whole show is one sequence on the chest node. The chest leaps to (640, 330) in 0.8 s while
// growing from 0.4 to 1.2, then plays its landing and opening frames. The sparkle follows at about
// 1.33 s, the reward screen at about 1.83 s, and both popups close at about 2.03 s.
bool FarmChestRewardPopup::init() {
    PopupFrame frame;
    frame.openTo = 30;
    if (!Popup::init(poolString(kScenePoolEntry), frame)) return false;
    auto chest = engine::loadSceneWithTimeline(poolString(kChest));
    if (!chest) return true;
    engine::Node* box = root();
    box->addChild(chest.root, 5, "Chest");
    chest.root->setPosition(236, 188);
    chest.root->setScale(0.4f);
    // The callbacks capture this counted reference, which keeps the timeline alive until they have
    // run.
    engine::RefPtr<engine::Timeline> line = chest.timeline;
    line->gotoFrameAndPause(95);
    const engine::Vec2 centre{640, 360};
    chest.root->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.8f, centre + engine::Vec2{0, -30}, 150, 1),
                              engine::ScaleTo::create(0.8f, 1.2f)),
        engine::CallFunc::create([line] {
            line->gotoFrameAndPlay(95, 111, false);
            playSoundEffect("glassIsLan_com_range");
        }),
        engine::DelayTime::create(0.2667f), engine::CallFunc::create([line] { line->gotoFrameAndPlay(200, 255, false); }),
        engine::DelayTime::create(0.2667f),
        engine::CallFunc::create([box, centre] {
            playSoundEffect("toppart");
            if (engine::RefPtr<engine::Node> sparkle = engine::loadSceneFile(poolString(kSparkle))) {
                sparkle->setPosition(centre);
                box->addChild(sparkle, 6);
                sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::RemoveSelf::create()));
            }
        }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            // The reward screen is added to the parent, not to this popup, so it survives the
            // close 0.2 s later.
            playSoundEffect("thusactually");
            openFarmAreaRewardPopup(getParent());
        }),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] {
            closeFarmBuildingInfoPopup();
            close();
        })));
    return true;
}

}  // namespace game
