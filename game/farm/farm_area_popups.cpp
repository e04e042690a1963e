// The farm progress bar, the area reward popup, the area welcome popup and the area done overlay.
#include "game/farm/farm_area_popups.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_build_info_popup.h"
#include "game/farm/farm_list_popup.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_produce_state.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows farm progress and leads the player from a finished step to the next. The bar displays
// stars spent against the chapter's total. The reward popup grants the items for a part count,
// clears the stored debt, then opens the welcome popup if FarmBuildingInfoPopup::isCompleted is
// set, or else scrolls the map to the next part. Leaving the welcome popup sends a star to the bar
// and replays the area. The area done overlay runs by itself and removes itself after a second.
constexpr const char* kTable = "fat_farm.csv";
constexpr const char* kOwedKey = "farm_reward_claim";
enum Entry {
    kBarButton = 50, kGoodsA = 5990, kGoodsB = 5991, kNameA = 5992, kNameB = 5993, kBar = 229, kPanel = 3,
    kContent = 4, kClaim = 714, kSideLeft = 881, kSideRight = 882, kSlots = 226, kSlot = 884, kSlotText = 885,
    kWelcomeButton = 44, kCharacter = 477, kTitleHolder = 375, kTitle = 866, kTitlePicture = 5, kTitleText = 6,
};
// Row numbers in kTable, except kClaimCaption, which is a text id for setTextFromId. Goods names
// come in pairs per chapter: chapter 2 reads rows 106 and 107.
enum Text { kGoodsName = 102, kAreaTitle = 75, kContinue = 76, kClaimCaption = 310 };
constexpr engine::Vec2 kCoinsTo{45, 612};
constexpr int kCoinKind = 11;

}  // namespace

// ---- progress bar ----

int farmSpentStars(int chapter, int parts) {
    // Adds the costs of parts 0 to parts - 1, so 0 parts give 0.
    int sum = 0;
    for (int i = 0; i < parts; ++i) sum += farmPartCost(chapter, i);
    return sum;
}

// Looks the bar up by node name under the current home scene, so it is null without a home or
// before attach has named the bar and put it in the tree.
FarmProgressBar* FarmProgressBar::current() {
    HomeScene* home = HomeScene::current();
    engine::Node* found = home ? home->findDescendantByName(kNodeName) : nullptr;
    return dynamic_cast<FarmProgressBar*>(found);
}

// Binds the bar to its layout node and becomes that node's child. A null node leaves it unnamed
// and outside the scene. The button, bar and text may each be missing from the layout; the refresh
// copes with that.
void FarmProgressBar::attach(engine::Node* node, engine::Node* parent) {
    node_ = node;
    if (!node_) return;
    setName(kNodeName);
    if (auto line = engine::loadTimeline(poolString(kScenePoolEntry))) {
        node_->runAction(line);
        line->gotoFrameAndPause(0);
    }
    // A node that already sits in a scene keeps its parent.
    if (parent && !node_->getParent()) parent->addChild(node_);
    node_->addChild(this);
    auto* button = dynamic_cast<engine::ui::Button*>(poolDescendant(node_, kBarButton));
    button_ = button;
    bar_ = button ? button->getChildByName(poolString(kBar)) : nullptr;
    text_ = bar_ ? bar_->getChildByName("Text") : nullptr;
    if (button) {
        button->setTouchEnabled(true);
        button->setPressedActionEnabled(true);
        button->setPressedScale(0.95f);
        button->setPressedColor({180, 180, 180});
        button->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // Acts on release, and ignores the tap while the farm map has touch locked.
            if (type != engine::ui::Widget::TouchEventType::Ended || isFarmMapTouchLocked()) return;
            playSoundEffect(kClickSound);
            openFarmListPopup();
        });
    }
    // The shown values are filled in before the first refresh, so it normally finds no change in
    // the spent stars and sets the bar without a slide.
    shownChapter_ = getFarmChapterIndex();
    shownSpent_ = farmSpentStars(shownChapter_, farmPartsBuilt(shownChapter_));
    shownTotal_ = getFarmChapterTotalCost();
    refreshFarmProgressBar();
}

