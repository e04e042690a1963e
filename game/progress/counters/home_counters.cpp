// The home scene's settings button, coin bonus timer, villa button and villa progress bars.
#include "game/progress/counters/home_counters.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/static_registry.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/items/reward_flight.h"

namespace game {

namespace {
// Turns node trees loaded from scene files into working home widgets. A factory creates the
// widget, and its attach method calls bindRoot to find the button and route its release to
// onRelease, then makes the widget a child of the holder, so its lifetime and timers follow the
// holder. Refresh methods pull state from mail, timed items, the star balance or stored settings
// and write it to the nodes. The villa bar also changes state: an animated refresh on a full bar
// records the collection and schedules a reward chest.
constexpr int kPanelEntry = 3;
constexpr int kMainButtonEntry = 50;
constexpr int kTimeHolderEntry = 51;
constexpr int kCounterButtonEntry = 186;
constexpr int kSettingsSceneEntry = 195;
constexpr int kSettingsButtonEntry = 196;
constexpr int kCoinBonusSceneEntry = 259;
constexpr int kStarSceneEntry = 299;
constexpr int kStarNameEntry = 1002;
constexpr int kStarTextHolderEntry = 140;
constexpr int kStarThemeEntry = 27;
constexpr int kVillaBarSceneEntry = 303;
constexpr int kVillaBarEntry = 305;
constexpr int kVillaButtonSceneEntry = 306;
constexpr float kSettingsScale = 1.25f;
constexpr float kPressedScale = 0.95f;
constexpr int kGiftRooms = 3;  ///< rooms 0..3 show the villa gift first
constexpr float kGiftDelay = 2.4f;
constexpr float kChestDelay = 1.0f;
constexpr float kRefreshDelay = 0.5f;
constexpr engine::Vec2 kRewardStart{-1000, -1000};
constexpr engine::Color3B kPressedGrey{180, 180, 180};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr const char* kClick = "glassIsLan_bro_wine";

// The first goal of each room; after it nothing more is collected.
constexpr std::array<int, kVillaBarRooms> kVillaFirstGoals{24, 29, 27, 26, 26};

// Indexed by theme minus 1, so theme 3 takes index 2. Callers check for 1..6 first; with another
// theme the scene file's own picture and text colour stay.
constexpr const char* kThemePictures[] = {
    "note/lose/argu_mechanic.png", "note/coffee/most_those.png", "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png",
};

// A function-local static is built on first use, so setInfoOpener works even when called from
// another file's static initialiser. It is empty until then.
CoinBonusIcon::InfoOpener& infoOpener() {
    static CoinBonusIcon::InfoOpener f;
    return f;
}

// Built on first use for the same reason: registerStarBalance may run during static
// initialisation, before the globals here are ready.
StaticRegistry<StarBalance>& starRegistry() {
    static StaticRegistry<StarBalance> r;
    return r;
}
StarBalance& starBalance() { return starRegistry().items; }
// The comma expression only gives the constant a value; its purpose is to add the reset hook at
// load time.
const bool kStarReset = (engine::addResetHook("star balance", [] { starRegistry().resetToStatic(); }), true);

int starCount() { return starBalance().get ? starBalance().get() : 0; }

// The format must hold exactly one %d. The longest one used here needs at most 30 bytes with any
// int and the terminator, so 48 never truncates a key.
std::string roomKey(const char* format, int room) {
    char key[48];
    std::snprintf(key, sizeof key, format, room);
    return key;
}
}  // namespace

// Only a count of 0 has a goal: room 1 gives 29 before its collection and -1 after it. The range
// check must come before the array access.
int villaGoal(int room, int collected) {
    if (room < 0 || room >= kVillaBarRooms) return -1;
    return collected == 0 ? kVillaFirstGoals[static_cast<std::size_t>(room)] : -1;
}

// 12 placed of 24 gives 50, and 30 of 24 would give 125 but is held at 100. The early return also
// keeps the -1 of villaGoal and a zero goal out of the division.
float villaPercent(int placed, int goal) {
    if (goal <= 0) return 0;
    return std::clamp(static_cast<float>(placed) * 100.0f / static_cast<float>(goal), 0.0f, 100.0f);
}

// ---- shared ----

bool HomeCounterWidget::bindRoot(engine::Node* root, engine::Node* holder, const std::string& timelineFile,
                                 int buttonEntry, bool scaleOnPress) {
    if (!root || !holder) return false;
    root_ = root;
    holder_ = holder;
    if ((timeline_ = engine::loadTimeline(timelineFile))) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    button_ = engine::findChildAs<engine::ui::Button>(root_.get(), poolString(buttonEntry));
    if (!button_) return false;
    // The listener captures a raw this, so the widget has to stay alive for as long as the button
    // can be touched.
    button_->addTouchEventListener([this, scaleOnPress](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using T = engine::ui::Widget::TouchEventType;
        switch (type) {
        case T::Began:
            button_->setColor(kPressedGrey);
            if (scaleOnPress) button_->setScale(kPressedScale);
            break;
        case T::Ended:
        // Both endings restore the look, but only Ended counts as a tap; sliding off the button
        // cancels it. The scale goes back to 1, so scaleOnPress suits only buttons that rest at
        // that scale.
        case T::Canceled:
            button_->setColor(kWhite);
            if (scaleOnPress) button_->setScale(1.0f);
            if (type == T::Ended) onRelease();
            break;
        default: break;
        }
    });
    return true;
}

// ---- settings button ----

bool SettingsButton::attach(engine::Node* root, engine::Node* holder) {
    if (!bindRoot(root, holder, poolString(kSettingsSceneEntry), kSettingsButtonEntry, false)) return false;
    root_->setScale(kSettingsScale);
    holder->addChild(this);
    refreshSettingsButton();
    observe("mail_changed", [this](engine::Ref*) { refreshSettingsButton(); });
    return true;
}

void SettingsButton::refreshSettingsButton() {
    badge_ = unreadMailCount() >= 1;
    // badge_ is already updated here, so badgePlaying() reports unread mail even when there is no
    // timeline to animate.
    if (!timeline_) return;
    // A badge already looping keeps its place rather than jumping back to frame 1.
    if (!badge_) timeline_->gotoFrameAndPause(0);
    else if (!timeline_->isPlaying()) timeline_->gotoFrameAndPlay(1, 200, true);
}

void SettingsButton::onRelease() {
    playSoundEffect(kClick);
    // The popup is added under this name, so a second tap while it is open finds it and does not
    // stack another.
    if (holder_->getChildByName(SettingsPopup::kNodeName)) return;
    SettingsPopup::type = 0;
    if (auto popup = Popup::create<SettingsPopup>()) holder_->addChild(popup, 0, SettingsPopup::kNodeName);
}

// ---- coin bonus icon ----

void CoinBonusIcon::setInfoOpener(InfoOpener f) { infoOpener() = std::move(f); }

bool CoinBonusIcon::attach(engine::Node* root, engine::Node* holder) {
    if (!bindRoot(root, holder, poolString(kCoinBonusSceneEntry), kMainButtonEntry, false)) return false;
    timeline_->gotoFrameAndPlay(0, 110, true);
    holder->addChild(this, 0, "ItemLevelCoin100Per");
    // The path starts at the button: the panel, then the time holder inside it. Without that node
    // text_ stays null and refreshes only show or hide the icon.
    engine::Node* holderNode = engine::findChild(button_, poolString(kPanelEntry) + "/" + poolString(kTimeHolderEntry));
    if (holderNode) {
        text_ = engine::findChildAs<engine::ui::Text>(holderNode, "Text");
        const int theme = GameConfigStore::ui_theme;
        if (theme >= 1 && theme <= 6) {
            setNodePicture(holderNode, kThemePictures[theme - 1]);
            if (text_) text_->setColor(kWhite);
        }
    }
    refreshCoinBonusIcon();
    // The timer belongs to the widget, not to the root it hides, so polling goes on while the icon
    // is invisible and a bonus that starts later brings it back within about a second.
    schedule([this](float) { refreshCoinBonusIcon(); }, 1.0f, "coin_bonus_refresh");
    return true;
}

void CoinBonusIcon::refreshCoinBonusIcon() {
    const std::int64_t t = unlimitedItemTimeLeft(kItemKind);
    root_->setVisible(t >= 1);
    if (t >= 1 && text_) setTextFromString(text_, formatDurationCompact(t));
}

void CoinBonusIcon::onRelease() {
    playSoundEffect(kClick);
    // Climbs to the topmost ancestor, so the opener receives the top of the tree rather than the
    // holder.
    engine::Node* home = holder_;
    while (home && home->getParent()) home = home->getParent();
    if (infoOpener()) {
        infoOpener()(home);
    } else {
        // Its info popup belongs to the farm, which registers the opener once it is built.
        ENGINE_LOG_INFO("coin bonus icon: no info popup to open (the farm's is not built yet)");
    }
}

// ---- star counter ----

bool StarCounter::attach(engine::Node* root, engine::Node* holder) {
    if (!bindRoot(root, holder, poolString(kStarSceneEntry), kCounterButtonEntry, false)) return false;
    holder->addChild(this, 0, poolString(kStarNameEntry));
    if (engine::Node* textHolder = engine::findChild(button_, poolString(kStarTextHolderEntry)))
        text_ = engine::findChildAs<engine::ui::Text>(textHolder, "Text");
    const int theme = GameConfigStore::ui_theme;
    if (theme >= 1 && theme <= 6) {
        if (engine::Node* plate = engine::findChild(button_, poolString(kStarThemeEntry)))
            setNodePicture(plate, kThemePictures[theme - 1]);
        if (text_) text_->setColor(kWhite);
    }
    refreshStarCounter();
    return true;
}

// Returns true so that a static constant can be initialised with the call.
bool registerStarBalance(StarBalance balance) {
    starBalance() = std::move(balance);
    return true;
}

bool starBalanceRegistered() { return starBalance().get && starBalance().set; }

void StarCounter::refreshStarCounter() {
    if (text_) setTextFromString(text_, std::to_string(starCount()));
}

void StarCounter::onRelease() {
    playSoundEffect(kClick);
    // With 12 stars a tap stores 21. The refresh then reads the balance back through the getter,
    // so the label shows what was kept, not what was asked for.
    if (starBalance().set) starBalance().set(starCount() + kTapStars);
    refreshStarCounter();
}

// ---- villa button ----

bool VillaButton::attach(engine::Node* root, engine::Node* holder) {
    if (!bindRoot(root, holder, poolString(kVillaButtonSceneEntry), kCounterButtonEntry, false)) return false;
    button_->setTag(0);
    holder->addChild(this);
    return true;
}

void VillaButton::onRelease() {
    playSoundEffect(kClick);
    // attach sets the tag to 0; giving the button another tag leaves the click sound but stops the
    // villa view from opening.
    if (button_->getTag() == 0) engine::Notifications::instance().post("show_villa_view");
}

// ---- villa progress bar ----

bool VillaProgressBar::attach(engine::Node* root, int room, engine::Node* holder) {
    if (!bindRoot(root, holder, poolString(kVillaBarSceneEntry), kCounterButtonEntry, false)) return false;
    // Must be set before the first refresh, which builds its settings keys from it; otherwise the
    // bar would show room 0.
    room_ = room;
    holder->addChild(this);
    text_ = dynamic_cast<engine::ui::Text*>(button_->getChildByName("Text"));
    bar_ = engine::findChild(button_, poolString(kVillaBarEntry));
    // Passing false means that building the scene never collects, even when the stored count has
    // already reached the goal.
    refreshVillaProgressBar(false);
    return true;
}

void VillaProgressBar::refreshVillaProgressBar(bool animate) {
    auto& store = engine::Settings::instance();
    const int placed = store.getInt(roomKey("furnitureIndex_%d", room_), 0);
    const std::string timesKey = roomKey("villaCollectTimes_%d", room_);
    const int times = store.getInt(timesKey, 0);
    const int goal = villaGoal(room_, times);
    if (goal == -1) {
        root_->setVisible(false);
        return;
    }
    if (text_) setTextFromString(text_, std::to_string(placed) + "/" + std::to_string(goal));
    const float percent = villaPercent(placed, goal);
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar_)) {
        // A move still running from an earlier refresh would otherwise keep overwriting the new
        // percent.
        loading->stopAllActions();
        if (animate) loading->runAction(engine::ui::LoadingBarTo::create(kBarMove, percent));
        else loading->setPercent(percent);
    }
    if (!animate || placed < goal) return;
    // Stored before any delay, so the chest is drawn once: in room 0 with 24 of 24 this writes 1,
    // and a further animated refresh gets goal -1 and returns above.
    store.setInt(timesKey, times + 1);
    // This second refresh finds no goal and hides the bar. Its 0.5 second wait is longer than the
    // 0.3 second bar move, so the bar is seen to fill first.
    runAfterDelay(this, [this] { refreshVillaProgressBar(false); }, kRefreshDelay);
    // Rooms 0..3 hold the chest back 2.4 seconds to leave time for the gift; room 4 waits 1
    // second.
    const bool gift = room_ <= kGiftRooms && placed >= villaGoal(room_, 0);
    // The collection is stored now, so its rewards are too: leaving the scene before the chest
    // opens grants them at once rather than losing them.
    const ChestRewards rewards = drawChestRewards();
    // Shared by both closures below. The chest sets it before opening, so a pending grant that
    // fires afterwards adds nothing and the rewards are not given twice.
    auto opened = std::make_shared<bool>(false);
    addChild(PendingGrant::create([rewards, opened] {
        if (*opened) return;
        for (const auto& r : rewards) addItemCount(r.kind, r.amount);
    }));
    runAfterDelay(this, [this, rewards, opened] {
        *opened = true;
        openRewardChest(rewards);
    }, gift ? kGiftDelay : kChestDelay);
}

