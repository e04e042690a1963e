// The room build panels: the living room's and the dining room's pieces, progress and rewards.
#include "game/home/decoration/room_build_panel.h"

#include "game/home/decoration/home_completion_state.h"

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/formats.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/home_ui.h"
#include "game/progress/guide/guide_overlay.h"

namespace game {

// Builds the two rooms' panels from one shared class, with each room's scene names, piece count
// and timings in a RoomBuildSpec. init shows the pieces already built and, when bCollectBlock is
// set, recordFoundPiece plays the arrival of the newest one and may end in the chapter popup.
// bReStart then remembers that the board behind must be rebuilt, which closeBuildPanel does on
// leaving. The door's switch leads from one room's panel to the other, and leaving_ keeps a panel
// from being left twice.
const RoomBuildSpec LivingRoomBuildPanel::kSpec{
    0, 91, 2199, 10, 21, "wit_plwomen/wit_support/keting_", 14, 2217, "skeletonBlock14",
    "device/deaf/exce_teacher.csb", {1.0f / 3, 0.4f, 0.3f, 0.5f}};
// The dining room has 14 pieces against the living room's 21, and its piece 12 is the one in two
// layers. Its arrival steps run slower, 2.8 s in total against about 1.5 s.
const RoomBuildSpec DiningRoomBuildPanel::kSpec{
    1, 2072, 2224, 11, 14, "wit_plwomen/wit_support/canting_", 12, 2240, "skeletonBlock12",
    "device/deaf/exce_if.csb", {0.5f, 0.8f, 0.5f, 1.0f}};

namespace {
constexpr const char* kCatalog = "fat_decorate_home.csv";
}  // namespace

// Pads k to two digits: prefix "keting_", k = 3, an empty layer and "skel" end in
// "keting_03.skel", while k = 14 with layer "_U" ends in "keting_14_U.skel".
std::string roomPieceFile(const char* prefix, int k, const char* layer, const char* ext) {
    std::string name = prefix;
    if (k < 10) name += "0";
    name += std::to_string(k);
    name += layer;
    name += ".";
    name += ext;
    return name;
}

engine::RefPtr<LivingRoomBuildPanel> LivingRoomBuildPanel::create() { return Popup::create<LivingRoomBuildPanel>(); }

engine::RefPtr<DiningRoomBuildPanel> DiningRoomBuildPanel::create() { return Popup::create<DiningRoomBuildPanel>(); }

// Asks the event state each time, so the value changes as soon as a piece is recorded.
int RoomBuildPanel::builtCount() const { return spec_.room == 0 ? livingRoomBuilt() : diningRoomBuilt(); }

// Pieces count from 1. Null when k is out of range, before container_ is set, or when the scene
// has no such slot.
engine::Node* RoomBuildPanel::pieceSlot(int k) const {
    if (!container_ || k < 1 || k > spec_.pieces) return nullptr;
    return container_->getChildByName(poolStringWith(2216, k));
}

// Also null for a piece whose slot was missing or whose skeleton didn't load, so callers must
// check.
engine::SkeletonNode* RoomBuildPanel::pieceSkeleton(int k) const {
    if (k < 1 || k > static_cast<int>(skeletons_.size())) return nullptr;
    return skeletons_[static_cast<std::size_t>(k - 1)].get();
}

bool RoomBuildPanel::init() {
    PopupFrame frame;
    frame.openTo = 40;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(spec_.sceneEntry), frame)) return false;

    panel_ = homeChild(root(), 3);
    header_ = panel_ ? homeChild(panel_, 328) : nullptr;
    container_ = panel_ ? homeChild(panel_, 324) : nullptr;
    // The later steps need these three nodes, so init fails without them; other missing parts are
    // only left out.
    if (!panel_ || !header_ || !container_) return false;

    engine::Node* titleText = homeChild(header_, 6);
    homeShowTitle(homeChild(header_, 5), titleText);
    setTextFromString(titleText, localizedFromCatalog(kCatalog, spec_.titleTextId));

    // Taken once for the whole setup; recordFoundPiece reads the count anew at the end.
    const int built = builtCount();
    progress_ = homeChild(header_, 479);
    refreshProgress();

    // Slots count from 1 and rewards from 0. The first reward's label is hidden, because its count
    // has a separate text in the header.
    for (int i = 1; i <= 3; ++i) {
        HomeReward r = homeTopReward(spec_.room, i - 1);
        engine::Node* slot = homeChild(header_, 334, i);
        auto icon = homeItemIcon(r.kind, r.count, 20);
        if (!slot || !icon) continue;
        slot->addChild(icon);
        icon->setScale(i == 1 ? 0.34f : 0.38f);
        if (auto* text = icon->getChildByName("Text")) {
            text->setScale(1.2f);
            if (i == 1) text->setVisible(false);
        }
        if (i == 1) homeSetText(homeChild(header_, 2038), formatThousands(r.count));
    }

    if (engine::Node* holder = homeChild(panel_, 2028)) {
        holder->setPositionX(holder->getPositionX() + static_cast<float>(layoutShiftX()));
        close_ = homeChild(holder, 7);
    }
    bindTagged(close_, kClose, [this](int tag) { onButton(tag); });
    homeStyleCloseButton(close_);
    door_ = homeChild(container_, 2213);
    switch_ = door_ ? homeChild(door_, 240) : nullptr;
    bindTagged(switch_, kSwitch, [this](int tag) { onButton(tag); });
    engine::Node* open = door_ ? homeChildNamed(door_, "open") : nullptr;
    // Only the living room's door can be locked. It opens once all 21 pieces are built: at 20 the
    // switch stays disabled, at 21 the open picture replaces the lock and the closed one. The
    // dining room's door is open from the start and leads back.
    if (spec_.room == 0) {
        if (open) open->setVisible(false);
        highlight_ = homeChild(root(), 2066);
        if (highlight_) highlight_->setVisible(false);
        if (built > 20) {
            homeSetEnabled(switch_, true);
            if (open) open->setVisible(true);
            if (auto* lock = homeChildNamed(door_, "lock")) lock->setVisible(false);
            if (auto* closed = homeChildNamed(door_, "close")) closed->setVisible(false);
        } else {
            homeSetEnabled(switch_, false);
        }
        // The picture of the empty room goes away with the first piece.
        if (auto* empty = homeChild(container_, 2212, 1)) {
            if (built > 0) empty->setVisible(false);
        }
    } else if (open) {
        open->setVisible(true);
    }

    // One entry per piece, null at first, so a piece that can't be loaded leaves a gap instead of
    // shifting the ones after it.
    skeletons_.assign(static_cast<std::size_t>(spec_.pieces), nullptr);
    for (int k = 1; k <= spec_.pieces; ++k) {
        engine::Node* slot = pieceSlot(k);
        if (!slot) {
            homeChild(container_, 2216, k);  // logs the missing slot
            continue;
        }
        // One piece per room has two layers: "_U" goes into its own slot, "_D" into a separate
        // holder below.
        const char* layer = k == spec_.twoLayerPiece ? "_U" : "";
        auto sk = engine::SkeletonNode::create(roomPieceFile(spec_.skeletonPrefix, k, layer, "skel"),
                                               roomPieceFile(spec_.skeletonPrefix, k, layer, "atlas"));
        if (sk) {
            slot->addChild(sk, 0, "skeletonBlock");
            skeletons_[static_cast<std::size_t>(k - 1)] = sk;
        }
        if (k <= built) {
            if (sk) sk->setAnimation(0, "idle", true);
        } else {
            // A piece not yet built is loaded but hidden, so its arrival only has to show the slot
            // and play the animation.
            slot->setVisible(false);
        }
    }
    if (engine::Node* holder = homeChild(container_, spec_.lowerHolderEntry)) {
        const int k = spec_.twoLayerPiece;
        lower_ = engine::SkeletonNode::create(roomPieceFile(spec_.skeletonPrefix, k, "_D", "skel"),
                                              roomPieceFile(spec_.skeletonPrefix, k, "_D", "atlas"));
        if (lower_) {
            holder->addChild(lower_, 0, spec_.lowerChildName);
            // The same as built >= k: in the living room, with k = 14, the lower layer is hidden
            // at 13 pieces and shown at 14.
            if (built > k - 1) {
                lower_->setVisible(true);
                lower_->setAnimation(0, "idle", true);
            } else {
                lower_->setVisible(false);
            }
        }
    }

    // Last, because the arrival uses the slots, the skeletons and the close button prepared above.
    if (HomeScreenStatics::bCollectBlock) recordFoundPiece();
    return true;
}