void FarmProgressBar::refreshFarmProgressBar() {
    // The chapter and total come from the previous refresh. After a chapter change, the first
    // refresh still draws the old chapter, so its bar can fill up, and the next one draws the new
    // chapter.
    const int c = shownChapter_ == -1 ? farmShownChapter() : shownChapter_;
    const int n = farmChapterPartCount(c);
    const int p = farmPartsBuilt(c);
    if (button_) {
        setNodePicture(button_->getChildByName(poolString(kGoodsA)), farmGoodsPicture(2 * c));
        setNodePicture(button_->getChildByName(poolString(kGoodsB)), farmGoodsPicture(2 * c + 1));
        const int names[2] = {kNameA, kNameB};
        for (int i = 0; i < 2; ++i)
            if (engine::Node* holder = button_->getChildByName(poolString(names[i])))
                setTextFromString(holder->getChildByName("Text"), localizedFromCatalog(kTable, kGoodsName + 2 * c + i));
    }
    // A built count above the number of parts is cut to n - 1: with 8 parts and a count of 9, the
    // first 7 are added up. A count of exactly 8 adds all 8.
    const int spent = farmSpentStars(c, p > n ? n - 1 : p);
    setLabelText(text_, std::to_string(spent) + "/" + std::to_string(shownTotal_));
    // A damaged record with no total shows an empty bar.
    if (spent == 0 || shownTotal_ <= 0) {
        setBarPercent(bar_, 0);
    } else {
        // The bar starts from the old value and slides to the new one. With 20 shown, 35 spent and
        // a total of 100 it is set to 20 % and moves to 35 % in 0.3 s.
        setBarPercent(bar_, static_cast<float>(shownSpent_) * 100.0f / static_cast<float>(shownTotal_));
        if (spent != shownSpent_ && bar_) {
            // Ends a slide still running from an earlier refresh, which would otherwise pull the
            // bar to its own target.
            bar_->stopAllActions();
            bar_->runAction(engine::ui::LoadingBarTo::create(0.3f, static_cast<float>(spent) * 100.0f / static_cast<float>(shownTotal_)));
        }
    }
    // Saved last, because the drawing above needs the previous chapter and total.
    shownChapter_ = getFarmChapterIndex();
    shownTotal_ = getFarmChapterTotalCost();
    shownSpent_ = spent;
}

void FarmProgressBar::flyStarToFarmProgressBar() {
    engine::Node* parent = node_ ? node_->getParent() : nullptr;
    if (!parent) return;
    const engine::Vec2 start{static_cast<float>(layoutShiftX()) + 640, 360};
    engine::Node* star = playParticleAt(parent, "geography/glassIsLan_vee_infinite.plist", start);
    // The star's action holds this reference, so the bar still exists when the refresh runs, even
    // if its node has left the scene by then.
    engine::RefPtr<FarmProgressBar> self(this);
    const auto refresh = engine::CallFunc::create([self] { self->refreshFarmProgressBar(); });
    // Without the particle there is no action to carry the refresh, so it happens at once.
    if (!star) {
        refreshFarmProgressBar();
        return;
    }
    // The refresh comes 1 s after the start: 0.2 s of waiting and 0.8 s of flight. The star then
    // stays 0.3 s before it hides.
    star->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::EaseSineIn::create(engine::BezierTo::create(0.8f, {start.x + 100, 360}, {499, 670}, {399, 670})),
        refresh, engine::DelayTime::create(0.3f), engine::Hide::create()));
}

engine::RefPtr<FarmProgressBar> attachFarmProgressBar(engine::Node* node, engine::Node* parent) {
    auto bar = FarmProgressBar::create();
    bar->attach(node, parent);
    return bar;
}

void refreshFarmProgressBar() {
    if (FarmProgressBar* bar = FarmProgressBar::current()) bar->refreshFarmProgressBar();
}
void flyStarToFarmProgressBar() {
    if (FarmProgressBar* bar = FarmProgressBar::current()) bar->flyStarToFarmProgressBar();
}

// ---- the owed reward ----

FarmOwedReward farmOwedReward() {
    // One integer holds both numbers as chapter * 100 + parts, so 203 is chapter 2 with 3 parts,
    // and parts must stay below 100. A negative value means nothing is owed.
    const int v = getStoredInt(kOwedKey, -1);
    if (v < 0) return {};
    return {v / 100, v % 100};
}
void setFarmOwedReward(int chapter, int parts) { storeInt(kOwedKey, chapter * 100 + parts); }
void clearFarmOwedReward() { storeInt(kOwedKey, -1); }

