// The merge welcome, the pink chest first reward, the reward item and the build overview popups.
#include "game/merge/popups/merge_reward_popups.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/items/merge_items.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Opens the merge event through its welcome and hands out two kinds of owed reward, the pink chest
// and the reward item, besides showing the build overview. A reward is first written to the
// settings as a debt, then shown in a popup, and its claim plays a flight that ends in the pay
// function. The pay functions clear the debt before granting, so the flight and its PendingGrant
// can both call them and only the first call pays. reofferOwedMergeRewards shows again whatever is
// still owed. The overview pages through five builds and passes the chosen one to the build popup
// under the same parent.
enum Pool : int {
    kPoolOverview = 6400,
    kPoolOverviewSeaside = 6402,
    kPoolRewardItem = 6415,
    kPoolPinkChest = 6416,
    kPoolOverviewButtonPrefix = 6417,
};

constexpr const char* kPinkChestKey = "merge_pink_chest";
constexpr const char* kRewardItemKey = "merge_reward_item";
constexpr const char* kWelcomeTheme1 = "everybody/LayerMergeWelcome.csb";
constexpr const char* kWelcomeTheme0 = "mobile/son_iteration.csb";
constexpr const char* kPinkChestPicture = "everybody/chain/tired/chest4.png";
constexpr int kPinkChestKind = 3;
// Tag of the overview's close button, kept apart from 0 to 4, which are build indices there.
constexpr int kOverviewClose = 6;

// The function-local static is built on first use. setOverviewVersion2Jump is called while another
// source file's globals are being initialised, when a plain global here might not exist yet.
std::function<bool(engine::Node*, int)>& version2Jump() {
    static std::function<bool(engine::Node*, int)> jump;
    return jump;
}

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

// Of the two title nodes the text shows unless the language index is 0.
void titleByLanguage(engine::Node* text, engine::Node* picture) {
    const bool pictureShows = storedLanguageIndex() == 0;
    if (text) text->setVisible(!pictureShows);
    if (picture) picture->setVisible(pictureShows);
}

// Looks a node up by path below the root of the merge screen. Null covers three cases: the popup
// parent is not a Popup, it has no root, or the path is absent.
engine::Node* screenNode(const char* path) {
    auto* screen = dynamic_cast<Popup*>(mergePopupParent());
    return screen && screen->root() ? engine::findChild(screen->root(), path) : nullptr;
}

// A point of a merge screen node in the space of `into`; fallback when the node is missing.
engine::Vec2 screenPoint(const char* path, engine::Vec2 offset, engine::Node* into, engine::Vec2 fallback) {
    // offset is in the node's own space, while fallback is already a world point. Both then go
    // through the same conversion, and a null into returns the world point itself.
    engine::Node* node = screenNode(path);
    const engine::Vec2 world = node ? node->convertToWorldSpace(offset) : fallback;
    return into ? into->convertToNodeSpace(world) : world;
}

// A null parent means the merge popup parent. Null comes back when there is no popup, no parent or
// already a child of that name, so one parent holds at most one popup per name.
engine::Node* addPopupTo(engine::Node* parent, engine::RefPtr<engine::Node> popup, const char* name) {
    if (!parent) parent = mergePopupParent();
    if (!popup || !parent || parent->getChildByName(name)) return nullptr;
    parent->addChild(popup, 100, name);
    return popup.get();
}

}  // namespace

// ---- the merge entry ----

bool mergeWelcomeDue() {
    // Both conditions must hold: the done slot is still 0 and the stored guide step is below 2.
    // Building the welcome popup sets the slot.
    return getMergeConfig(kMergeGuideDoneSlot) == 0 && engine::Settings::instance().getInt("merge_guide", 0) < 2;
}

// Opens the welcome when it is due and the merge screen otherwise. Null means that home is missing
// or that the screen or the welcome is already there. If the welcome cannot be built, the player
// still reaches the merge screen.
engine::Node* openMergeEntry(engine::Node* home) {
    if (!home || home->getChildByName(kMergeScreenName)) return nullptr;
    if (!mergeWelcomeDue()) return openMergeEventScreen(home);
    if (home->getChildByName(kMergeWelcomeName)) return nullptr;
    auto welcome = Popup::create<MergeWelcomePopup>();
    if (!welcome) return openMergeEventScreen(home);
    home->addChild(welcome, 50, kMergeWelcomeName);
    return welcome.get();
}

