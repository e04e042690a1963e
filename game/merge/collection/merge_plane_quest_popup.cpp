// The plane quest popup: four tiers from the current one, the claim, the rows moving on after a reward.
#include "game/merge/collection/merge_plane_quest_popup.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/progress/items/item_icon.h"

namespace game {
namespace {

// Shows four plane quest tiers from the current one on and pays out the first. A claim stores the
// tier and opens a reward popup; the completion notification then slides the rows left, after
// which they are put back and redrawn from the new tier. The claim tap stays taken from the claim
// to the end of the slide, so each path that ends without a slide has to release it. A one-second
// schedule redraws the popup from the stored state meanwhile.
constexpr int kPoolPlaneQuest = 6798;
constexpr int kClaimTap = 1;
constexpr float kRowShift = 272;

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

}  // namespace

bool MergePlaneQuestPopup::init() {
    PopupFrame f;
    f.closeSound = "glassIsLan_bos_each";
    if (!Popup::init(poolString(kPoolPlaneQuest), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(55));
    // Language index 0 shows the title as a picture; other languages hide the picture and show the
    // text.
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* image = find("Image_Title")) image->setVisible(picture);
    setTextFromString(find("Text_1"), fatMerge(69));
    setTextFromString(find("Text_2"), fatMerge(70));
    for (int r = 0; r < 4; ++r) {
        engine::Node* node = row(r);
        if (!node) continue;
        // Kept because the slide moves the rows by a relative step and needs their starting places
        // to put them back.
        rowPlaces_[r] = node->getPosition();
        if (auto* button = dynamic_cast<engine::ui::Button*>(node->getChildByName("Button_Claim"))) {
            // Claim buttons get tags 1 to 4 and locked ones 5 to 8, so no two share a tag. The
            // handlers ignore the tag, as claim() works on the current tier.
            button->setTag(r + 1);
            styleButton85(button);
            setTextFromString(button->getChildByName("Text"), fatMerge(67));
            bindButton(button, [this](int) { claim(); });
        }
        if (auto* locked = dynamic_cast<engine::ui::Button*>(node->getChildByName("Button_Locked"))) {
            locked->setTag(r + 5);
            bindButton(locked, [this](int) { claim(); });
        }
        if (engine::Timeline* t = engine::timelineOf(node)) t->gotoFrameAndPlay(0, 100, true);
    }
    // The slide starts from this notification and not from claim(), so the rows stay in place
    // while the reward is being shown.
    observe("merge_reward_item_complete", [this](engine::Ref*) { shiftRows(); });
    schedule([this](float) { refreshPlaneQuest(); }, 1.0f, "plane_quest_tick");
    refreshPlaneQuest();
    return true;
}

engine::Node* MergePlaneQuestPopup::row(int r) const {
    engine::Node* rows = find("Node_Rows");
    return rows ? rows->getChildByName("Row_" + std::to_string(r)) : nullptr;
}

// Row r shows tier + r: at tier 5 the rows hold 5, 6, 7 and 8. Only row 0 can be claimed, the
// others show their locked button.
void MergePlaneQuestPopup::refreshPlaneQuest() {
    setTextFromString(find("Text_Planes"), std::to_string(planeCount()));
    // The time left is -1 when the event is not running, so it is raised to 0 before it is
    // formatted.
    const int left = std::max(0, mergeEventSecondsLeft());
    // Up to 86400 seconds a duration is shown, above that a day count: 90000 / 86400 + 1 gives 2.
    setTextFromString(find("Text_Time"), left <= 86400 ? formatDuration(left)
                                                       : std::to_string(left / 86400 + 1) + " " + fatMerge(438));
    const int tier = planeTier();
    for (int r = 0; r < 4; ++r) {
        engine::Node* node = row(r);
        if (!node) continue;
        const PlaneTierReward reward = planeTierReward(tier + r);
        if (engine::Node* holder = node->getChildByName("Node_Icon")) {
            // The icon is built anew on each refresh; without clearing the holder one more would
            // pile up every second.
            holder->removeAllChildren();
            if (auto icon = getItemIconNode(reward.item, reward.count, 20, false)) holder->addChild(icon);
        }
        setLabelText(node->getChildByName("Text_Need1"), formatGroupedNumber(reward.needed));
        setLabelText(node->getChildByName("Text_Need2"), formatGroupedNumber(reward.needed));
        if (auto* button = dynamic_cast<engine::ui::Button*>(node->getChildByName("Button_Claim"))) {
            button->setVisible(r == 0);
            button->setEnabled(r == 0);
        }
        if (engine::Node* locked = node->getChildByName("Button_Locked")) locked->setVisible(r != 0);
    }
}

void MergePlaneQuestPopup::claim() {
    playSoundEffect(kClickSound);
    // The shifting test comes first, so a tap during the slide does not take the claim tap.
    if (shifting_ || !takeFirstTap(kClaimTap)) return;
    if (!canClaimPlaneTier()) {
        showMergeTip(fatMerge(71));
        releaseTap(kClaimTap);
        return;
    }
    // The tier is stored with the claim; the reward is kept owed by its popup until it lands.
    const PlaneTierReward reward = claimPlaneTier();
    // If the popup opens, the tap stays taken until shiftRows() finishes. If it does not, no slide
    // follows, so the reward is paid, the rows redrawn and the tap released here.
    if (!openMergeRewardItem(reward.item, reward.count, mergePopupParent())) {
        grantPlaneTierReward(reward);
        refreshPlaneQuest();
        releaseTap(kClaimTap);
    }
}

void MergePlaneQuestPopup::shiftRows() {
    if (shifting_) return;
    shifting_ = true;
    if (engine::Node* first = row(0)) first->runAction(engine::ScaleTo::create(0.33f, 0));
    if (engine::Node* done = find("Image_Complete")) {
        done->setScale(0);
        done->setVisible(true);
        done->runAction(engine::Sequence::create(engine::DelayTime::create(0.33f), engine::ScaleTo::create(0.33f, 1)));
    }
    for (int r = 0; r < 4; ++r) {
        engine::Node* node = row(r);
        if (!node) continue;
        const bool last = r == 3;
        // Row 0 shrinks until 0.33 s and the completion picture grows until 0.66 s. Then the rows
        // move for 0.5 s, and the second callback comes 1.33 s later, at about 2.49 s.
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.66f), engine::MoveBy::create(0.5f, {-kRowShift, 0}),
            engine::CallFunc::create([node, last] {
                // Only the last row plays an entrance. Its fade takes 0.5 + 0.33 s and its scaling
                // ends at 0.83 + 0.2 = 1.03 s, both inside the 1.33 s wait before the rows are put
                // back.
                if (!last) return;
                if (engine::Timeline* t = engine::timelineOf(node)) t->gotoFrameAndPlay(100, 130, false);
                if (engine::Node* fade = node->getChildByName("Node_Fade"))
                    fade->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.33f)));
                if (engine::Node* in = node->getChildByName("Node_ScaleIn")) {
                    in->setScale(0);
                    in->runAction(engine::Sequence::create(engine::DelayTime::create(0.83f), engine::ScaleTo::create(0.2f, 1)));
                }
            }),
            engine::DelayTime::create(1.33f), engine::CallFunc::create([this, node, last] {
                if (engine::Timeline* t = engine::timelineOf(node)) t->gotoFrameAndPlay(0, 100, true);
                if (!last) return;
                // Done once, from the last row's callback. Without it each claim would leave the
                // rows another 272 further left and row 0 at scale 0.
                for (int k = 0; k < 4; ++k)
                    if (engine::Node* n = row(k)) {
                        n->setPosition(rowPlaces_[k]);
                        n->setScale(1);
                        if (engine::Node* fade = n->getChildByName("Node_Fade")) fade->setOpacity(255);
                    }
                if (engine::Node* done = find("Image_Complete")) done->setVisible(false);
                // The flag and the tap are given back only after the rows stand in their places,
                // so the next claim starts from a settled layout.
                shifting_ = false;
                releaseTap(kClaimTap);
                refreshPlaneQuest();
            })));
    }
}

}  // namespace game