// ---- area reward popup ----

engine::Vec2 FarmAreaRewardPopup::rewardSlotPosition(int k, int n) {
    // Rows are centred on x 0 with a step of 210; an even count needs half a step more. Three
    // items stand at -210, 0 and 210, four at -315, -105, 105 and 315. Above six, the first six
    // fill an upper row from -525 to 525 and the rest are centred below: with eight, the last two
    // stand at -105 and 105.
    const float even = n % 2 == 0 ? 105.0f : 0.0f;
    if (n <= 6) return {static_cast<float>((k - n / 2) * 210) + even, 30};
    if (k < 6) return {static_cast<float>(210 * k - 525), 130};
    return {static_cast<float>((k - n / 2 - 3) * 210) + even, -60};
}

bool openFarmAreaRewardPopup(engine::Node* parent) {
    if (!parent || parent->getChildByName(FarmAreaRewardPopup::kNodeName)) return false;
    auto popup = Popup::create<FarmAreaRewardPopup>();
    return popup && addPopupOnce(parent, popup.get(), FarmAreaRewardPopup::kNodeName, 1);
}

bool FarmAreaRewardPopup::init() {
    // The owed entry, else the shown chapter's parts built in the current chapter's list.
    const FarmOwedReward owed = farmOwedReward();
    // A stored debt decides both the chapter and the part count; the live farm state counts only
    // when there is none.
    const int chapter = owed.chapter >= 0 ? owed.chapter : getFarmChapterIndex();
    const int parts = owed.chapter >= 0 ? owed.parts : farmPartsBuilt(farmShownChapter());
    for (const FarmPartReward& r : farmChapterRewardTable(chapter))
        if (r.parts == parts) items_ = r.items;
    if (items_.empty()) {
        ENGINE_LOG_INFO("farm: no part-count reward at %d parts of chapter %d", parts, chapter);
        return false;
    }
    // claim() grants from items_ too, so what is granted matches what the slots can show.
    if (items_.size() > kMaxSlots) items_.resize(kMaxSlots);
    PopupFrame frame;
    frame.openTo = 0;
    frame.backdropAlpha = 220;
    frame.closeSound.clear();
    if (!Popup::init(poolString(kScenePoolEntry), frame)) return false;
    engine::Node* panel = poolDescendant(root(), kPanel);
    const float shift = static_cast<float>(layoutShiftX());
    // Moves the side pieces outward by the layout shift, so they follow the screen edges.
    if (engine::Node* left = poolDescendant(panel, kSideLeft)) left->setPositionX(left->getPositionX() - shift);
    if (engine::Node* right = poolDescendant(panel, kSideRight)) right->setPositionX(right->getPositionX() + shift);
    button_ = poolDescendant(panel, kClaim);
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
        styleButton85(b);
        setTextFromId(b->getChildByName("Text"), kClaimCaption);
        bindButton(b, [this](int) { claim(); });
    }
    engine::Node* slots = poolDescendant(panel, kSlots);
    const int n = static_cast<int>(items_.size());
    // Runs over all slots of the layout, not just the filled ones, so that the unused ones get
    // hidden.
    for (int k = 0; k < kMaxSlots; ++k) {
        engine::Node* slot = slots ? slots->getChildByName(poolString(kSlot) + std::to_string(k + 1)) : nullptr;
        if (!slot) continue;
        slot->setVisible(k < n);
        if (k >= n) continue;
        slot->setPosition(rewardSlotPosition(k, n));
        const auto [kind, amount] = items_[static_cast<std::size_t>(k)];
        engine::Node* text = slot->getChildByName(poolString(kSlotText));
        setLabelText(text, farmRewardAmountText(kind, amount));
        engine::RefPtr<engine::Node> icon = getItemIconNode(kind, amount, 10, false);
        if (!icon) icon = engine::Node::create();
        // The slot has its own amount label, so texts that are direct children of the icon are
        // hidden.
        for (const auto& child : icon->getChildren())
            if (dynamic_cast<engine::ui::Text*>(child.get())) child->setVisible(false);
        icon->setScale(0.2f);
        slot->addChild(icon, 1, "icon");
        icon->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f), engine::ScaleTo::create(0.15f, 1.3f),
                                                 engine::ScaleTo::create(0.12f, 1.1f)));
        if (text) {
            text->setScale(0.1f);
            text->runAction(engine::Sequence::create(engine::DelayTime::create(0.12f), engine::ScaleTo::create(0.15f, 1.2f),
                                                     engine::ScaleTo::create(0.12f, 1.0f)));
        }
        // claim() pairs icons_[i], texts_[i] and items_[i] by index, so both lists grow together,
        // even with a null text. This relies on the layout having slots 1 to n.
        icons_.push_back(icon.get());
        texts_.push_back(text);
    }
    // The opening plays in two parts: frames 0 to 45 after 0.02 s, then 120 to 155 another 0.37 s
    // later.
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(0, 45, false);
        runAfterDelay(this, [this] {
            if (timeline()) timeline()->gotoFrameAndPlay(120, 155, false);
        }, 0.37f);
    }, 0.02f);
    return true;
}