// ---- owed rewards ----

void earnMergePinkChest() { engine::Settings::instance().setInt(kPinkChestKey, 1); }
bool mergePinkChestOwed() { return engine::Settings::instance().getInt(kPinkChestKey, 0) == 1; }

// The debt is cleared before the chest is added, so a second call finds nothing owed and returns
// false. The claim depends on this, as it reaches this function by two routes.
bool payMergePinkChest() {
    if (!mergePinkChestOwed()) return false;
    engine::Settings::instance().setInt(kPinkChestKey, 0);
    changeMergeChestCount(1, kPinkChestKind);
    return true;
}

bool openMergePinkChestReward(engine::Node* parent) {
    // The debt is stored before the popup is built, so a popup that fails to open still leaves the
    // chest owed.
    earnMergePinkChest();
    return addPopupTo(parent, Popup::create<MergePinkChestRewardPopup>(), kMergePinkChestName) != nullptr;
}

// Reads a debt kept as "kind*count": "12*3" gives kind 12 and count 3, the second number being
// read just after the star. Text without a star, a kind outside 0 to 999 or a count outside 1 to
// 999999 gives the empty result, which callers recognise by its negative kind.
OwedRewardItem owedMergeRewardItem() {
    const std::string text = engine::Settings::instance().getString(kRewardItemKey, "");
    const auto star = text.find('*');
    if (star == std::string::npos) return {};
    const long kind = std::strtol(text.c_str(), nullptr, 10);
    const long count = std::strtol(text.c_str() + star + 1, nullptr, 10);
    if (kind < 0 || kind > 999 || count <= 0 || count > 999999) return {};
    return {static_cast<int>(kind), static_cast<int>(count)};
}

bool payMergeRewardItem() {
    const OwedRewardItem owed = owedMergeRewardItem();
    // Cleared once the debt has been read and before anything is granted, so a repeated call
    // cannot pay twice. Text that does not parse is dropped here too.
    engine::Settings::instance().setString(kRewardItemKey, "");
    if (owed.kind < 0) return false;
    const MergeItemData item = mergeItemFromGameItem(owed.kind);
    // Kind 0 means the reward has no merge item, so it goes to the inventory as one count. A merge
    // item is queued once per unit: a count of 3 makes three entries.
    if (item.kind != 0)
        for (int i = 0; i < owed.count; ++i) queueMergeItemToAdd(item.kind, item.level);
    else
        addItemCount(owed.kind, owed.count);
    engine::Notifications::instance().post("merge_reward_item_complete");
    return true;
}

bool openMergeRewardItem(int kind, int count, engine::Node* parent) {
    if (kind < 0 || count <= 0) return false;
    // Built before the settings are touched, so a failure here leaves an earlier debt as it was.
    auto popup = Popup::create<MergeRewardItemPopup>();
    if (!popup) return false;
    // One reward is owed at a time: an earlier one still owed is paid before the new one is kept.
    if (owedMergeRewardItem().kind >= 0) payMergeRewardItem();
    // This also stores the new debt, so it has to follow the payment above, or the new reward
    // would overwrite the old one unpaid. The debt stays stored even if the popup is then refused
    // because one is already open.
    popup->setMergeRewardItem(kind, count);
    return addPopupTo(parent, popup, kMergeRewardItemName) != nullptr;
}

// Offers one reward at a time, the chest first. With both owed, the reward item waits for a later
// call.
void reofferOwedMergeRewards() {
    if (mergePinkChestOwed()) {
        openMergePinkChestReward();
        return;
    }
    const OwedRewardItem owed = owedMergeRewardItem();
    if (owed.kind < 0) return;
    if (auto popup = Popup::create<MergeRewardItemPopup>()) {
        popup->setMergeRewardItem(owed.kind, owed.count);
        addPopupTo(nullptr, popup, kMergeRewardItemName);
    }
}

// ---- welcome ----