VillaProgressBar::ChestRewards VillaProgressBar::drawChestRewards() {
    ChestRewards r;
    // A remainder of 3 gives 8000 coins, the largest amount.
    r[0] = {kItemCoins, 5000 + 1000 * (randomInt() % 4)};
    r[1].kind = randomInt() % 2;
    r[1].amount = 1 + randomInt() % 2;
    r[2] = {7 + randomInt() % 4, 30};
    return r;
}

void VillaProgressBar::openRewardChest(const ChestRewards& rewards) {
    auto popup = RewardChestPopup3::create();
    // The pending grant is already switched off by now, so without a popup the items must be added
    // here or they would be lost.
    if (!popup || !holder_) {
        for (const auto& r : rewards) addItemCount(r.kind, r.amount);
        return;
    }
    for (const auto& r : rewards) popup->addRewardChest3Item(r.kind, r.amount, kRewardStart);
    holder_->addChild(popup);
}

// The position is not used. This is the path that starts a collection: after 1.3 seconds it runs
// the animated refresh.
void VillaProgressBar::collectToVillaBar(engine::Vec2) {
    runAfterDelay(this, [this] { refreshVillaProgressBar(true); }, kCollectDelay);
}

void VillaProgressBar::onRelease() {
    playSoundEffect(kClick);
    engine::Notifications::instance().post("show_villa_view");
}