void RoomBuildPanel::refreshProgress() {
    homeSetText(progress_, std::to_string(builtCount()) + "/" + std::to_string(spec_.pieces));
}

void RoomBuildPanel::recordFoundPiece() {
    // The collect tap recorded the piece (with a chapter it finished); a save from before that
    // waits here for its record.
    if (homeFoundState() != kHomeFoundRecorded) recordHomeFoundPiece(spec_.room);
    setHomeFoundState(kHomeFoundNone);
    // The count now includes the new piece, so the one before it is taken: with 5 recorded, built
    // is 4 and k below is 5. The max keeps an empty record from giving -1.
    const int built = std::max(0, builtCount() - 1);
    // A waiting claim means this piece finished a chapter; p1 then differs from p0, and the later
    // steps take the chapter path.
    const bool chapterEarned = pendingHomeClaim().room >= 0;
    const int p0 = 0, p1 = chapterEarned ? 1 : 0;
    // Clearing bCollectBlock keeps the next panel from playing this arrival again; bReStart makes
    // the next closeBuildPanel rebuild the board.
    HomeScreenStatics::bCollectBlock = false;
    HomeScreenStatics::bReStart = true;
    // Stays disabled during the arrival, so the panel can't be closed before the chapter popup is
    // due.
    homeSetEnabled(close_, false);

    const int k = built + 1;
    using namespace engine;
    auto appear = CallFunc::create([this, k] {
        playSoundEffect("glassIsLan_dea_club");
        if (Node* slot = pieceSlot(k)) slot->setVisible(true);
        if (SkeletonNode* sk = pieceSkeleton(k)) {
            sk->setAnimation(0, "Appear", false);
            // Queued behind "Appear", so the piece falls into its idle loop without a further
            // callback.
            sk->addAnimation(0, "idle", true, 0);
        }
        // Both layers of the split piece start together, otherwise only its upper half would
        // arrive.
        if (k == spec_.twoLayerPiece && lower_) {
            lower_->setVisible(true);
            lower_->setAnimation(0, "Appear", false);
            lower_->addAnimation(0, "idle", true, 0);
        }
    });
    auto name = CallFunc::create([this, k, built] {
        if (Node* slot = pieceSlot(k)) showPieceNamePopup(slot, {0, 0}, built);
    });
    auto progress = CallFunc::create([this, p0, p1] {
        refreshProgress();
        // With no chapter finished, the arrival ends here and the panel may be closed.
        if (p1 == p0) homeSetEnabled(close_, true);
    });
    // Acts only after a finished chapter. The popup goes beside the panel under its own name, and
    // the check for that name prevents a second one.
    auto chapter = CallFunc::create([this, p0, p1] {
        if (p1 == p0) return;
        homeSetEnabled(close_, true);
        Node* parent = getParent();
        if (parent && !parent->getChildByName(poolString(2218))) {
            if (auto popup = createHomePopup(HomePopupKind::Congrats)) addPopupOnce(parent, popup.get(), poolString(2218));
        }
    });
    Node* runner = close_ ? close_ : this;
    // In the living room the piece appears at 1/3 s, its name at about 0.73 s, the new count at
    // about 1.03 s and the chapter step at about 1.53 s.
    runner->runAction(Sequence::create(DelayTime::create(spec_.delays[0]), appear, DelayTime::create(spec_.delays[1]),
                                       name, DelayTime::create(spec_.delays[2]), progress,
                                       DelayTime::create(spec_.delays[3]), chapter));
}