bool MergeWelcomePopup::init() {
    const bool theme1 = mergeSeason() == 1;
    PopupFrame f;
    f.closeSound.clear();  // the two buttons play their own
    // Theme 0 uses three stretches of its timeline: opening up to frame 40, a loop from 40 to 255
    // and closing from 255 to 275. Theme 1 only sets its opening end, frame 20.
    f.openTo = theme1 ? 20 : 40;
    if (!theme1) {
        f.closeFrom = 255;
        f.closeTo = 275;
    }
    if (!Popup::init(theme1 ? kWelcomeTheme1 : kWelcomeTheme0, f)) return false;
    // Set only after the scene has loaded, so a failed load leaves the welcome due. From here on
    // it counts as seen, whichever button is pressed.
    setMergeConfig(kMergeGuideDoneSlot, 1);
    if (!theme1)
        runAfterDelay(this, [this] {
            // The delay of 0.667 seconds is 40 frames at 60 a second, the length of the opening. A
            // popup closed before then must not be pulled back from its closing frames into the
            // loop.
            if (!isClosing() && timeline()) timeline()->gotoFrameAndPlay(40, 255, true);
        }, 0.667f);
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(79));
    titleByLanguage(title, find("Image_Title"));
    setTextFromString(find("Text_1"), fatMerge(81));
    if (engine::Node* extra = find("Text_2")) {
        extra->setVisible(!theme1);
        if (!theme1) setTextFromString(extra, fatMerge(100));
    }
    if (engine::Node* extra = find("Text_3")) {
        extra->setVisible(!theme1);
        if (!theme1) setTextFromString(extra, fatMerge(101));
    }
    if (auto* start = dynamic_cast<engine::ui::Button*>(find("Button_Start"))) {
        styleButton85(start);
        setTextFromString(start->getChildByName("Text"), fatMerge(80));
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    onTags({0, 1}, [this](int tag) { onTouch(tag); });
    return true;
}

void MergeWelcomePopup::onTouch(int tag) {
    if (tag != 1) {
        close();
        playSoundEffect("glassIsLan_cop_parser");
        return;
    }
    // Lets only the first tap through, so a quick double tap cannot start a second merge screen.
    if (!takeFirstTap(1)) return;
    setQueued(false);
    close();
    playSoundEffect(kClickSound);
    engine::Node* parent = getParent();
    // The parent is read after close(), so this step needs the popup to be still attached; without
    // a parent no screen opens. The name check avoids a second merge screen under the same parent.
    if (!parent || parent->getChildByName(kMergeScreenName)) return;
    if (auto screen = Popup::create<MergeEventScreen>()) parent->addChild(screen, 50, kMergeScreenName);
}

// ---- pink chest ----

bool MergePinkChestRewardPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    if (!Popup::init(poolString(kPoolPinkChest), f)) return false;
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(55));
    titleByLanguage(title, find("Image_Title"));
    setTextFromString(find("Text_Desc"), fatMerge(68));
    if (engine::Node* chest = find("Image_Chest")) setNodePicture(chest, kPinkChestPicture);
    if (auto* claim = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
        styleButton85(claim);
        setTextFromString(claim->getChildByName("Text"), fatMerge(67));
    }
    onTags({1}, [this](int) { claim(); });
    return true;
}

// Runs once. The chest picture waits 0.7 seconds, moves to the merge screen, waits 1.033 more and
// flies for 0.7. Payment and closing therefore come about 2.43 seconds after the tap.
void MergePinkChestRewardPopup::claim() {
    if (claimed_ || !takeFirstTap(1)) return;
    claimed_ = true;
    playSoundEffect("glassIsLan_bos_each");
    if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) b->setEnabled(false);
    // Paid on arrival, or at once when the popup goes first; a kill leaves it owed for the next screen.
    addChild(PendingGrant::create([] { payMergePinkChest(); }));
    // The reference is held by the callbacks because removeFromParent takes the picture out of the
    // tree, and nothing else here would keep it alive until it is added again.
    engine::RefPtr<engine::Node> picture(find("Image_Chest"));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7f), engine::CallFunc::create([picture] {
            engine::Node* screen = mergePopupParent();
            if (!picture || !screen || !picture->getParent()) return;
            // The world point is taken while the picture still has its parents, as the conversion
            // goes through them. Converted into the screen's space, it gives the start of the
            // flight.
            const engine::Vec2 world = picture->convertToWorldSpace({0, 0});
            picture->removeFromParent();
            picture->setPosition(screen->convertToNodeSpace(world));
            // Drawn at 150, above the 100 that addPopupTo gives a popup.
            screen->addChild(picture, 150);
        }),
        engine::DelayTime::create(1.033f), engine::CallFunc::create([picture] {
            engine::Node* screen = picture ? picture->getParent() : nullptr;
            if (!screen) return;
            const engine::Vec2 to = screenPoint("Node_Side/Node_Chests/ItemBlueChest3", {0, 0}, screen, {1060, 350});
            const engine::Vec2 c = randomCurveControlPoint(picture->getPosition(), to);
            picture->runAction(engine::Sequence::create(engine::BezierTo::create(0.7f, c, c, to), engine::RemoveSelf::create()));
        }),
        engine::DelayTime::create(0.7f), engine::CallFunc::create([this] {
            payMergePinkChest();
            close();
        })));
}

