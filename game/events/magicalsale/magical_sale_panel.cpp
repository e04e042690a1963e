// The magical sale panel, its home icon and its purchase-complete popup.
#include "game/events/magicalsale/magical_sale_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/effect_helpers.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/magicalsale/magical_sale_state.h"

namespace game {
namespace {

// Builds the sale panel from its layout, draws the record on it and plays the show of a completed
// stage. The panel's init finds the nodes, draws the settled state and then asks for a show; the
// record has already moved on when a show plays, so the panel first draws the older state and
// works forward to the stored one. Buying only sends a request, and the reward is paid elsewhere.
// The icon opens the same panel from the home screen, and the small popup confirms a delivered
// pack.
enum Tag { kClose = 0, kBuy = 1 };
constexpr const char* kCountdownLayout = "device/attack/thre_bearborn.csb";

// A null node or one that is not a particle system fails the cast and is passed over.
void restartParticle(engine::Node* n) {
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(n)) p->resetSystem();
}

std::string salesText(int id) { return localizedFromCatalog(kSalesCatalog, id); }

// Reuses the timeline the node already has, otherwise loads one and runs it on the node. The
// result is a plain pointer: the local reference ends here, so it stays valid only as long as the
// node keeps the action.
engine::Timeline* timelineOn(engine::Node* node, const std::string& file) {
    if (!node) return nullptr;
    if (engine::Timeline* t = engine::timelineOf(node)) return t;
    auto t = engine::loadTimeline(file);
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPause(0);
    return t.get();
}

}  // namespace

// Fails only when the scene or its main panel is missing. Every other node may be absent and
// leaves a null member, which the drawing and the show test before use.
bool MagicalSalePanel::init() {
    PopupFrame frame;
    frame.closeFrom = 160;
    frame.closeTo = 180;
    if (!Popup::init(poolString(kMagicalPanelScene), frame)) return false;
    setQueued(true);  // its close asks the home for the next popup
    engine::Node* panel = find(poolString(3));
    if (!panel) return false;
    setTextFromString(poolDescendant(panel, 20), salesText(21));
    // Language 0 shows the title as a picture; other languages hide the picture and show a text
    // title.
    const bool own = storedLanguageIndex() == 0;
    if (engine::Node* picture = poolDescendant(panel, 5)) picture->setVisible(own);
    if (engine::Node* title = poolDescendant(panel, 6)) {
        title->setVisible(!own);
        if (!own) setTextFromString(title, salesText(20));
    }
    styleCloseButton(dynamic_cast<engine::ui::Button*>(poolDescendant(panel, 7)));
    buy_ = dynamic_cast<engine::ui::Button*>(poolDescendant(panel, 15));
    if (buy_) {
        buy_->setTag(kBuy);
        styleDeafButton(buy_);
    }
    onTags({kClose, kBuy}, [this](int tag) { onButton(tag); });
    // The loop includes kMagicalSaleStages itself: there are five markers, Node0 to Node4, one for
    // each count of completed stages from 0 to 4.
    if (engine::Node* markers = poolDescendant(panel, 1177))
        for (int k = 0; k <= kMagicalSaleStages; ++k) markers_[static_cast<std::size_t>(k)] = markers->getChildByName("Node" + std::to_string(k));
    done_ = poolDescendant(panel, 1178);
    setTextFromString(done_, salesText(24));
    barGroup_ = poolDescendant(panel, 228);
    if (barGroup_) {
        bar_ = poolDescendant(barGroup_, 229);
        barText_ = poolDescendant(barGroup_, 1181);
        setTextFromString(poolDescendant(barGroup_, 1182), salesText(23));
    }
    if (engine::Node* holder = poolDescendant(panel, 1185)) {
        for (int i = 0; i < kMagicalSaleStages; ++i) {
            Stage& s = stages_[static_cast<std::size_t>(i)];
            // Stage nodes are named from 1 while the array counts from 0; the timeline files are
            // pool entries 1187 to 1190. A missing stage keeps its null pointers.
            s.node = holder->getChildByName(poolStringWith(1186, i + 1));
            if (!s.node) continue;
            s.timeline = timelineOn(s.node, poolString(1187 + i));
            s.particle = poolDescendant(s.node, 230);
            if (engine::Node* a = poolDescendant(s.node, 3))
                if (engine::Node* b = poolDescendant(a, 1193)) setTextFromString(poolDescendant(b, 11), salesText(22));
        }
    }
    badge_ = poolDescendant(panel, 1195);
    if (engine::Node* inner = badge_ ? poolDescendant(badge_, 1196) : nullptr) {
        badgeText_ = poolDescendant(inner, 12);
        setTextFromString(poolDescendant(inner, 11), salesText(22));
    }
    if (engine::Node* clock = poolDescendant(panel, 21)) {
        auto label = EventCountdownLabel::create();
        label->setupCountdownLabel(clock, this, kCountdownLayout);
        label->updateCountdownLabel(magicalSaleSecondsLeft());
        // The member does not own the label, and the local reference ends with this block.
        countdown_ = label.get();
    }
    schedule([this](float dt) { tickMagicalSaleCountdown(dt); }, 1.0f, "magical_sale_countdown");
    if (engine::Node* face = poolDescendant(panel, 1200)) particle2_ = poolDescendant(face, 230);
    // The settled state is drawn first and stays when no show is due. When one is,
    // playStageProgress draws the state before it over this.
    refreshMagicalSale();
    playStageProgress();
    return true;
}

