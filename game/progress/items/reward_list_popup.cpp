// The reward list popup: icons laid out in rows, a staggered flight, one grant at the last arrival.
#include "game/progress/items/reward_list_popup.h"

#include <map>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {

namespace {
// Shows a list of rewards, flies a copy of each icon to the coin counter and pays the whole list
// when the last copy lands. The caller adds amounts, puts the popup under a parent and then calls
// showRewardList, which builds the icons and schedules startFlight. Arrival leads to grantAll,
// closing and a refresh of neighbouring panels. Flags make showing, granting and closing happen
// once each, and onExit pays a shown list that was taken away early.
constexpr int kSceneEntry = 2440;
constexpr int kMainEntry = 3;
constexpr int kContentEntry = 4;
constexpr int kTitleEntry = 5;
constexpr int kTitleTextId = 17;
constexpr int kFlyingZOrder = 5;
constexpr int kPanelEntries[] = {2447, 2448, 94};

// A function-local static, so panels can register during static initialisation before this
// source's own globals are set up.
std::map<int, std::function<void(engine::Node*)>>& panelRefreshes() {
    static std::map<int, std::function<void(engine::Node*)>> table;
    return table;
}
}  // namespace

// Keyed by pool entry, and a later call replaces an earlier one. Only the entries in kPanelEntries
// are looked up when refreshing.
void registerRewardListPanelRefresh(int poolEntry, std::function<void(engine::Node*)> refresh) {
    panelRefreshes()[poolEntry] = std::move(refresh);
}

// Place of icon c, counted from 0, among k icons. Up to six share one centred row; beyond that the
// first six fill the upper row from -300 to 300 and the rest are centred below. With k = 8 and c =
// 7 the lower row has two icons, so x = (1 - 1) * 120 + 60 = 60 and y = -75 - 20 = -95.
engine::Vec2 rewardListIconPosition(int k, int c) {
    auto centred = [](int index, int count) {
        // An even count has no middle icon, so the row moves by half a step: three icons stand at
        // -120, 0, 120 and four at -180, -60, 60, 180.
        return static_cast<float>((index - count / 2) * 120 + (count % 2 == 0 ? 60 : 0));
    };
    float x = 0, y = 0;
    if (k <= 6) {
        x = centred(c, k);
    } else if (c <= 5) {
        y = 75;
        x = static_cast<float>(120 * c - 300);
    } else {
        y = -75;
        x = centred(c - 6, k - 6);
    }
    return {x, y - 20};
}

engine::RefPtr<RewardListPopup> RewardListPopup::create() { return Popup::create<RewardListPopup>(); }

engine::RefPtr<RewardListPopup> createRewardListPopup() { return RewardListPopup::create(); }

bool RewardListPopup::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_tel_pity";
    frame.openTo = 0;
    if (!Popup::init(poolString(kSceneEntry), frame)) return false;
    // Held on the first frame until showRewardList plays the opening, so the caller can fill the
    // list first.
    timeline()->gotoFrameAndPause(0);
    engine::Node* main = reward_frame::child(root(), kMainEntry);
    content_ = main ? reward_frame::child(main, kContentEntry) : nullptr;
    if (!content_) return false;
    if (engine::Node* title = reward_frame::child(content_.get(), kTitleEntry)) {
        // The title exists as a picture and as text; language index 0 shows the picture and the
        // other languages the text.
        const bool pictureTitle = storedLanguageIndex() == 0;
        if (engine::Node* text = engine::findChild(title, "Text")) {
            setTextFromId(text, kTitleTextId);
            text->setVisible(!pictureTitle);
        }
        if (engine::Node* image = engine::findChild(title, "Image")) image->setVisible(pictureTitle);
    }
    amounts_.fill(0);
    listed_.clear();
    flying_.clear();
    return true;
}

// Amounts of one kind add up, so 3 and then 4 make a single icon with 7. Call it before
// showRewardList, which builds the icons from the totals just once.
void RewardListPopup::addRewardListItem(int kind, int amount) {
    if (kind < 0 || kind >= kItemKindCount) {
        ENGINE_LOG_ERROR("reward list: item kind %d out of range", kind);
        return;
    }
    amounts_[static_cast<std::size_t>(kind)] += amount;
}

int RewardListPopup::total(int kind) const {
    return kind < 0 || kind >= kItemKindCount ? 0 : amounts_[static_cast<std::size_t>(kind)];
}