// ---- reward item ----

bool MergeRewardItemPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    if (!Popup::init(poolString(kPoolRewardItem), f)) return false;
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(55));
    titleByLanguage(title, find("Image_Title"));
    if (auto* claim = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
        styleButton85(claim);
        setTextFromString(claim->getChildByName("Text"), fatMerge(67));
    }
    // The claim carries tag 0: it flies the reward instead of closing.
    onTags({0}, [this](int) { onRewardItemTouch(); });
    return true;
}

// Showing a reward also makes it owed: the string written here is what owedMergeRewardItem parses
// and payMergeRewardItem pays. Call it before the claim can be tapped; the old icon is removed
// first, so repeated calls do not pile up icons.
void MergeRewardItemPopup::setMergeRewardItem(int kind, int count) {
    kind_ = kind;
    count_ = count;
    engine::Settings::instance().setString(kRewardItemKey, std::to_string(kind) + "*" + std::to_string(count));
    if (engine::Node* holder = find("Node_Reward")) {
        holder->removeAllChildren();
        if (auto icon = getItemIconNode(kind, count, 20, false)) holder->addChild(icon);
    }
}

void MergeRewardItemPopup::onRewardItemTouch() {
    // kind_ is tested before takeFirstTap, so a tap that comes before a reward is set does not use
    // up the one tap allowed.
    if (claimed_ || kind_ < 0 || !takeFirstTap(0)) return;
    claimed_ = true;
    if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
        b->setScale(1.0f);
        b->setColor({255, 255, 255});
        b->setEnabled(false);
    }
    playSoundEffect("glassIsLan_bos_each");
    flyRewardItem();
}

// Flies a fresh icon, not the one in the popup, from the holder to the plate of waiting items. The
// icon belongs to the merge screen, so its flight does not depend on the popup staying open.
void MergeRewardItemPopup::flyRewardItem() {
    engine::Node* screen = mergePopupParent();
    engine::Node* holder = find("Node_Reward");
    engine::RefPtr<engine::Node> icon = getItemIconNode(kind_, count_, 20, false);
    // An item without an icon still needs a node to carry the grant and run the flight.
    if (!icon) icon = engine::Node::create();
    // The grant rides on the icon: on arrival, or at once when the icon is cut short.
    icon->addChild(PendingGrant::create([] { payMergeRewardItem(); }));
    if (screen) {
        const engine::Vec2 world = holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        const engine::Vec2 from = screen->convertToNodeSpace(world);
        const engine::Vec2 to = screenPoint("Node_Side/MergBuildPlateToAddItem", {-70, 0}, screen, {1060, 200});
        icon->setPosition(from);
        icon->setScale(0.7f);
        screen->addChild(icon, 150);
        const engine::Vec2 c1 = randomCoinCurvePoint(from, to);
        const engine::Vec2 c2 = randomCoinCurvePoint(from, to);
        // Shrinks from 0.7 to 0.2 while it moves, then pays and removes itself. The payment stands
        // before the removal, so the PendingGrant on the icon finds nothing left to pay.
        icon->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.7f, 0.2f), engine::BezierTo::create(0.7f, c1, c2, to)),
            engine::CallFunc::create([] { payMergeRewardItem(); }), engine::RemoveSelf::create()));
    } else {
        payMergeRewardItem();
    }
    // The popup closes about a third of a second after the 0.7 second flight ends.
    runAfterDelay(this, [this] { close(); }, 1.0333333f);
}