void MagicalSalePanel::tickMagicalSaleCountdown(float) {
    if (countdown_) countdown_->updateCountdownLabel(magicalSaleSecondsLeft());
}

void MagicalSalePanel::refreshMagicalSale() { drawMagicalSale(magicalSaleStage(), magicalSaleProgress()); }

// Draws completed stages k and bar stars p without reading the record, so a show can draw a past
// state. With k = 2 and p = 1, the first two stages stand at their end frame, marker 2 is visible,
// the bar is at a third with "1/3", and the badge reads 120%.
void MagicalSalePanel::drawMagicalSale(int k, int p) {
    if (done_) done_->setVisible(k == kMagicalSaleStages);
    if (barGroup_) barGroup_->setVisible(k < kMagicalSaleStages);
    setBarPercent(bar_, static_cast<float>(p) / 3.0f * 100.0f);
    setLabelText(barText_, std::to_string(p) + "/3");
    for (int i = 0; i < kMagicalSaleStages; ++i) {
        const int frame = k > i ? 361 : 0;
        // Start and end are the same frame, so the stage is set to a still picture and nothing is
        // seen to play.
        if (engine::Timeline* t = stages_[static_cast<std::size_t>(i)].timeline) t->gotoFrameAndPlay(frame, frame, false);
    }
    for (int m = 0; m <= kMagicalSaleStages; ++m)
        if (engine::Node* n = markers_[static_cast<std::size_t>(m)]) n->setVisible(m == k);
    // The pack can be bought only with all four stages completed.
    if (buy_) buy_->setEnabled(k == kMagicalSaleStages);
    if (badge_) badge_->setVisible(k > 0);
    setLabelText(badgeText_, magicalSalePercentText(k));
}