// The scene holds a name node for every piece of the room, and only the matching one is left
// visible. pieceIndex counts from 0 and the nodes from 1, so index 4 shows node 5. The scene
// removes itself after 3 s.
void RoomBuildPanel::showPieceNamePopup(engine::Node* parent, engine::Vec2 position, int pieceIndex) {
    if (!parent) return;
    auto scene = engine::loadSceneFile(spec_.pieceNameScene);
    if (!scene) return;
    scene->setPosition(position);
    parent->addChild(scene);
    for (int i = 1; i <= spec_.pieces; ++i) {
        if (engine::Node* n = homeChild(scene.get(), 2219, i)) n->setVisible(i == pieceIndex + 1);
    }
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::RemoveSelf::create()));
}

// Any tag other than the switch closes the panel.
void RoomBuildPanel::onButton(int tag) {
    if (leaving_) return;
    if (tag == kSwitch) {
        openOtherPanel();
        return;
    }
    homeSetEnabled(close_, false);
    closeBuildPanel();
}

// The board is rebuilt before Popup::close, while the panel still has the parent through which
// HomeScreen is found. The flag is cleared first, so the rebuild happens once per change.
void RoomBuildPanel::closeBuildPanel() {
    if (leaving_) return;
    leaving_ = true;
    if (HomeScreenStatics::bReStart) {
        HomeScreenStatics::bReStart = false;
        if (HomeScreen* screen = HomeScreen::find(getParent())) screen->rebuildHomeBoard();
    }
    Popup::close();
}

