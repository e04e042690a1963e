// The boss-drop pass tables, its claims and its two popups.
#include "game/merge/stores/merge_boss_pass.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_list_popup.h"

namespace game {
namespace {

// Turns a stored count of boss drops into reached reward tiers, pays the unclaimed ones and shows
// them on a scrolling pass. Each tier has a free and a second reward, and each of these two tracks
// stores an index of how many tiers it has already claimed. A claim grants the tiers between that
// index and the number reached, then moves the index up to it. The popup keeps no progress of its
// own: refreshBossPass() redraws everything from the stored values, on opening and again after a
// claim.
constexpr BossPassReward kNone{-1, 0};
// Each row holds the drops needed, the free reward and the second reward, a reward being an item
// and its count. The drops must rise from row to row, because the number of tiers reached is used
// as an index bound. Only the free reward may be kNone, since claimBossPass() grants the second
// one without checking it.
constexpr BossPassTier kTiers[kBossPassTiers] = {
    {10, {45, 3}, {47, 1}},     {20, kNone, {46, 1}},       {30, {11, 3000}, {11, 10000}}, {40, kNone, {45, 1}},
    {50, {38, 1}, {39, 1}},     {70, kNone, {45, 1}},       {90, {11, 3000}, {11, 10000}}, {110, kNone, {35, 1}},
    {125, {42, 1}, {43, 1}},    {140, kNone, {45, 1}},      {155, {11, 3000}, {11, 10000}}, {170, kNone, {35, 1}},
    {185, {49, 1}, {46, 1}},    {200, kNone, {45, 1}},      {220, {11, 3000}, {11, 10000}}, {240, kNone, {45, 1}},
    {260, {38, 1}, {39, 1}},    {280, kNone, {45, 1}},      {300, {11, 3000}, {11, 10000}}, {320, kNone, {35, 1}},
    {340, {43, 1}, {43, 1}},    {360, kNone, {45, 1}},      {390, {11, 3000}, {11, 10000}}, {420, kNone, {45, 1}},
    {450, {45, 3}, {47, 1}}};

enum Tag { kClose = 0, kClaim = 1, kHelp = 4 };

PopupFrame passFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    return f;
}

}  // namespace

// An index out of range gives the first or last tier instead of reading outside the table.
const BossPassTier& bossPassTier(int i) { return kTiers[std::clamp(i, 0, kBossPassTiers - 1)]; }

// A tier counts as soon as its drops are matched exactly. 55 drops cover 10, 20, 30, 40 and 50, so
// the result is 5 and tiers 0 to 4 are reached.
int bossPassTiersReached(int drops) {
    int n = 0;
    for (const auto& t : kTiers) n += t.drops <= drops;
    return n;
}
int bossPassTiersReached() { return bossPassTiersReached(getMergeConfig(kMergeBossDropSlot)); }

// The clamp keeps a stored value usable as a loop start in kTiers. An index equal to
// kBossPassTiers means that the whole track is claimed.
int bossPassFreeIndex() { return std::clamp(getMergeConfig(kBossPassFreeIndexSlot), 0, kBossPassTiers); }
int bossPassSecondIndex() { return std::clamp(getMergeConfig(kBossPassSecondIndexSlot), 0, kBossPassTiers); }

bool bossPassClaimable() {
    const int reached = bossPassTiersReached();
    const int f = bossPassFreeIndex();
    // Every tier has a second reward, so an index behind the reached count is enough here. The
    // free track needs the loop below, because its unclaimed tiers may hold no reward.
    if (bossPassSecondIndex() < reached) return true;
    for (int i = f; i < reached; ++i)
        if (kTiers[i].free.item != -1) return true;
    return false;
}

// On a first claim with 55 drops, tiers 0 to 4 give five second rewards and three free ones, as
// tiers 1 and 3 have no free reward, and both indexes become 5. The result is empty when nothing
// was left to claim.
std::vector<BossPassReward> claimBossPass() {
    std::vector<BossPassReward> granted;
    const int reached = bossPassTiersReached();
    // Both indexes are read before the loop, so writing the new values inside it does not change
    // which tiers count as unclaimed.
    const int f = bossPassFreeIndex();
    const int s = bossPassSecondIndex();
    for (int i = 0; i < reached; ++i) {
        if (i >= s) {
            granted.push_back(kTiers[i].second);
            setMergeConfig(kBossPassSecondIndexSlot, reached);
        }
        if (i >= f) {
            if (kTiers[i].free.item != -1) granted.push_back(kTiers[i].free);
            // Moves on even if the tier had no free reward, so empty tiers are not looked at
            // again. The write happens only when a reached tier lies at or past the old index, so
            // the index never goes down.
            setMergeConfig(kBossPassFreeIndexSlot, reached);
        }
    }
    for (const auto& g : granted) addItemCount(g.item, g.count);
    return granted;
}

// ---- popup ----