void RewardListPopup::showRewardList() {
    if (shown_) return;
    shown_ = true;
    timeline()->gotoFrameAndPlay(0, 20, false);
    engine::Node* parent = getParent();
    int k = 0;
    // Only positive totals take a place; the loop below must skip by the same test, or the
    // positions would not match k.
    for (int a : amounts_) k += a > 0 ? 1 : 0;
    if (k == 0 || !parent) {
        // Nothing to fly (or nowhere to fly it): close without a grant beyond what was added.
        if (!parent) ENGINE_LOG_ERROR("reward list shown without a parent");
        // No icon will arrive to trigger the payment, so it is made here.
        if (k > 0) grantAll();
        closeAfterGrant();
        return;
    }
    int c = 0;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        const int amount = amounts_[static_cast<std::size_t>(kind)];
        if (amount <= 0) continue;
        // Two nodes per kind: one stays in the list inside the popup, the other flies as a child
        // of the popup's parent, hidden until its turn.
        engine::RefPtr<engine::Node> icon = getItemGlowNode(kind, amount, 5, true, false, 1.0f);
        engine::RefPtr<engine::Node> copy = getItemGlowNode(kind, amount, 5, true, false, 1.0f);
        // A kind without a picture still takes its place and its flight.
        if (!icon) icon = engine::Node::create();
        if (!copy) copy = engine::Node::create();
        icon->setScale(0.7f);
        content_->addChild(icon, 0, "item");
        icon->setPosition(rewardListIconPosition(k, c));
        listed_.push_back(icon);
        // A single reward flies larger than its list icon; with several, both have the same size.
        copy->setScale(k == 1 ? 1.3f : 0.7f);
        copy->setVisible(false);
        parent->addChild(copy, kFlyingZOrder);
        // listed_ and flying_ grow together, so index i names the same reward in both; startFlight
        // relies on this.
        flying_.push_back(copy);
        ++c;
    }
    runAfterDelay(this, [this] { startFlight(); }, kFlightDelay);
}

void RewardListPopup::startFlight() {
    engine::Node* parent = getParent();
    const engine::Vec2 target = reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint());
    // The copies hang on the parent and can outlive the popup there, so their callbacks hold a
    // reference to it.
    engine::RefPtr<RewardListPopup> self(this);
    for (std::size_t i = 0; i < flying_.size(); ++i) {
        engine::Node* copy = flying_[i].get();
        if (!copy->getParent()) continue;
        // Read now and not when the icons were built, so each copy starts from where its list icon
        // currently stands on screen.
        const engine::Vec2 start =
            reward_frame::toNodeSpace(copy->getParent(), reward_frame::worldPosition(listed_[i].get()));
        copy->setPosition(start);
        const engine::Vec2 c1 = randomCurveControlPoint(start, target);
        const engine::Vec2 c2 = randomCurveControlPoint(start, target);
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kIconStagger * static_cast<float>(i)),
            engine::CallFunc::create([] { playSoundEffect("thusactually"); }), engine::Show::create(),
            engine::Spawn::create(engine::BezierTo::create(kFlightTime, c1, c2, target),
                                  engine::ScaleTo::create(kFlightTime, 0.3f)),
            engine::CallFunc::create([self, i] { self->onIconArrived(i); }), engine::RemoveSelf::create()));
    }
}

void RewardListPopup::onIconArrived(std::size_t i) {
    // Each copy starts kIconStagger after the one before and all fly equally long, so the last
    // index lands last and stands for the whole list.
    if (i + 1 != flying_.size()) return;
    // Paid before the panels are refreshed, so that they read the new counts.
    grantAll();
    if (getParent()) closeAfterGrant();
    refreshPanels();
}

void RewardListPopup::refreshPanels() {
    engine::Node* parent = getParent();
    if (!parent) return;
    for (int entry : kPanelEntries) {
        engine::Node* panel = reward_frame::optionalChild(parent, entry);
        auto it = panelRefreshes().find(entry);
        if (panel && it != panelRefreshes().end() && it->second) it->second(panel);
    }
}

void RewardListPopup::grantAll() {
    if (granted_) return;
    // Set before the loop, so a grant that leads back here, for instance by removing the popup,
    // does not pay twice. A show-only list is also marked as granted but pays nothing.
    granted_ = true;
    if (showOnly_) return;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        const int amount = amounts_[static_cast<std::size_t>(kind)];
        if (amount > 0) addItemCount(kind, amount);
    }
}

void RewardListPopup::closeAfterGrant() {
    // Keeps the closing animation and the delayed removal from being started a second time.
    if (closing_) return;
    closing_ = true;
    timeline()->gotoFrameAndPlay(80, 100, false);
    runAfterDelay(this, [this] { removeFromParent(); }, 1.0f / 3.0f);
    playSoundEffect("glassIsLan_cop_parser");
}

void RewardListPopup::onExit() {
    // Shown and taken away before its last icon landed: the claim is still paid, once.
    if (shown_) grantAll();
    Popup::onExit();
}

}  // namespace game