// Leaves bReStart as it is, so a board change still waiting is carried out when the other panel
// closes.
void RoomBuildPanel::openOtherPanel() {
    leaving_ = true;
    playSoundEffect("glassIsLan_eng_optimizer");
    if (engine::Node* parent = getParent()) {
        if (spec_.room == 0) {
            if (!parent->getChildByName(poolString(DiningRoomBuildPanel::kSpec.nodeNameEntry)))
                addPopupOnce(parent, DiningRoomBuildPanel::create().get(), poolString(DiningRoomBuildPanel::kSpec.nodeNameEntry));
        } else if (!parent->getChildByName(poolString(LivingRoomBuildPanel::kSpec.nodeNameEntry))) {
            addPopupOnce(parent, LivingRoomBuildPanel::create().get(), poolString(LivingRoomBuildPanel::kSpec.nodeNameEntry));
        }
    }
    // Leaves without the close sound and without rebuilding the board.
    homePlayFrames(root(), 80, 100);
    // Popup::close isn't called on this path, so the panel has to remove itself after its closing
    // frames.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPopupRemoveDelay), engine::RemoveSelf::create()));
}

// Swaps the door pictures at once, then fades the lock for half a second before the highlight and
// the guide point at the switch. With no lock node the reveal runs immediately. The switch isn't
// enabled here; enableNextRoomButton does that.
void LivingRoomBuildPanel::showNextRoomUnlock() {
    playSoundEffect("glassIsLan_bit_process");
    if (!door_) return;
    if (auto* open = homeChildNamed(door_, "open")) open->setVisible(true);
    if (auto* closed = homeChildNamed(door_, "close")) closed->setVisible(false);
    engine::Node* lock = homeChildNamed(door_, "lock");
    auto reveal = engine::CallFunc::create([this] {
        if (highlight_) highlight_->setVisible(true);
        if (auto* guide = TutorialGuideLayer::shared()) guide->showDecorateHomeGuideText6(switch_);
    });
    if (lock) {
        lock->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create(), reveal));
    } else {
        runAction(reveal);
    }
}

// Ends the unlock step: the switch takes taps and the highlight, no longer needed, disappears.
void LivingRoomBuildPanel::enableNextRoomButton() {
    homeSetEnabled(switch_, true);
    if (highlight_) highlight_->setVisible(false);
}

}  // namespace game