// ---- build overview ----

float overviewItemScale(int k, float innerX) {
    const float p = std::fabs(std::trunc(innerX)) / kOverviewPageWidth;
    const float d = std::fabs(static_cast<float>(k) - p);
    return d <= 1.0f ? 0.8f + (1.0f - d) * 0.2f : 0.8f;
}

void setOverviewVersion2Jump(std::function<bool(engine::Node*, int)> jump) { version2Jump() = std::move(jump); }

bool MergeBuildOverviewPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    f.openTo = 69;
    f.closeFrom = 169;
    f.closeTo = 236;
    // The closing stretch, frames 169 to 236, is 67 frames, and 67 / 60 gives this delay, so the
    // popup stays until its closing animation has played.
    f.removeDelay = 1.1166667f;
    if (!Popup::init(poolString(mergeSeason() != 0 ? kPoolOverviewSeaside : kPoolOverview), f)) return false;
    const float edge = static_cast<float>(layoutShiftX());
    if (engine::Node* left = find("Node_Left")) left->setPositionX(-edge);
    if (engine::Node* right = find("Node_Right")) right->setPositionX(edge);
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) {
        close->setTag(kOverviewClose);
        close->setPositionX(close->getPositionX() + edge);
        styleCloseButton(close);
    }
    const int selected = selectedBuildIndex();
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Builds"))) {
        view->setScrollBarEnabled(false);
        view->setScrollBarWidth(0);
        // Starts on the selected build: index 2 puts the container two page widths to the left.
        // The scroll listener is added afterwards, so the loop below sets the first scales itself,
        // with the values overviewItemScale gives for a view at rest.
        view->setInnerContainerPosition({-kOverviewPageWidth * static_cast<float>(selected), 0});
        view->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { onBuildOverviewScroll(); });
    }
    const std::string buttonPrefix = poolString(kPoolOverviewButtonPrefix);
    for (int i = 0; i < 5; ++i) {
        engine::Node* node = item(i);
        if (!node) continue;
        if (engine::Node* marker = node->getChildByName("Node_Marker")) {
            setTextFromId(marker->getChildByName("Text"), 433);
            // The marker follows the current build, while the scale and start page follow the
            // selected one; the two may differ.
            marker->setVisible(i == currentBuildIndex());
        }
        if (auto* b = dynamic_cast<engine::ui::Button*>(engine::findChild(node, buttonPrefix + std::to_string(i)))) b->setTag(i);
        node->setScale(i == selected ? 1.0f : 0.8f);
    }
    onTags({0, 1, 2, 3, 4, kOverviewClose}, [this](int tag) { onBuildOverviewTouch(tag); });
    return true;
}

// Null when the scroll view or the item is missing; callers skip such an item.
engine::Node* MergeBuildOverviewPopup::item(int build) const {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Builds"));
    return view ? view->getChildByName("Item_" + std::to_string(build)) : nullptr;
}

void MergeBuildOverviewPopup::onBuildOverviewScroll() {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Builds"));
    if (!view) return;
    const float x = view->getInnerContainerPosition().x;
    for (int k = 0; k < 5; ++k)
        if (engine::Node* node = item(k)) node->setScale(overviewItemScale(k, x));
}

// Every tap closes the overview, and only tags 0 to 4 go on to choose a build. Season 0 selects it
// in the build popup beside the overview; other seasons use the registered jump.
void MergeBuildOverviewPopup::onBuildOverviewTouch(int tag) {
    close();
    if (tag == kOverviewClose || tag < 0 || tag > 4) return;
    engine::Node* parent = getParent();
    if (!parent) return;
    if (mergeSeason() != 0) {
        // An unset jump and one that returns false end the same way: the overview closes, no build
        // changes and a line is logged.
        if (!version2Jump() || !version2Jump()(parent, tag)) ENGINE_LOG_INFO("merge overview: no version-2 build popup to switch");
        return;
    }
    if (auto* build = dynamic_cast<MergeBuildPopup*>(parent->getChildByName("LayerMergeBuild"))) build->selectBuild(tag, false);
}

}  // namespace game