void FarmAreaRewardPopup::claim() {
    // Later taps end here, before the grant, so the items are given once per popup.
    if (!takeFirstTap(kClaim)) return;
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) b->setEnabled(false);
    // Granted and the debt cleared in one step; the flights below only show it.
    for (const auto& [kind, amount] : items_) grantItem(kind, amount);
    clearFarmOwedReward();
    const engine::Vec2 target = button_ ? button_->convertToWorldSpace({button_->getContentSize().width / 2,
                                                                         button_->getContentSize().height / 2})
                                        : engine::Vec2{640, 130};
    float at = 0;
    starts_.clear();
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        engine::Node* icon = icons_[i];
        const engine::Vec2 from = icon->convertToWorldSpace({0, 0});
        // Seconds of flight at 1280 units per second: an icon 640 units away takes 0.5 s.
        const float flight = pointDistance(from, target) / 1280.0f;
        starts_.push_back(at);
        const int kind = items_[i].first;
        const int amount = items_[i].second;
        // Keeps the icon alive for the delayed coin step, which uses it after this loop has ended.
        engine::RefPtr<engine::Node> keep(icon);
        if (kind == kCoinKind) {
            // Coins fly to kCoinsTo instead of the button. The amount is passed for display, since
            // the grant was made above.
            runAfterDelay(this, [this, keep, from, amount] {
                showCoinsShownFlight(getParent(), from, kCoinsTo, amount);
                keep->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Hide::create()));
            }, at);
        } else {
            // MoveTo works in the icon's parent's coordinates, so the world target is converted
            // for each slot.
            const engine::Vec2 local = icon->getParent()->convertToNodeSpace(target);
            icon->runAction(engine::Sequence::create(
                engine::DelayTime::create(at), engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
                engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.2f, 1.3f),
                engine::EaseSineIn::create(engine::Spawn::create(engine::MoveTo::create(flight, local),
                                                                 engine::ScaleTo::create(flight, 0.3f),
                                                                 engine::RotateBy::create(flight, -45))),
                engine::CallFunc::create([this] {
                    if (timeline()) timeline()->gotoFrameAndPlay(155, 167, false);
                }),
                engine::Hide::create()));
        }
        if (engine::Node* text = texts_[i])
            text->runAction(engine::Sequence::create(engine::DelayTime::create(at), engine::Hide::create()));
        // The next icon starts one flight time later. Flights of 0.5 and 0.4 s start at 0 and 0.5,
        // and finish() comes at 1.9 s. The last icon lands at 1.2 s, as it spends 0.3 s scaling
        // before it moves.
        at += flight;
    }
    runAfterDelay(this, [this] { finish(); }, at + 1.0f);
}

void FarmAreaRewardPopup::finish() {
    playSoundEffect("glassIsLan_cop_parser");
    if (timeline()) timeline()->gotoFrameAndPlay(200, 216, false);
    runAfterDelay(this, [this] {
        if (FarmMapLayer* map = FarmMapLayer::current()) map->closeFarmRewardMarker();
        setVisible(false);
        runAfterDelay(this, [this] {
            // removeFromParent() may drop the last reference to the popup, so this one keeps it
            // alive to the end of the step.
            engine::RefPtr<engine::Node> keep(this);
            // Read before the removal, as the welcome popup goes onto the same parent.
            engine::Node* parent = getParent();
            FarmMapLayer* map = FarmMapLayer::current();
            if (FarmBuildingInfoPopup::isCompleted) {
                // The flag is used up here, so the next reward popup does not open the welcome
                // again unless it is set anew.
                FarmBuildingInfoPopup::isCompleted = false;
                if (map) map->hideFarmAreaParts();
                if (auto welcome = Popup::create<FarmAreaWelcomePopup>(); welcome && parent)
                    addPopupOnce(parent, welcome.get(), FarmAreaWelcomePopup::kNodeName, 1);
                refreshFarmBuildStationIcon();
            } else if (map) {
                map->scrollFarmMapToNextPart(false);
            }
            removeFromParent();
        }, 0.0833f);
    }, 0.2667f);
}