bool MergeBossPassPopup::init() {
    if (!Popup::init(poolString(kPoolMergeBossPass), passFrame())) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromString(title, localizedFromCatalog("fat_merge.csv", 55));
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* p = find("Image_Title")) p->setVisible(picture);
    // Drop counts and icons are fixed, so they are built once here. refreshBossPass() only
    // switches states and can run repeatedly without adding icons twice.
    for (int i = 0; i < kBossPassTiers; ++i) {
        engine::Node* t = tierNode(i);
        if (!t) continue;
        const BossPassTier& tier = kTiers[i];
        setTextFromString(engine::findChild(t, "Text_Drops"), std::to_string(tier.drops));
        const std::pair<const char*, BossPassReward> rows[] = {{"Node_Free", tier.free}, {"Node_Second", tier.second}};
        for (const auto& [name, reward] : rows) {
            engine::Node* holder = engine::findChild(t, name);
            if (!holder || reward.item < 0) continue;
            if (auto icon = getItemIconNode(reward.item, reward.count, 0, true)) {
                icon->setScale(0.5f);
                holder->addChild(icon);
            }
        }
    }
    const int reached = bossPassTiersReached();
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Tiers")))
        view->scrollToPercentHorizontal(reached > 2 ? static_cast<float>(reached - 3) / 25.0f * 100.0f : 0.0f, 1.0f, true);
    if (engine::Node* glow = find("Image_Glow")) glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360)));
    onTags({kClaim, kHelp}, [this](int tag) {
        playSoundEffect(kClickSound);
        // The help popup is added beside this one under the same parent, and the name check
        // prevents a second copy.
        if (tag == kClaim) claim();
        else if (engine::Node* parent = getParent(); parent && !parent->getChildByName("LayerMergeMissBossHelp"))
            if (auto help = Popup::create<MergeBossPassHelpPopup>()) parent->addChild(help, 5, "LayerMergeMissBossHelp");
    });
    if (engine::Node* claim = find("Button_Claim")) setTextFromString(claim->getChildByName("Text"), localizedFromCatalog("fat_merge.csv", 59));
    refreshBossPass();
    // Only the remaining time is refreshed each second. A negative remainder is shown as zero.
    schedule([this](float) { setTextFromString(find("Text_Time"), formatDurationCompact(std::max(0, mergeEventSecondsLeft()))); },
             1.0f, "pass_time");
    return true;
}

engine::Node* MergeBossPassPopup::tierNode(int i) const { return find("Item_" + std::to_string(i)); }
engine::Node* MergeBossPassPopup::marker() const { return find("Image_Marker"); }

void MergeBossPassPopup::refreshBossPass() {
    const int reached = bossPassTiersReached();
    const int f = bossPassFreeIndex();
    const int s = bossPassSecondIndex();
    if (engine::Node* m = marker()) {
        // One tier is 126.66 wide and the result is cut to whole units: 3 tiers give 379.98 - 5,
        // so the marker stands at 374. It is hidden when no tier or every tier is reached.
        m->setPositionX(static_cast<float>(static_cast<int>(static_cast<float>(reached) * 126.66f - 5)));
        m->setVisible(reached > 0 && reached < kBossPassTiers);
    }
    if (auto* claim = dynamic_cast<engine::ui::Button*>(find("Button_Claim"))) {
        claim->setEnabled(bossPassClaimable());
        claim->setPositionX(568);
    }
    for (int i = 0; i < kBossPassTiers; ++i) {
        engine::Node* t = tierNode(i);
        if (!t) continue;
        // Tiers without a free reward are never highlighted. With 5 reached and a free index of 2,
        // tiers 2 and 4 light up while tier 3 does not.
        const bool freeUnclaimed = i < reached && i >= f && kTiers[i].free.item != -1;
        if (engine::Node* n = engine::findChild(t, "Image_Cover")) n->setVisible(i >= reached);
        if (engine::Node* n = engine::findChild(t, "Image_CheckFree")) n->setVisible(i < f);
        if (engine::Node* n = engine::findChild(t, "Image_CheckSecond")) n->setVisible(i < s);
        if (engine::Node* n = engine::findChild(t, "Image_Highlight")) n->setVisible(freeUnclaimed);
        if (engine::Timeline* line = engine::timelineOf(t)) {
            // The tier's animation loops while either track is unclaimed there; otherwise it rests
            // on frame 0, which also stops it after a claim.
            if (i < reached && (i >= f || i >= s)) line->gotoFrameAndPlay(0, 86, true);
            else line->gotoFrameAndPause(0);
        }
    }
    setTextFromString(find("Text_Count"), std::to_string(getMergeConfig(kMergeBossDropSlot)));
    setTextFromString(find("Text_Time"), formatDurationCompact(std::max(0, mergeEventSecondsLeft())));
}

// The rewards are granted before the list appears, so dismissing the list cannot lose them. With
// nothing to claim, no list is opened.
void MergeBossPassPopup::claim() {
    if (!takeFirstTap(kClaim)) return;
    const auto granted = claimBossPass();
    if (!granted.empty()) {
        if (auto list = createRewardListPopup()) {
            // Already granted with the claim: the list only shows them.
            list->setShowOnly(true);
            for (const auto& g : granted) list->addRewardListItem(g.item, g.count);
            addChild(list, 3);
            list->showRewardList();
        }
    }
    addToMergeConfig(kMergeBossDropSlot, 0);
    // Redraws from the indexes just stored, so the button is disabled and the claimed tiers get
    // their checks.
    refreshBossPass();
    // The popup stays open after a claim, so the tap is released to let the button work again.
    releaseTap(kClaim);
}

bool MergeBossPassHelpPopup::init() {
    if (!Popup::init(poolString(kPoolMergeBossPassHelp), passFrame())) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    setTextFromString(find("Text_Title"), localizedFromCatalog("fat_merge.csv", 55));
    setTextFromString(find("Text_1"), localizedFromCatalog("fat_merge.csv", 56));
    setTextFromString(find("Text_2"), localizedFromCatalog("fat_merge.csv", 57));
    return true;
}

}  // namespace game