// ---- factories ----

engine::RefPtr<SettingsButton> attachSettingsButton(engine::Node* root, engine::Node* holder) {
    // When attach fails, the reference drops the widget and the caller gets null. On success the
    // holder has it as a child, so callers may ignore the result. The other factories follow the
    // same pattern.
    auto w = engine::makeRef<SettingsButton>();
    return w->attach(root, holder) ? w : nullptr;
}

engine::RefPtr<CoinBonusIcon> attachCoinBonusIcon(engine::Node* root, engine::Node* holder) {
    auto w = engine::makeRef<CoinBonusIcon>();
    return w->attach(root, holder) ? w : nullptr;
}

engine::RefPtr<StarCounter> attachStarCounter(engine::Node* root, engine::Node* holder) {
    auto w = engine::makeRef<StarCounter>();
    return w->attach(root, holder) ? w : nullptr;
}

engine::RefPtr<VillaButton> attachVillaButton(engine::Node* root, engine::Node* holder) {
    auto w = engine::makeRef<VillaButton>();
    return w->attach(root, holder) ? w : nullptr;
}

engine::RefPtr<VillaProgressBar> attachVillaProgressBar(engine::Node* root, int room, engine::Node* holder) {
    auto w = engine::makeRef<VillaProgressBar>();
    return w->attach(root, room, holder) ? w : nullptr;
}

}  // namespace game