// Plays the move from one completed stage to the next. With one stage completed, one star in the
// bar and two waiting, the show is stage 1, bar 1 to 3: the panel draws "1/3" and 60%, fills to
// "3/3", then changes the badge to 120%. The steps take about 5.4 seconds, or 4.9 when the bar was
// full from the start.
void MagicalSalePanel::playStageProgress() {
    // A sequence a stop cut short plays again first; it was stored whole when it started.
    MagicalSaleStageShow show = magicalSaleStageToShow();
    // A new show is started only when none is stored, because starting one overwrites the stored
    // marker.
    if (show.stage < 0) show = startMagicalSaleStage();
    if (show.stage < 0) return;
    // Tells onButton that a close now cuts a show short.
    playing_ = true;
    const int k = show.stage;
    const int p0 = show.barFrom;
    const int p1 = show.barTo;
    drawMagicalSale(k, p0);
    const float h = static_cast<float>(layoutShiftX());
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this, p0, p1] {
            // A bar that was already full has nothing to fill; the delay after this step is then
            // zero as well.
            if (p0 > 2) return;
            if (bar_) bar_->runAction(engine::ProgressTo::create(0.5f, static_cast<float>(p1) / 3.0f * 100.0f));
        }),
        engine::DelayTime::create(p0 >= 3 ? 0.0f : 0.5f), engine::CallFunc::create([this, k, p1] {
            // Sets the final value outright, which also covers a full bar that skipped the fill.
            setBarPercent(bar_, static_cast<float>(p1) / 3.0f * 100.0f);
            setLabelText(barText_, std::to_string(p1) + "/3");
            playSoundEffect("glassIsLan_pro_profiler");
            const Stage& s = stages_[static_cast<std::size_t>(std::clamp(k, 0, 3))];
            if (s.timeline) s.timeline->gotoFrameAndPlay(110, 336, false);
            restartParticle(s.particle);
        }),
        engine::DelayTime::create(3.3333f), engine::CallFunc::create([this, h] {
            if (engine::Node* c = playTimelineOnce(this, poolString(kMagicalCelebrationScene), {640 + h, 200}, 93, 0))
                c->setScale(1.3f);
        }),
        engine::DelayTime::create(0.4333f), engine::CallFunc::create([this] {
            // The first stage starts from zero completed stages, where drawMagicalSale hid the
            // badge, so it has to be shown before its text changes.
            if (badge_) badge_->setVisible(true);
            timeline()->gotoFrameAndPlay(50, 130, false);
        }),
        engine::DelayTime::create(0.1667f), engine::CallFunc::create([this, k] {
            // The badge takes the percentage after this stage: for k = 0 it goes from 0% to 60%.
            setLabelText(badgeText_, magicalSalePercentText(k + 1));
            playSoundEffect("glassIsLan_yip_neighbour");
        }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
            restartParticle(particle2_);
            playing_ = false;
            // The marker goes only now, at the end, so a stop at any earlier step leaves the show
            // to be replayed. The refresh then draws the record, with the new stage completed and
            // the bar emptied.
            clearMagicalSaleStageToShow();
            refreshMagicalSale();
        })));
}

void MagicalSalePanel::onButton(int tag) {
    switch (tag) {
    case kClose:
        // Closed by the player: what is left of the show is not offered again.
        if (playing_) clearMagicalSaleStageToShow();
        close();
        break;
    case kBuy:
        playSoundEffect(kClickSound);
        // Nothing is paid or changed here; deliverMagicalSalePack pays once the item is marked as
        // bought.
        sendJavaMessage(kMagicalSaleRequest);
        break;
    default: break;
    }
}

// Gives null when the icon cannot be set up, so the caller must expect an empty reference.
engine::RefPtr<MagicalSaleEventIcon> MagicalSaleEventIcon::create() {
    engine::RefPtr<MagicalSaleEventIcon> icon(new MagicalSaleEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kMagicalIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(magicalSaleSecondsLeft()); };
    // The window is in seconds: 172,800 is 48 hours.
    spec.window = kMagicalSaleWindow;
    spec.loopTo = 180;
    spec.screenName = poolString(kMagicalPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<MagicalSalePanel>(); };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    // The sparkle is an extra: without the button, its holder or the particle file the icon is
    // still returned.
    if (engine::Node* holder = icon->button() ? poolDescendant(icon->button(), 1221) : nullptr)
        if (auto particle = engine::ParticleSystem::create("happily/hot_unmanaged.plist")) holder->addChild(particle.get());
    return icon;
}

// The box is required. A missing button does not fail the popup, but then this code binds nothing
// that closes it.
bool MagicalSaleCompletePopup::init() {
    if (!Popup::init(poolString(kMagicalCompleteScene))) return false;
    engine::Node* panel = find(poolString(3));
    engine::Node* box = panel ? poolDescendant(panel, 4) : nullptr;
    if (!box) return false;
    if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(box, 44))) {
        b->setTag(0);
        styleButton85(b);
        setTextFromString(b->getChildByName("Text"), salesText(3));
        bindButton(b, [this](int) { close(); });
    }
    setTextFromString(poolDescendant(box, 6), salesText(4));
    return true;
}

}  // namespace game