// ---- area welcome ----

bool FarmAreaWelcomePopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_cof_event";
    frame.openTo = 60;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kScenePoolEntry), frame)) return false;
    engine::Node* content = poolDescendant(poolDescendant(root(), kPanel), kContent);
    if (auto* button = dynamic_cast<engine::ui::Button*>(poolDescendant(content, kWelcomeButton))) {
        setTextFromString(button->getChildByName("Text"), localizedFromCatalog(kTable, kContinue));
        bindButton(button, [this](int) { go(); });
    }
    if (engine::Node* spot = poolDescendant(content, kCharacter)) {
        // The popup opens without the dog if its skeleton cannot be loaded. Otherwise "appear" and
        // "happy" play once each, in that order, and "idle" repeats.
        if (auto dog = engine::SkeletonNode::create("wit_battery/wit_mechanic/lobby_npc_dog.skel",
                                                    "wit_battery/wit_mechanic/lobby_npc_dog.atlas", 1)) {
            dog->setAnimation(0, "appear", false);
            dog->addAnimation(0, "happy", false);
            dog->addAnimation(0, "idle", true);
            spot->addChild(dog, 0, "dog");
        }
    }
    engine::Node* title = poolDescendant(poolDescendant(content, kTitleHolder), kTitle);
    // A stored "fat_index" of 0 shows the title picture; other values show the catalog text in its
    // place.
    const bool picture = getStoredInt("fat_index", 0) == 0;
    if (engine::Node* p = poolDescendant(title, kTitlePicture)) p->setVisible(picture);
    if (engine::Node* t = poolDescendant(title, kTitleText)) {
        t->setVisible(!picture);
        setTextFromString(t, localizedFromCatalog(kTable, kAreaTitle));
    }
    return true;
}

void FarmAreaWelcomePopup::go() {
    // A second press during the closing steps would start the star and the map replay twice.
    if (going_) return;
    going_ = true;
    if (auto* b = dynamic_cast<engine::ui::Button*>(find(poolString(kWelcomeButton)))) b->setEnabled(false);
    playSoundEffect("glassIsLan_cop_parser");
    if (timeline()) timeline()->gotoFrameAndPlay(180, 200, false);
    if (FarmMapLayer* map = FarmMapLayer::current()) map->useCoverScale();
    // The popup hides after a third of a second, and the star and the map replay start another
    // third later. The star flies under the bar's parent, so removing the popup does not cut it
    // short.
    runAfterDelay(this, [this] {
        setVisible(false);
        runAfterDelay(this, [this] {
            engine::RefPtr<engine::Node> keep(this);
            flyStarToFarmProgressBar();
            if (FarmMapLayer* map = FarmMapLayer::current()) map->replayFarmArea();
            removeFromParent();
        }, 1.0f / 3.0f);
    }, 1.0f / 3.0f);
}

// ---- area done ----

engine::RefPtr<FarmBuildEffect> FarmBuildEffect::create() {
    // Returns null if the scene cannot be loaded. Otherwise the caller gets an overlay without a
    // parent and has to add it to a scene. The sound plays during this call, so create it at the
    // moment it is to be shown.
    auto loaded = engine::loadSceneWithTimeline(poolString(kScenePoolEntry));
    if (!loaded) return nullptr;
    engine::RefPtr<FarmBuildEffect> effect(new FarmBuildEffect());
    effect->setName(kNodeName);
    loaded.root->setPositionX(static_cast<float>(layoutShiftX()));
    effect->addChild(loaded.root);
    playSoundEffect("glassIsLan_unu_radian");
    loaded.timeline->gotoFrameAndPlay(0, 60, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::RemoveSelf::create()));
    return effect;
}

}  // namespace game
